/*
 * Keeps the bar's tab and the section shown by the page in step, in both directions. configlayout
 * picks a tab before the page is ready; dolayout settles it, adds the listeners and places the
 * page; onPageReady repeats the page call once loading ends. doclean removes the listeners from
 * both the bar and the page's owner.
 */
#include "web/strategies/CScorePage.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/events/MyEventTypes.h"
#include "web/bars/CScoreBar.h"
#include "web/bridge/PageCommand.h"
#include "web/resident/CStaticWeb.h"
#include "web/resident/SSStaticWeb.h"

namespace web {

namespace events = toolkit::MyEventTypes;

namespace {

// A tab is a position in Sections. A name that no section has gives no value, which callers can
// tell apart from tab 0.
std::optional<int> tabOfSection(const QString& name) {
    for (int tab = 0; tab < std::ssize(CScoreBar::Sections); ++tab) {
        if (name == QLatin1String(CScoreBar::Sections[tab].name))
            return tab;
    }
    return {};
}

// The tab of the section with which the page opens.
int firstTab() {
    return tabOfSection(shell::CGlobalData::g_userinfo->baoheaddress).value_or(0);
}

} // namespace

CScorePage::CScorePage(CStaticWBCtrl& controller)
    : ResidentOperate(controller, {"inweb:", "back:", "inwebx:", "buy_video:", "buy_listen:", "video:",
                                   "outweb:", "circlepublish:", "MenuVisible:"}) {}

void CScorePage::configlayout(CStaticWBCtrl& ctrl) {
    auto& bar = barOf<CScoreBar>(ctrl);
    // A page that was kept is still in the section where the user left it.
    if (!ctrl.parent->isInit())
        bar.setNindex(firstTab());
    showBars(ctrl, bar, CStaticPage::PointsTab);
}

void CScorePage::dolayout() {
    auto& bar = barOf<CScoreBar>(ctrl);
    // The exchange returns the old flag, so the opening tab is set at the first layout only. Later
    // layouts leave the tab as it was.
    if (!std::exchange(m_laidOut, true))
        bar.setNindex(firstTab());
    // Taking the parameter also empties it, so a request for a section acts once and does not
    // return at the next layout. The bar must be set first, because showSectionOfTab reads the tab
    // from it.
    if (const auto asked = tabOfSection(std::exchange(ctrl.data.param, {}))) {
        bar.setNindex(*asked);
        showSectionOfTab();
    }
    placeBetweenBars(bar, CStaticPage::PointsTab);

    bar.addEventListener(events::UI_CLICK, this, &CScorePage::onCart);
    bar.addEventListener(events::CHARTS_SHOW_TOOLTIP, this, &CScorePage::onMenu);
    bar.addEventListener(events::STATUS_CHANGED, this, &CScorePage::onTab);
    ctrl.parent->addEventListener(PageOwner::LoadFinished, this, &CScorePage::onPageReady);
}

void CScorePage::doclean() {
    barOf<CScoreBar>(ctrl).removeEventListenersOf(this);
    ctrl.parent->removeEventListenersOf(this);
}

void CScorePage::dohandle(const QString&) {
    // Only the bar is moved; no "letway" call goes to the page.
    barOf<CScoreBar>(ctrl).setNindex(CScoreBar::SelectedGoodsTab);
}

void CScorePage::answer(const QString& key, const PageCommand& command) {
    if (key == "MenuVisible:")
        barOf<CScoreBar>(ctrl).menuvisible(command.after("MenuVisible:") == "1");
    else
        ResidentOperate::answer(key, command);
}

void CScorePage::showSectionOfTab() const {
    const int number = CScoreBar::Sections[barOf<CScoreBar>(ctrl).nindex()].number;
    ctrl.webview->callPage("letway", {QString::number(number)});
}

// The first layout comes before the page's script runs, and a call made then is lost.
void CScorePage::onPageReady() {
    // The page opens in the first tab's section by itself, so it needs a call only when the bar
    // differs. If the first tab is 0 and layout was asked for tab 2, the section of tab 2 is
    // requested here.
    if (barOf<CScoreBar>(ctrl).nindex() != firstTab())
        showSectionOfTab();
}

void CScorePage::onTab(platform::Event& event) {
    ctrl.webview->callPage("letway", {event.field("data").toInt()});
}

void CScorePage::onMenu() {
    ctrl.webview->callPage("showicon", {"left"});
}

void CScorePage::onCart() {
    raise("shopcart", {{"data", QString()}});
}

} // namespace web
