/*
 * Shows the articles of one category as rows in a scrolling container, a page at a time. A change
 * of category, or a dirty flag found by refresh(), goes through restartList() and back to the
 * first page, while a pull past the end only raises m_shownCount. Both paths end in rebuild(),
 * which lays the rows out again from the shared community data. The rows are borrowed from a
 * shared pool and must go back to it before they are replaced and when the screen leaves the
 * stage.
 */
#include "legacy/community/SSYEHT.h"

#include "baselib/tween/CTweenUtil.h"
#include "coursehome/news/CSLMKuang.h"
#include "coursehome/topbars/CParentingTab.h"
#include "model/constants/CFMacro.h"
#include "model/parenting/CYEHTData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/CTopSP.h"

namespace legacy {

using coursehome::CMSLMKuang;
using shell::CGlobalData;
using shell::CQApp;
using sockets::CSKCount;
using toolkit::CPosUtil;

namespace {

constexpr int FirstPage = 30;
constexpr int NextPage = 10;
constexpr int ListDelay = 1000;
constexpr double StripTop = 73;
constexpr double FirstRowTop = 163;
constexpr double RowHeight = 206;

// This much of the list needs no scrolling.
constexpr double UnscrolledHeight = 816;

} // namespace

SSYEHT::SSYEHT() : m_categories(std::make_shared<coursehome::CParentingTab>()), m_shownCount(FirstPage) {
    m_bkquad->setColor(White);
    setloady(130);
}

void SSYEHT::initialize() {
    CMControl7::initialize();
    createSystemMask();
    createTopSP();
    addQuad(*_mainLayer, White, {0, belowSystemBar(0), FullWidth, 89});
    m_titlePicture = _mainLayer->add<toolkit::MyImageEx>();
    m_back = _mainLayer->add<toolkit::MyButtonEx>();
    m_back->setHitAreaExtra(20);
    m_back->addEventListener(toolkit::MyButtonEx::Triggered, this, [this] { dispatchEventWith("back"); });
    addLabel(*_mainLayer, {221, belowSystemBar(35), 200, 37}, model::CFMacro::TEXTFROMAT_30_5(), "圈子");

    m_arIView.push_back(std::make_shared<toolkit::UScreen>());
    topNumoffset = 1;
    _container->addChild(m_categories);
    m_categories->addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this, [this] {
        restartList();
        onComplete2(0);
    });
    CGlobalData::g_functions.add(this, &SSYEHT::refresh);
}

void SSYEHT::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    showPicture(m_titlePicture, "titlebk", {208, belowSystemBar(33), 226, 43});
    showPicture(m_back, "backgrey", {50, belowSystemBar(38), 19, 32});
    m_categories->create();
    CQApp::first_Label = CSKCount::TYPE_CLOUMNYEHT;

    enableScrolling();
    setScrollExtent(0);
    baselib::CTweenUtil::callLater(this, &SSYEHT::rebuild, ListDelay);

    // The list is still empty, and going back to where it was is no pull past its end.
    m_pagingArmed = false;
    setvertScrollBar(m_savedScroll);
    invalidate(FlagSkin);
}

void SSYEHT::removedFromStageHandler() {
    bubble("showbar");
    releaseScrolling();
    m_back->clean();
    m_titlePicture->clean();
    releaseRows();
    CMControl7::removedFromStageHandler();
}

void SSYEHT::draw() {
    CMControl7::draw();

    // The base's place for it lies partly beyond the edge at this scale.
    m_TopSP->setX(CPosUtil::getWidth() - m_TopSP->width() - 16);
    m_categories->draw();
    pinStrip();
    layoutScrollBars();
}

void SSYEHT::pinStrip() {
    // The strip is a child of the container that scrolls, so the container's offset is taken off
    // again. With the container at -300 the strip sits 300 lower inside it, and thus stays still
    // on the screen.
    m_categories->setY(belowSystemBar(StripTop) * CPosUtil::mainscale - _container->y());
}

void SSYEHT::setindex(int n) {
    m_categories->setNindex(n);
    // Asks the strip for its index instead of using n, so the statistics name the category the
    // strip really holds.
    CQApp::second_typeid = CGlobalData::g_yehtdata->gettypeid(m_categories->nindex());
}

void SSYEHT::updatevalue(const model::PreviewPtr& article) {
    for (const auto& row : m_rows) {
        if (article && row->getid() == article->id) {
            row->setdata(article);
            row->updatevalue();
        }
    }
}

void SSYEHT::refresh() {
    // The order matters: while the screen is inactive the flag is not touched, so the change is
    // still pending at a later call.
    if (isActivity() && std::exchange(CGlobalData::g_yehtdata->bDirty, false))
        restartList();
}

void SSYEHT::restartList() {
    m_shownCount = FirstPage;
    // The old rows have to go first, as rebuild() returns early when a list longer than the first
    // page is already fully shown.
    releaseRows();
    m_categories->clean();
    m_categories->create();
    rebuild();
}

void SSYEHT::rebuild() {
    const auto& community = CGlobalData::g_yehtdata;
    const int category = m_categories->nindex();
    // The delayed call from addedToStageHandler() can arrive when the screen is no longer active,
    // and the strip's index may not fit the loaded data.
    if (!isActivity() || category < 0 || category >= std::ssize(community->all))
        return;
    CGlobalData::g_skcount->send(CSKCount::TYPE_CLOUMNYEHT, community->gettypeid(category));
    const model::Previews& articles = community->all[category];
    const int total = static_cast<int>(articles.size());
    // Nothing is left to add. With 45 articles the pages show 30, 40 and then 45 rows, and the
    // next pull stops here. A list of 30 or fewer is laid out again each time.
    if (std::ssize(m_rows) >= total && total > FirstPage)
        return;

    releaseRows();
    setTotalCount(total);
    const int count = std::min(total, m_shownCount);
    for (int i = 0; i < count; ++i) {
        const auto row = m_rows.emplace_back(CMSLMKuang::instance().getKuang());
        row->maskstr = "1btn05";
        row->setdata(articles[i]);
        addView(row, {0, 3 * CPosUtil::fontscale + RowHeight * i, FullWidth, RowHeight});
        CPosUtil::setPos(row, 0, FirstRowTop + RowHeight * i);
    }
    _container->addChild(m_categories);

    // A shorter list may leave the content past its end, which must not page again.
    m_pagingArmed = false;
    // Thirty rows take 6180, of which the part that fits without scrolling is taken off.
    setScrollExtent(RowHeight * count - belowSystemBar(UnscrolledHeight));
    invalidate(FlagSkin);
}

void SSYEHT::releaseRows() {
    // A row leaves the view before the pool gets it back, since another list may borrow it next.
    for (const auto& row : m_rows)
        removeView(row);
    CMSLMKuang::instance().recycle(m_rows);
}

void SSYEHT::onVertScrollChanged() {
    CMControl7::onVertScrollChanged();
    pinStrip();
    const bool pastEnd = _vertScrollBar && std::abs(_container->y()) > _vertScrollBar->maximum();
    // The flag is rewritten on every scroll, and its old value decides. The first step past the
    // end finds it set and adds a page; further steps find it cleared, until the content has been
    // back within its range.
    if (std::exchange(m_pagingArmed, !pastEnd) && pastEnd) {
        m_shownCount += NextPage;
        rebuild();
    }
}

} // namespace legacy
