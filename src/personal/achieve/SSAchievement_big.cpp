/*
 * Runs the achievement screen. initialize() makes the list, gauge and page end, which stay from
 * visit to visit, while each visit builds the layout, fills the card with the day it still holds
 * and shows the list. When the model has changed, update() takes its dirty flag, passes the last
 * day to the gauge and the card, and builds the list again.
 */
#include "personal/achieve/SSAchievement_big.h"

#include "baselib/values/Numbers.h"
#include "coursehome/tiles/CBottomPage.h"
#include "model/catalogues/CGSoundData.h"
#include "model/catalogues/Lookup.h"
#include "personal/achieve/CDrawTimer.h"
#include "personal/achieve/CViewTable_big.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/pages/CSKActiveness.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace personal {

using shell::CGlobalData;
using toolkit::CPosUtil;

namespace {

constexpr const char* StatisticsColumn = "143";

// The room above the page end, in live units, unless the list needs more.
constexpr double ListRoom = 1236;

} // namespace

LAYOUT_MEMBERS(SSAchievement_big, PersonalScreen, _btnback, _btnmore, _imgbaby, _photomask, _imgtimer,
               _txbaby, _txpercent, _txlogin, _txvideo, _txsound, _txadddesc)

void SSAchievement_big::initialize() {
    PersonalScreen::initialize();
    setloady(90);
    bToplimit = true;
    m_list = _container->add<CViewTable_big>();
    place(m_list, {0, 749, CPosUtil::Keep, CPosUtil::Keep});
    m_gauge = _container->add<CDrawTimer>();
    m_pageEnd = _container->add<coursehome::CBottomPage>();
    CGlobalData::g_functions.add(this, &SSAchievement_big::update);
}

void SSAchievement_big::addedToStageHandler() {
    PersonalScreen::addedToStageHandler();
    showLayout("achievement", _container);
    addTopStrip(*_container, HeaderStripColor);
    shell::CQApp::first_Label = StatisticsColumn;
    CGlobalData::g_skactiveness->send();

    // init() needs the images that showLayout() has just built. The labels are new as well, and
    // create() fills them only because removedFromStageHandler() cleared the card's flag.
    m_card.init();
    m_card.create();
    // The layout's image merely marks the place: the gauge takes over its position, and the image
    // is hidden.
    m_gauge->setPosition(_imgtimer->x(), _imgtimer->y());
    _imgtimer->setVisible(false);
    m_pageEnd->create();
    enableScrolling();
    placeScrollBar(91, 97);
    showList();

    _btnback->setHitAreaExtra(40);
    _btnmore->setUpState(nullptr);
    _txbaby->setHitAreaExtraTop(180);
    onTrigger(_btnback, raising("back"));
    onTrigger(_btnmore, [this] { openAlbum(); });
    onTap(_txbaby, raising("babyedit"));
    onTap(_photomask, raising("babyedit"));
    invalidate(FlagSkin);
}

void SSAchievement_big::removedFromStageHandler() {
    releaseScrolling();
    m_card.clean();
    m_list->clean();
    m_pageEnd->clean();
    PersonalScreen::removedFromStageHandler();
}

void SSAchievement_big::update() {
    model::CAchieveData& achievements = *CGlobalData::g_achievedata;
    // isActivity() is tested first, so a screen that does not show leaves bdirty set, and the
    // change waits for a later update().
    if (!isActivity() || !std::exchange(achievements.bdirty, false))
        return;
    // Without any day the gauge and the card stay as they are, since back() needs a list that is
    // not empty.
    if (!achievements.aitem.empty()) {
        const model::CAchieveItem& day = achievements.aitem.back();
        m_gauge->setpercent(baselib::parseNumber(day.activeness));
        m_card.setdata(day);
        m_card.create();
    }
    showList();
}

void SSAchievement_big::showList() {
    // create() returns at once while rows are held, so the old ones have to go first.
    m_list->clean();
    m_list->create();
    // Rows are measured in base units and scaled to live ones. At a mainscale of 2, six rows need
    // 6 * 246 * 2 = 2952, which exceeds 1236, while one row needs 492 and leaves the page end 1236
    // below the list's top.
    m_pageEnd->setY(m_list->y() + std::max(ListRoom, m_list->rowsHeight() * CPosUtil::mainscale));
    const double bottom = m_pageEnd->y() + coursehome::CBottomPage::Height * CPosUtil::mainscale;
    // Scrolling ends where the page end's lower edge meets the bottom of the visible area, but its
    // extent is at least 3 * 279 = 837.
    setScrollExtent(std::max(3.0 * CViewTable_big::getheight(), bottom - CPosUtil::visibleHeight()));
}

void SSAchievement_big::openAlbum() {
    // Without a featured album the tap does nothing.
    if (const auto album = model::findFeaturedAlbum())
        bubble("onesound", {{"id", album->typeID}});
}

} // namespace personal
