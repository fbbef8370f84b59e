/*
 * Builds the course home from the shared home model: a scrolling column of carousel, subject
 * strip, banner and recommended rows, with a bar that stays in place above it. When the screen is
 * added to the stage it fills these parts and borrows rows from the row pools; when it is removed
 * it stops the carousel and hands the rows back. In between, update() acts on the model's bDirty
 * flag. Both ways of filling go through updateNV(), which binds the rows to the model and then
 * lets layoutBlock() place them.
 */
#include "coursehome/kchome/SSKCHome.h"

#include "baselib/tween/CTweenUtil.h"
#include "coursehome/kchome/CAdvorLine.h"
#include "coursehome/kchome/CLabelMore.h"
#include "coursehome/kchome/CSoundHList.h"
#include "coursehome/kchome/CVPage.h"
#include "coursehome/kchome/CVideoNavigator.h"
#include "coursehome/tiles/CBottomPage.h"
#include "coursehome/topbars/CPageTop.h"
#include "dialogs/promotions/CAdvperdayDlg.h"
#include "dialogs/promotions/CNewComerDlg.h"
#include "dialogs/promotions/CNewerRewardDlg.h"
#include "legacy/home/CInfoKuang.h"
#include "model/adverts/CIntrodata.h"
#include "model/catalogues/CGSoundData.h"
#include "model/catalogues/CGVideoData.h"
#include "model/constants/CMacro.h"
#include "model/home/CKCHomeData.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyImageEx.h"

#include <QRandomGenerator>

namespace coursehome {

using shell::CExchageInfo;
using shell::CGlobalData;
using shell::CQApp;
using shell::CQGlobal;
using toolkit::CPosUtil;

namespace {

// From the top of the content, in base units.
constexpr int CarouselTop = 100;
// Each top builds on the one before it. With a carousel page of height h, this heading lies at 124
// + h and the strip at 167 + h; draw() adds the system bar.
constexpr int SubjectHeadingTop = CarouselTop + CVPage::Height + 24;
constexpr int StripTop = SubjectHeadingTop + 43;
constexpr int BannerTop = StripTop + CSoundHList::Height + 14;
constexpr int BlockGap = 24;

// Inside the recommended block.
constexpr int SoundRowsTop = 52;
// Video rows go on counting after the sound rows, so the 60 units over SoundRowsTop leave room for
// their heading. After two sound rows the heading lies at 62 + 2 * RowPitch and the first video
// row at 112 + 2 * RowPitch.
constexpr int VideoRowsTop = 112;
constexpr int FooterTop = 80;
constexpr int RowPitch = CSDKuang::Pitch;

constexpr int LightStatusBar = 2;
constexpr int DailyBoxDelay = 3000;

// Swaps each of the first `shown` items with any item. False when there are too few.
template <class Items>
bool reshuffle(Items& items, int shown) {
    const auto count = static_cast<int>(items.size());
    if (count < shown)
        return false;
    // The partner comes from the whole list, so later items can move into the shown part while the
    // list keeps its size. With shown = 6, a list of 4 has already been turned away, which also
    // keeps items[i] in range.
    for (int i = 0; i < shown; ++i)
        items[i].swap(items[QRandomGenerator::global()->bounded(count)]);
    return true;
}

template <class Row, class Items>
void bindRows(const std::vector<std::shared_ptr<Row>>& rows, const Items& list) {
    for (int k = 0; k < std::ssize(rows); ++k) {
        // The row itself is asked what it holds, so no separate record of the last binding is
        // needed, and a row fresh from the pool passes through the same test.
        if (const auto items = Row::itemsOfRow(list, k); items != rows[k]->items()) {
            rows[k]->setItems(items);
            rows[k]->update();
        }
    }
}

} // namespace

SSKCHome::SSKCHome() : ContentScreen("sskchome", 0) {}

void SSKCHome::initialize() {
    ContentScreen::initialize();

    // The bar stays while the top picture scrolls away, so it has a copy of the part that lies behind it.
    const auto topTexture = CQApp::texture(model::CMacro::BABYUI_KCHOME_BK);
    m_topPicture = _container->add<toolkit::MyImageEx>(topTexture);
    const auto barWindow = _mainLayer->add<platform::Container>();
    barWindow->setMask(platform::Mask::rectangle(band(0, CPageTop::bottom())));
    // The window's mask cuts this copy to the bar's height. draw() gives both pictures the same
    // rectangle, so they match while the page is unscrolled.
    m_barBackdrop = barWindow->add<toolkit::MyImageEx>(topTexture);
    m_topBar = _mainLayer->add<CPageTop>(0);
    m_topBar->setNindex(0);

    const auto mark = CQApp::texture("headingmark");
    m_carousel = _container->add<CVideoNavigator>();
    m_notice = _container->add<legacy::CInfoKuang>();
    m_subjectHeading = _container->add<CLabelMore>(mark, "专题推荐", "");
    m_subjects = _container->add<CSoundHList>();
    m_banner = _container->add<CAdvorLine>();

    m_block = _container->add<platform::Container>();
    m_listenHeading = m_block->add<CLabelMore>(mark, "猜你爱听", "换一批 >");
    m_lookHeading = m_block->add<CLabelMore>(mark, "猜你爱看", "换一批 >");
    m_footer = m_block->add<CBottomPage>();
    m_listenHeading->addEventListener(CLabelMore::More, this, &SSKCHome::reshuffleSounds);
    m_lookHeading->addEventListener(CLabelMore::More, this, &SSKCHome::reshuffleVideos);
}

void SSKCHome::addedToStageHandler() {
    ContentScreen::addedToStageHandler();
    CExchageInfo::instance().setStatusBarStyle(LightStatusBar);
    enableScrolling();

    m_notice->setVisible(false);
    m_topBar->bgvisible(false);
    m_topBar->create();

    // Pictures are fetched in the order of asking, so the page is built from the top down.
    m_carousel->create();
    m_carousel->play();
    m_subjects->create();
    for (const auto& heading : {m_subjectHeading, m_listenHeading, m_lookHeading})
        heading->create();
    // Has to come before updateNV(), here as in update(), because layoutBlock() starts the
    // recommended block below the banner's present height.
    m_banner->setData(CGlobalData::g_kchome->adv);
    m_footer->create();
    updateNV();
    // Follows updateNV(), which sets the bottom of the content, so the position is restored on a
    // page of its present length.
    restoreScrollPosition();
    invalidate(FlagSkin);

    demandUpdateIfOutdated();
    showWelcomeDialogs();
}

void SSKCHome::removedFromStageHandler() {
    releaseScrolling();
    ContentScreen::removedFromStageHandler();

    m_carousel->stop();
    clearkuang();
    m_topBar->clean();
    m_subjects->clean();
    for (const auto& heading : {m_subjectHeading, m_listenHeading, m_lookHeading})
        heading->clean();
    m_banner->clean();
    m_footer->clean();
}

void SSKCHome::update() {
    model::CKCHomeData& home = *CGlobalData::g_kchome;
    // A change that arrives while the home is not active leaves bDirty set, so a later call can
    // still act on it.
    if (!home.bDirty || !isActivity())
        return;
    m_banner->setData(home.adv);
    m_carousel->update();
    m_subjects->updateNV();
    updateNV();
    home.bDirty = false;
}

// Places the parts with a fixed offset below the system bar. The recommended block is left to
// layoutBlock(), since its place depends on the banner's height and its length on the number of
// rows.
void SSKCHome::draw() {
    ContentScreen::draw();
    const int top = CQGlobal::SYSTEM_BAR;
    CPosUtil::setPos(m_topBar, 0, CPageTop::top());
    for (const auto& picture : {m_topPicture, m_barBackdrop})
        CPosUtil::setPos(picture, 0, 0, CQGlobal::UI_WIDTH, top + 284);
    CPosUtil::setPos(m_notice, 33, 290 + CPageTop::top());
    CPosUtil::setPos(m_carousel, 24, top + CarouselTop, CVPage::Width, CVPage::Height);
    CPosUtil::setPos(m_subjectHeading, 0, top + SubjectHeadingTop);
    CPosUtil::setPos(m_subjects, 0, top + StripTop);
    CPosUtil::setPos(m_banner, 0, top + BannerTop);
}

// The recommended block

void SSKCHome::updateNV() {
    model::CKCHomeData& home = *CGlobalData::g_kchome;
    home.updaterecommenddata();
    const auto& sounds = home.recommendsd->aqz;
    const auto& videos = home.recommendvd->aqz;

    // Videos are only recommended along with tracks.
    const int listennum = std::min(static_cast<int>(sounds.size()), LISTENNUM);
    // For example, 9 tracks and 3 videos give 6 and 3, but no tracks and 3 videos give 0 and 0,
    // and the block is hidden.
    const int looknum = sounds.empty() ? 0 : std::min(static_cast<int>(videos.size()), LOOKNUM);
    // Equal counts keep the present rows and only bind them again, as after a reshuffle.
    // clearkuang() zeroes both counts, so the new ones are stored after it.
    if (listennum != m_listennum || looknum != m_looknum) {
        clearkuang();
        m_listennum = listennum;
        m_looknum = looknum;
        setTotalCount(listennum + looknum);
        // Sound rows must be added first, because layoutBlock() takes the first m_soundRows.size()
        // views for sound rows. The bands left empty here are set there too.
        for (int k = 0; k < CSDKuang::rowsFor(listennum); ++k)
            addView(m_soundRows.emplace_back(CMSDKuang::instance().getKuang()), {}, m_block);
        for (int k = 0; k < CVDKuang::rowsFor(looknum); ++k)
            addView(m_videoRows.emplace_back(CMVDKuang::instance().getKuang()), {}, m_block);
    }

    bindRows(m_soundRows, sounds);
    bindRows(m_videoRows, videos);
    layoutBlock();
}

// Takes the views off the screen before their rows go back to the shared pools. The zeroed counts
// make the next updateNV() fetch rows again; with the old counts it would see no difference and
// have no rows to bind.
void SSKCHome::clearkuang() {
    removeAllViews();
    CMSDKuang::instance().recycle(m_soundRows);
    CMVDKuang::instance().recycle(m_videoRows);
    m_listennum = m_looknum = 0;
}

void SSKCHome::layoutBlock() {
    const int blockTop = CQGlobal::SYSTEM_BAR + BannerTop + m_banner->viewheight() + BlockGap;
    const auto soundRows = static_cast<int>(m_soundRows.size());
    const auto rows = static_cast<int>(m_arIView.size());
    CPosUtil::setPos(m_block, 0, blockTop);
    m_block->setVisible(rows > 0);

    for (int k = 0; k < rows; ++k) {
        const int y = (k < soundRows ? SoundRowsTop : VideoRowsTop) + RowPitch * k;
        CPosUtil::setPos(m_arIView[k], 0, y);
        // The view is placed relative to the block, but its band is measured from the top of the
        // content, hence the added blockTop.
        m_arIView[k]->setPageRC(band(blockTop + y, RowPitch));
    }
    CPosUtil::setPos(m_lookHeading, 0, SoundRowsTop + RowPitch * soundRows + 10);
    m_lookHeading->setVisible(!m_videoRows.empty());

    const int footerTop = FooterTop + RowPitch * rows;
    CPosUtil::setPos(m_footer, 0, footerTop);
    // The footer is hidden along with the block when there are no rows, so the content then ends
    // where the block would have begun.
    setContentBottom(rows > 0 ? blockTop + footerTop + CBottomPage::Height : blockTop);
}

void SSKCHome::reshuffleSounds() {
    // Reorders the list in the home model itself, from which updateNV() then binds the rows. With
    // fewer than LISTENNUM tracks a tap changes nothing.
    if (reshuffle(CGlobalData::g_kchome->recommendsd->aqz, LISTENNUM))
        updateNV();
}

void SSKCHome::reshuffleVideos() {
    if (reshuffle(CGlobalData::g_kchome->recommendvd->aqz, LOOKNUM))
        updateNV();
}

// Dialogs

void SSKCHome::showWelcomeDialogs() {
    CExchageInfo& hub = CExchageInfo::instance();
    const model::CUserInfo& user = *CGlobalData::g_userinfo;
    // bFirst is read and cleared in one step: the show that finds it set goes on to the newcomer
    // and reward dialogs, and later shows only schedule the daily box.
    if (!std::exchange(hub.bFirst, false)) {
        baselib::CTweenUtil::callLater(this, &SSKCHome::showDailyBox, DailyBoxDelay);
    } else if (!user.isInit) {
        dialogs::CNewComerDlg::showDLG(*_panelLayer);
    } else {
        if (user.bredbag)
            dialogs::CNewerRewardDlg::showDLG(*_panelLayer);
        hub.bModifyInfo = false;
    }
}

// If the home has been left meanwhile, the box waits on its panel layer for the next show.
void SSKCHome::showDailyBox() {
    // isInit is tested first, so the flag is not used up for a user without it. A true
    // box_prompt_used opens the box and is cleared, so a second call shows nothing until it is set
    // again.
    if (CGlobalData::g_userinfo->isInit && std::exchange(CGlobalData::g_introdata->box_prompt_used, false))
        dialogs::CAdvperdayDlg::showDLG(*_panelLayer);
}

} // namespace coursehome
