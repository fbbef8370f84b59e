/*
 * Joins the period strip, the gauge and the recommendations into one scrolling screen fed from the
 * global achievement data. Coming on stage sends a request and shows what is already held;
 * refresh() brings in changed data later. A chosen period reaches the gauge through showPeriod(),
 * which asks the strip for its index. Parts are built once in initialize(), then filled and
 * emptied each time the screen comes and goes.
 */
#include "legacy/achieve/SSAchievement.h"

#include "legacy/achieve/CAchieveKuang.h"
#include "legacy/achieve/CDateTab.h"
#include "legacy/achieve/CLabelLine.h"
#include "legacy/achieve/CViewTable.h"
#include "model/catalogues/CGSoundData.h"
#include "model/catalogues/Lookup.h"
#include "model/constants/CFMacro.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/pages/CSKActiveness.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace legacy {

using model::CFMacro;
using shell::CGlobalData;
using toolkit::CPosUtil;
using toolkit::MyButtonEx;

namespace {

// The title ends here too, or it would cover the periods' labels.
constexpr double StripTop = 90;

} // namespace

SSAchievement::SSAchievement() {
    m_bkquad->setColor(White);
    bToplimit = true;
}

void SSAchievement::initialize() {
    CMControl7::initialize();
    addQuad(*_mainLayer, White, {0, belowSystemBar(0), FullWidth, 100});
    m_titlePicture = _mainLayer->add<toolkit::MyImageEx>();
    m_back = _mainLayer->add<MyButtonEx>();
    m_back->setHitAreaExtra(20);
    m_back->addEventListener(MyButtonEx::Triggered, this, [this] { bubble("back"); });
    addLabel(*_mainLayer, {206, belowSystemBar(CPosUtil::topoffset()), 230, 37}, CFMacro::TEXTFROMAT_30_5(),
             "学习成就");
    buildContent();
    CGlobalData::g_functions.add(this, &SSAchievement::refresh);
}

void SSAchievement::buildContent() {
    m_gauge = _container->add<CAchieveKuang>();
    CPosUtil::setPos(m_gauge, 0, belowSystemBar(157));
    m_section = _container->add<CLabelLine>("热门推荐");
    CPosUtil::setPos(m_section, 0, belowSystemBar(960));
    m_table = _container->add<CViewTable>();
    CPosUtil::setPos(m_table, 0, belowSystemBar(1049));

    const auto more = _container->add<MyButtonEx>(nullptr, "更多 >");
    platform::TextFormat format = CFMacro::TEXTFROMAT_24_1();
    format.color = 0x565656;
    more->setTextFormat(format);
    more->addEventListener(MyButtonEx::Triggered, this, &SSAchievement::onMore);
    CPosUtil::setPos(more, 525, belowSystemBar(996), 100, 35);

    // Last, so that the rest scrolls under it.
    m_periods = _container->add<CDateTab>();
    // The strip stores its index before it raises this event, so showPeriod() already reads the
    // new one.
    m_periods->addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this, &SSAchievement::showPeriod);
}

void SSAchievement::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    showPicture(m_titlePicture, "bgred01", {0, 0, FullWidth, belowSystemBar(StripTop)});
    showPicture(m_back, "playicon08", {41, belowSystemBar(CPosUtil::topoffset() + 2), 38, 38});
    CGlobalData::g_skactiveness->send();
    shell::CQApp::first_Label = sockets::CSKCount::TYPE_ITEMSBKC;

    // Selects the last period without an event, so the gauge keeps its former item until
    // showPeriod() runs.
    m_periods->create();
    m_gauge->create();
    m_gauge->play();
    m_section->create();
    showRecommendations();
    enableScrolling();
    setScrollExtent(m_table->getheight());
    invalidate(FlagSkin);
}

void SSAchievement::removedFromStageHandler() {
    clean();
    m_back->clean();
    m_titlePicture->clean();
    m_periods->clean();
    m_gauge->clean();
    // Unhooks the waves from the frame clock, which would otherwise go on driving them off stage.
    m_gauge->stop();
    m_section->clean();
    m_table->clean();
    CMControl7::removedFromStageHandler();
}

void SSAchievement::draw() {
    CMControl7::draw();
    layoutScrollBars();
}

void SSAchievement::onVertScrollChanged() {
    CMControl7::onVertScrollChanged();
    // The strip sits inside the scrolling container, so it moves against the scroll: when the
    // container goes from 0 to -200, the strip's y grows by 200 and it seems to stand still.
    m_periods->setY(belowSystemBar(StripTop) * CPosUtil::mainscale - _container->y());
}

// Before initialize() there is no strip and the call is dropped. An index set before the strip's
// create() is replaced there if any period is shown.
void SSAchievement::setindex(int n) {
    if (m_periods)
        m_periods->setnindex(n);
}

void SSAchievement::refresh() {
    // Reads and clears the flag in one step, so one change is shown at most once. The exchange
    // comes first, so the flag is cleared for an inactive screen too.
    if (!std::exchange(CGlobalData::g_achievedata->bdirty, false) || !isActivity())
        return;
    showPeriod();
    showRecommendations();
}

void SSAchievement::showPeriod() {
    const auto& periods = CGlobalData::g_achievedata->aitem;
    const int index = m_periods->nindex();
    // The strip's labels come from another list than these items, so its index may have no item
    // here. The gauge then keeps what it shows.
    if (index < 0 || index >= std::ssize(periods))
        return;
    m_gauge->setdata(periods[index]);
    // Needed after each setdata(), which empties the gauge's texts and drops its tap listener.
    m_gauge->create();
}

void SSAchievement::showRecommendations() {
    const auto& items = CGlobalData::g_achievedata->apitem;
    // The table takes a pair; with fewer items it stays as it is.
    if (items.size() < 2)
        return;
    m_table->setdata(items[0], items[1]);
    // The table's create() skips its work while tiles are present, so the old ones have to go
    // first. Cleaning keeps the items just set.
    m_table->clean();
    m_table->create();
}

void SSAchievement::onMore() {
    // Nothing is bubbled without a featured album or while mDraging() holds.
    if (const auto album = model::findFeaturedAlbum(); album && !mDraging())
        bubble("onesound", {{"id", album->typeID}});
}

} // namespace legacy
