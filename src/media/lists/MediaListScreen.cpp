/*
 * Builds the common screen once in initialize and fills it with rows that the derived class takes
 * from a pool. A tab change, a deletion or new data leads to rebuild, which hands the old rows
 * back, takes new ones and lays them out. Edit mode is kept in the navigator's editmode flag,
 * which setEditing changes and rebuild reads. Rows are held only while the screen is on stage;
 * leaving it returns them to the pool.
 */
#include "media/lists/MediaListScreen.h"

#include "dialogs/editing/CEditCtrl.h"
#include "media/lists/CDLNavigator.h"
#include "media/rows/CEdSVDetailKuang.h"
#include "model/constants/CFMacro.h"
#include "shell/hubs/CQApp.h"
#include "socket/statistics/CSKStatistics.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace media {

using namespace toolkit;
using dialogs::CEditCtrl;
using model::CFMacro;
using shell::CQApp;

namespace {

// In base units.
constexpr int ScreenWidth = 640;
constexpr int TitleHeight = 91;
// 91 and 65 put the top of the list area, and of the scroll bar, at 156.
constexpr int ListTop = TitleHeight + CDLNavigator::Height;
constexpr int SideMargin = 24;

// Room under the last row for the tab bar with its music strip, or for the edit bar.
constexpr int BottomRoom = 160;

// In live units.
constexpr double LeastScrollRange = 20;

} // namespace

MediaListScreen::MediaListScreen(QString title, int firstRow, int rowPitch)
    : m_title(std::move(title)), m_firstRow(firstRow), m_rowPitch(rowPitch) {
    bToplimit = true;
    bBarfeature = false;
    m_bkquad->setColor(0xFFFFFF);
}

void MediaListScreen::initialize() {
    CMControl7::initialize();
    createTopSP();
    createTitleBar();

    m_tabs = _mainLayer->add<CDLNavigator>();
    CPosUtil::setPos(m_tabs, 0, TitleHeight);
    // The navigator has already moved its index when the event gets here, so rebuild takes the
    // rows of the new tab. In edit mode the tab has not changed, and there is nothing to rebuild.
    m_tabs->addEventListener(MyEventTypes::SELECTED_CHANGED, this, [this] {
        if (!m_tabs->editmode)
            rebuild();
    });

    m_empty = _mainLayer->add<MyImageEx>();
    // The picture lies over the list and must not catch its touches.
    m_empty->setTouchable(false);

    // The bar has no ground of its own, and rows scroll beneath it.
    m_editBar = _mainLayer->add<CEditCtrl>();
    const auto ground = std::make_shared<platform::Quad>(1, 1, 0xF9F9F9);
    CPosUtil::setPos(ground, 0, 0, ScreenWidth, CEditCtrl::viewheight() + 1);
    m_editBar->addChildAt(ground, 0);
    m_editBar->addEventListener(CEditCtrl::SelectAll, this, &MediaListScreen::onSelectAll);
    m_editBar->addEventListener(CEditCtrl::DeleteAll, this, &MediaListScreen::onDelete);

    // The click carries the item's id, not the row, so play has to look the item up again in the
    // data.
    _container->addEventListener(MyEventTypes::UI_CLICK, this,
                                 [this](platform::Event& event) { play(event.field("id").toString()); });
}

void MediaListScreen::createTitleBar() {
    CPosUtil::setPos(_mainLayer->add<MyImageEx>(CQApp::texture("bgred01")), 0, 0, ScreenWidth,
                     TitleHeight + 1);
    CPosUtil::setPos(_mainLayer->add<MyLabelEx>(0, 0, m_title, CFMacro::TEXTFROMAT_30_5()), 0, 0, ScreenWidth,
                     TitleHeight);

    const auto back = _mainLayer->add<MyButtonEx>(CQApp::texture("playicon08"));
    CPosUtil::setPos(back, 20, 28, 35, 35);
    back->setHitAreaExtra(40);
    back->addEventListener(ButtonEx::Triggered, this, [this] { raiseBack(); });

    m_editButton = _mainLayer->add<MyButtonEx>(nullptr, "编辑");
    platform::TextFormat white = CFMacro::TEXTFORMAT_30();
    white.color = 0xFFFFFF;
    m_editButton->setTextFormat(white);
    CPosUtil::setPos(m_editButton, 532, 0, 108, TitleHeight);
    m_editButton->addEventListener(ButtonEx::Triggered, this, [this] { switchEditMode(!m_tabs->editmode); });
}

void MediaListScreen::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    m_editBar->create();
    m_empty->setTexture(CQApp::texture(emptyPicture()));
    enableScrolling();
    // Every show starts outside edit mode, even if the screen was left while editing. There are no
    // rows at this point; the derived class brings them in afterwards.
    setEditing(false);
    invalidate(FlagSkin);
}

void MediaListScreen::removedFromStageHandler() {
    m_editBar->clean();
    m_empty->clean();
    releaseRows();
    releaseScrolling();
    CMControl7::removedFromStageHandler();
}

// The picture can differ between tabs and in size, so it is centred here, from its current
// measures, after each rebuild has invalidated the skin.
void MediaListScreen::draw() {
    CMControl7::draw();
    m_empty->setPosition((CPosUtil::getWidth() - m_empty->width()) / 2,
                         (CPosUtil::visibleHeight() - m_empty->height()) / 2);
    placeScrollBar(ListTop);
}

bool MediaListScreen::isVideoTab() const {
    return m_tabs->nindex() == CDLNavigator::VideoTab;
}

QString MediaListScreen::statisticsKind() const {
    return isVideoTab() ? sockets::CSKStatistics::TYPE_VIDEO : sockets::CSKStatistics::TYPE_SOUND;
}

// The views leave the container before their rows go back to the pool. The exchange empties m_rows
// first, so that it never holds a row that has been freed.
void MediaListScreen::releaseRows() {
    removeAllViews();
    for (const Row& row : std::exchange(m_rows, {}))
        freeRow(row);
}

void MediaListScreen::rebuild() {
    // The selection lives in the rows themselves and must be read before they are released.
    const QStringList selected = selectedIds();
    releaseRows();
    m_rows = takeRows();
    m_empty->setTexture(CQApp::texture(emptyPicture()));
    m_empty->setVisible(m_rows.empty());
    setTotalCount(static_cast<int>(m_rows.size()));

    const double scale = CPosUtil::mainscale;
    int top = m_firstRow;
    for (const Row& row : m_rows) {
        // A row fresh from the pool knows nothing of this screen's mode, so it is told here.
        row->setEditstate(m_tabs->editmode);
        if (selected.contains(row->itemId()))
            row->selectall();
        CPosUtil::setPos(row, SideMargin, top);
        addView(row, {0, top * scale, ScreenWidth, m_rowPitch * scale});
        top += m_rowPitch;
    }
    onComplete2(0);
    // Three rows from 216 at a pitch of 226 end at 894, and the extra room makes 1054; at scale 1
    // and a visible height of 1000 the list scrolls by 54. A single row ends at 442, which would
    // give a negative range, so the least range of 20 applies.
    setScrollExtent(std::max(LeastScrollRange, (top + BottomRoom) * scale - CPosUtil::visibleHeight()));
    invalidate(FlagSkin);
}

// Rows on screen are switched directly, without a rebuild, so the scroll position stays. The flag
// on the navigator also keeps taps from changing the tab.
void MediaListScreen::setEditing(bool editing) {
    m_tabs->editmode = editing;
    m_editButton->setText(editing ? "取消" : "编辑");
    for (const Row& row : m_rows)
        row->setEditstate(editing);
    if (editing)
        m_editBar->doShow();
    else
        m_editBar->doHide();
}

QStringList MediaListScreen::selectedIds() const {
    QStringList ids;
    for (const Row& row : m_rows)
        ids << row->getselect();
    return ids;
}

void MediaListScreen::onSelectAll(platform::Event& event) {
    for (const Row& row : m_rows) {
        if (event.field("select").toBool())
            row->selectall();
        else
            row->cancelselectall();
    }
}

void MediaListScreen::onDelete() {
    // The ids are collected before rebuild replaces the rows. That rebuild still runs in edit
    // mode, and only then is the derived class asked to leave it.
    deleteItems(selectedIds());
    rebuild();
    switchEditMode(false);
}

} // namespace media
