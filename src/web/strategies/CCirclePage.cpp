/*
 * Places the page under a titled bar and turns the bar's events into page calls and navigation
 * events. dolayout adds the listeners and doclean removes them, so a layout needs its matching
 * clean-up.
 */
#include "web/strategies/CCirclePage.h"

#include "model/parenting/CYEHTData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/events/MyEventTypes.h"
#include "web/bars/CCircleBar.h"
#include "web/resident/CStaticWBCtrl.h"
#include "web/resident/CStaticWeb.h"

namespace web {

using shell::CGlobalData;

CCirclePage::CCirclePage(CStaticWBCtrl& controller)
    : ResidentOperate(controller, {"inweb:", "back:", "inwebx:", "video:", "outweb:", "circlepublish:"}) {}

void CCirclePage::dolayout() {
    auto& bar = barOf<CCircleBar>(ctrl);
    bar.doshow();
    placeFrom(bar.viewheight());
    bar.setTitle("圈子");
    bar.addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this, &CCirclePage::onTopic);
    bar.addEventListener(toolkit::MyEventTypes::UI_CLICK, this, &CCirclePage::onPublish);
    bar.addEventListener("back1", this, &CCirclePage::onBack);
}

void CCirclePage::doclean() {
    barOf<CCircleBar>(ctrl).removeEventListenersOf(this);
}

void CCirclePage::onTopic(platform::Event& event) {
    const model::CYEHTData& topics = *CGlobalData::g_yehtdata;
    const int index = event.data().toInt();
    // The index comes from the event and is used to look up a topic, so one outside the list stops
    // here. With five topics, 0 to 4 go on, while -1 and 5 reach neither the statistics nor the
    // page.
    if (index < 0 || index >= topics.m_artx.size())
        return;
    CGlobalData::g_skcount->send(sockets::CSKCount::TYPE_CLOUMNYEHT, topics.gettypeid(index));
    ctrl.webview->callPage("letway", {index});
}

void CCirclePage::onPublish() {
    raise("circlepublish", {{"data", QString()}});
}

void CCirclePage::onBack() {
    raise("back");
}

} // namespace web
