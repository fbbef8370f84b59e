#include "web/screen/CWebView.h"

#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"
#include "web/screen/CManagerPage.h"
#include "web/screen/CWBCtrl.h"
#include "web/screen/SSWebView.h"

namespace web {

void CWebView::init() {
    if (!current)
        createPage();
}

void CWebView::setUrl(const QString& url) {
    open(baselib::CWebUtils::UrlEncode(url));
}

void CWebView::open(const QString& address) {
    init();
    cleanBitmap();
    current->setVisible(true);
    m_openingAddress = address;

    // The frame may have been reset for this load, so even the same address needs its layout again.
    CWBCtrl::getinstance().clearurl();
    current->stop();
    parent.dispatchEventWith(LoadStarted);
    current->loadAddress(m_openingAddress);
    m_bwork = true;
}

void CWebView::retry() {
    m_bwork = true;
    parent.dispatchEventWith(LoadStarted);
    if (current)
        current->reload();
}

void CWebView::setBwork(bool working) {
    m_bwork = working;

    // It would cover the refresh button.
    if (!working && isInPlace())
        current->setVisible(false);
}

void CWebView::sizeviewport(const QRectF& rectangle) {
    if (isInPlace())
        current->setViewPort(rectangle);
    else
        bringIn(rectangle);
}

void CWebView::freeze() {
    if (!current || current->snapShotVisible())
        return;
    current->addEventListener(PageBridgeEvent::ON_GET_SNAPSHOT, this, &CWebView::onSnapshot);
    current->getSnapShot();
}

void CWebView::onSnapshot() {
    current->setSnapShotVisible(true);
}

void CWebView::cleanBitmap() {
    if (!current)
        return;
    current->removeEventListener(PageBridgeEvent::ON_GET_SNAPSHOT, this, &CWebView::onSnapshot);
    current->setSnapShotVisible(false);
}

void CWebView::doBitmap() {
    if (current && current->snapShotVisible())
        cleanBitmap();
    else
        freeze();
}

void CWebView::hide() {
    shell::CExchageInfo::instance().setStatusBarStyle(2);
    CWBCtrl::getinstance().clearurl();
    destroyPage();
}

bool CWebView::doback() {
    constexpr const char* ShopList = "info_list.html";
    if (!current || !current->isHistoryBackEnabled() || m_openingAddress.contains(ShopList))
        return false;

    // From these pages Back leads straight to the opening page, in a new view.
    const bool onShopList = current->location().contains(ShopList);
    const bool fromCommunity = m_openingAddress.contains("#/comminfo?");
    if (!onShopList && !fromCommunity && !m_openingAddress.contains("active.html")) {
        current->historyBack();
        return true;
    }
    if (onShopList || !fromCommunity)
        shell::CQApp::id.clear();
    hide();
    open(m_openingAddress);
    return true;
}

void CWebView::onPageStart(PageBridgeEvent& event) {
    // An address is routed as it was reported, like the location that the page's script confirms afterwards.
    if (!event.address.isEmpty())
        routePage(event.address, event.address, m_bwork);
    else if (event.data().typeId() == QMetaType::QString)
        routePage(event.data().toString(), current->location(), m_bwork);
    else
        routePage(current->location(), current->location(), m_bwork);
}

void CWebView::onInited(const QString& route) {
    routePage(route.isEmpty() ? current->location() : route, current->location(), true);
}

void CWebView::routePage(const QString& route, const QString& address, bool show) {
    if (!parent.stage())
        return;
    CWBCtrl& controller = CWBCtrl::getinstance();
    controller.parent->setHistoryurl(address);
    controller.updatemode(route);
    parent.dispatchEventWith(LoadFinished);
    if (show && current)
        current->setVisible(true);
}

std::shared_ptr<IOperate> CWebView::strategy() const {
    return CWBCtrl::getinstance().view->getoperate();
}

} // namespace web
