/*
 * Stacks one group per day of the shared parenting data, and registers each with the scrolling
 * base by the vertical band it fills. The groups are borrowed from their pool while the screen is
 * on the stage and go back when it leaves. Newly arrived data fills the feed only if it is empty;
 * changed counters reach a single day through updatevalue().
 */
#include "coursehome/news/SSNews.h"

#include "coursehome/news/CENDFrame.h"
#include "coursehome/news/CLMKuang.h"
#include "coursehome/topbars/CLiveTop.h"
#include "model/parenting/CHParentData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using shell::CGlobalData;
using sockets::CSKCount;
using toolkit::CPosUtil;

namespace {

constexpr int CommunityTab = 1;
constexpr int SquareTab = 2;

// The end frame's dots reach above it, and must clear the last divider.
constexpr int EndFrameGap = 24;

int feedTop() {
    return 85 + shell::CQGlobal::SYSTEM_BAR;
}

} // namespace

SSNews::SSNews() : ContentScreen("ssnews", CommunityTab) {
    bBarfeature = false;
    m_bkquad->setColor(0xFFFFFF);
}

void SSNews::initialize() {
    ContentScreen::initialize();
    m_topBar = _mainLayer->add<CLiveTop>(SquareTab);
    m_topBar->setNindex(SquareTab);
    CPosUtil::setPos(m_topBar, 0, CLiveTop::top());

    m_feed = _container->add<platform::Container>();
    CPosUtil::setPos(m_feed, 0, feedTop());
    m_endFrame = m_feed->add<CENDFrame>();
}

void SSNews::addedToStageHandler() {
    ContentScreen::addedToStageHandler();
    m_topBar->create();
    CGlobalData::g_skcount->send(CSKCount::TYPE_COLUMNYUER);
    m_endFrame->create();
    enableScrolling();
    rebuild();
    demandUpdateIfOutdated();
    // Comes after rebuild(), which sets the bottom of the content that is scrolled.
    restoreScrollPosition();
    shell::CQApp::first_Label = CSKCount::TYPE_ITEMRMJX;
}

void SSNews::removedFromStageHandler() {
    releaseScrolling();
    releaseGroups();
    m_endFrame->clean();
    m_topBar->clean();
    ContentScreen::removedFromStageHandler();
}

void SSNews::update() {
    bubble("ssbarupdate");
    model::CHParentData& feed = *CGlobalData::g_hparentdata;
    // Data that arrives while the screen is inactive keeps its flag, so a later call can still act
    // on it.
    if (!feed.bDirty || !isActivity())
        return;
    if (m_groups.empty())
        rebuild();
    feed.bDirty = false;
}

void SSNews::updatevalue(const model::PreviewGroupPtr& value) {
    for (const auto& group : m_groups) {
        if (value && group->getid() == value->getid()) {
            // setdata() exchanges the rows even in a group that is not built. updatevalue() then
            // shows them in a built one only; the others wait for their create().
            group->setdata(value);
            group->updatevalue();
        }
    }
}

void SSNews::rebuild() {
    const auto& days = CGlobalData::g_hparentdata->lastsj;
    releaseGroups();
    m_endFrame->setVisible(!days.empty());
    if (days.empty())
        return;
    setTotalCount(static_cast<int>(days.size()));
    demandUpdateIfOutdated();

    int y = 0;
    for (const auto& day : days) {
        const auto group = m_groups.emplace_back(CMLMKuang::instance().getKuang());
        // Must come before h(), which counts the rows taken here. Positions are relative to
        // m_feed, while the bands include feedTop(). Days of three articles and of one are 917 and
        // 517 high, so the second starts at 917 and the end frame at 1434 + 24 = 1458.
        group->setdata(day);
        CPosUtil::setPos(group, 0, y);
        addView(group, band(feedTop() + y, group->h()), m_feed);
        y += group->h();
    }

    CPosUtil::setPos(m_endFrame, 0, y + EndFrameGap);
    setContentBottom(feedTop() + y + EndFrameGap + CENDFrame::Height);
    invalidate(FlagSkin);
}

void SSNews::releaseGroups() {
    // The views are removed before their groups are pooled, so that this screen does not go on
    // managing a group that may be lent out again.
    removeAllViews();
    CMLMKuang::instance().recycle(m_groups);
}

} // namespace coursehome
