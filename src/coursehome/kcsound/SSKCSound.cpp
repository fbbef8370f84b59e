/*
 * Lists the albums of the shared catalogue in pooled rows of three, with a footer after the last
 * row. Showing the screen builds the rows, and leaving it returns them to the pool. In between,
 * update() acts on the catalogue's bDirty flag and rebuilds only when the number of albums has
 * changed.
 */
#include "coursehome/kcsound/SSKCSound.h"

#include "coursehome/kcsound/CSDCLKuang.h"
#include "coursehome/tiles/CBottomPage.h"
#include "coursehome/topbars/CPageTop.h"
#include "model/catalogues/CKCMMDTData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"

namespace coursehome {

using shell::CGlobalData;
using shell::CQGlobal;
using toolkit::CPosUtil;

namespace {

constexpr int ListenTab = 2;
constexpr int RowsTop = 118;
constexpr int FooterTop = 80;

} // namespace

SSKCSound::SSKCSound() : ContentScreen("sskcsound", 0) {}

void SSKCSound::initialize() {
    ContentScreen::initialize();
    m_topBar = _mainLayer->add<CPageTop>(ListenTab);
    m_topBar->setNindex(ListenTab);
    CPosUtil::setPos(m_topBar, 0, CPageTop::top());
    m_footer = _container->add<CBottomPage>();
}

void SSKCSound::addedToStageHandler() {
    ContentScreen::addedToStageHandler();
    enableScrolling();
    rebuild();
    m_topBar->create();
    demandUpdateIfOutdated();
    // Needs the content bottom that rebuild() has set.
    restoreScrollPosition();
    m_footer->create();
}

void SSKCSound::removedFromStageHandler() {
    releaseScrolling();
    releaseRows();
    m_topBar->clean();
    m_footer->clean();
    ContentScreen::removedFromStageHandler();
}

void SSKCSound::update() {
    model::CKCMMDTData& catalogue = *CGlobalData::g_kcmmdtdata;
    // bDirty stays set while the screen is not active, so the change is not lost.
    if (!catalogue.bDirty || !isActivity())
        return;

    m_topBar->update();
    if (std::ssize(catalogue.ammdt) != m_albumCount) {
        rebuild();
    } else {
        // With the same number of albums, rows and footer keep their places and only the contents
        // are bound again.
        for (int k = 0; k < std::ssize(m_rows); ++k) {
            m_rows[k]->setItems(CSDCLKuang::itemsOfRow(catalogue.ammdt, k));
            m_rows[k]->update();
        }
    }
    catalogue.bDirty = false;
}

void SSKCSound::rebuild() {
    releaseRows();
    const auto& albums = CGlobalData::g_kcmmdtdata->ammdt;
    // Stored after releaseRows(), which zeroes it.
    m_albumCount = static_cast<int>(albums.size());
    setTotalCount(m_albumCount);

    const int rows = CSDCLKuang::rowsFor(m_albumCount);
    for (int k = 0; k < rows; ++k) {
        const auto row = m_rows.emplace_back(CMSDCLKuang::instance().getKuang());
        const int y = CQGlobal::SYSTEM_BAR + RowsTop + CSDCLKuang::Pitch * k;
        row->setItems(CSDCLKuang::itemsOfRow(albums, k));
        CPosUtil::setPos(row, 0, y);
        addView(row, band(y, CSDCLKuang::Pitch));
    }

    // Seven albums make three rows, which puts the footer 80 + 3 * Pitch below the system bar.
    const int footerTop = CQGlobal::SYSTEM_BAR + FooterTop + CSDCLKuang::Pitch * rows;
    CPosUtil::setPos(m_footer, 0, footerTop);
    m_footer->setVisible(rows > 0);
    setContentBottom(footerTop + CBottomPage::Height);
    invalidate(FlagSkin);
}

// Views leave the screen before their rows return to the pool. rebuild() appends to m_rows and so
// relies on recycle() to empty it.
void SSKCSound::releaseRows() {
    removeAllViews();
    CMSDCLKuang::instance().recycle(m_rows);
    m_albumCount = 0;
}

} // namespace coursehome
