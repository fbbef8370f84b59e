/*
 * Places the community page between its own top bar and the tab bar, and turns the top bar's
 * events into navigation events. configlayout only shows the bars and needs no strategy object;
 * dolayout sizes the page and adds the listeners that doclean removes.
 */
#include "web/strategies/CLivePage.h"

#include "toolkit/events/MyEventTypes.h"
#include "web/bars/CLiveWBar.h"

namespace web {

CLivePage::CLivePage(CStaticWBCtrl& controller)
    : ResidentOperate(controller, {"inweb:", "back:", "inwebx:", "video:", "outweb:", "circlepublish:"}) {}

void CLivePage::configlayout(CStaticWBCtrl& ctrl) {
    showBars(ctrl, barOf<CLiveWBar>(ctrl), CStaticPage::CommunityTab);
}

void CLivePage::dolayout() {
    auto& bar = barOf<CLiveWBar>(ctrl);
    placeBetweenBars(bar, CStaticPage::CommunityTab);
    bar.addEventListener(toolkit::MyEventTypes::UI_CLICK, this, &CLivePage::onPublish);
    bar.addEventListener(toolkit::MyEventTypes::STATUS_CHANGED, this, &CLivePage::onTab);
}

void CLivePage::doclean() {
    barOf<CLiveWBar>(ctrl).removeEventListenersOf(this);
}

void CLivePage::onPublish() {
    raise("circlepublish", {{"data", QString()}});
}

void CLivePage::onTab(platform::Event& event) {
    // The choice has two ways only: a value other than HeartWords leads to "hotcat".
    raise(event.data().toInt() == CLiveWBar::HeartWords ? "xinyu" : "hotcat");
}

} // namespace web
