#include "web/strategies/BarStrategies.h"

#include "shell/bar/CBottomBar.h"
#include "shell/navigation/CMapHandle.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/bars/CBBarWithBuy.h"
#include "web/bars/CTopBar.h"
#include "web/bridge/PageCommand.h"
#include "web/screen/CManagerPage.h"
#include "web/screen/CWBCtrl.h"
#include "web/screen/CWebView.h"

namespace web {

namespace {

CTopBar& titleBar(const CManagerPage& frame) {
    return *frame.getItem<CTopBar>(CManagerPage::TopBar);
}

CBBarWithBuy& buyBar(const CManagerPage& frame) {
    return *frame.getItem<CBBarWithBuy>(CManagerPage::BuyBar);
}

// Both return the height that the bar takes.
int showTitleBar(const CManagerPage& frame, CTopBar::RightIcon icon) {
    CTopBar& bar = titleBar(frame);
    bar.doshow();
    bar.setTitle(CWBCtrl::getinstance().data.title);
    bar.setrighticon(icon);
    return bar.viewheight();
}

int showTabBar(const CManagerPage& frame) {
    shell::CBottomBar& bar = *frame.bottombar();
    bar.setY(toolkit::CPosUtil::visibleHeight());
    bar.showbar();
    return bar.viewheightforweb();
}

} // namespace

void CTitle::dolayout() {
    placePage(showTitleBar(frame(), CTopBar::NoIcon), 0);
}

void CStoreHome::dolayout() {
    placePage(0, showTabBar(frame()));
}

void CTitleAndBar::dolayout() {
    placePage(showTitleBar(frame(), CTopBar::CartIcon), showTabBar(frame()));
    titleBar(frame()).addEventListener("cart", this, &CTitleAndBar::openCart);
}

void CTitleAndBar::doclean() {
    titleBar(frame()).removeEventListenersOf(this);
}

void CTitleAndBar::openCart() {
    if (const auto& page = owner().getcurrent()) {
        page->stop();
        page->loadURL(shell::CMapHandle::signedPage("cart.php?flag=list&uid="));
    }
}

void CBuyer::dolayout() {
    CBBarWithBuy& bar = buyBar(frame());
    bar.doshow();
    placePage(0, bar.viewheight());
    bar.addEventListener(CBBarWithBuy::AddToCart, this, [] { callPage("add2cart"); });
    bar.addEventListener(CBBarWithBuy::Buy, this, [] { callPage("add2buy"); });
}

void CBuyer::doAPI(const QString& text) {
    CBaseOperate::doAPI(text);
    PageCommand(text).run({{"inited:", nullptr}, {"backhk:", [] { leave("score"); }}});
}

void CBuyer::doclean() {
    buyBar(frame()).removeEventListenersOf(this);
}

} // namespace web
