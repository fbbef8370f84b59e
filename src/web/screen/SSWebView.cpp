#include "web/screen/SSWebView.h"

#include "baselib/values/UrlBuilder.h"
#include "media/video/CVideoDlg.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CLog.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "socket/articles/CSKarticle.h"
#include "web/bridge/Addresses.h"
#include "web/screen/CManagerPage.h"
#include "web/screen/CWBCtrl.h"
#include "web/screen/CWebView.h"

namespace web {

using shell::CQApp;

namespace {

QString withTags(const QString& url) {
    if (!takesTags(url))
        return url;
    return baselib::UrlBuilder(url + "&os=" + shell::CQGlobal::OS_NAME).addUuid().text() + displayTags();
}

int tabFor(const QString& url) {
    enum Tab { Community = 1, Points, Personal };
    if (url.contains("/cart"))
        return Personal;
    return containsAny(url, {"/allusedpoint", "/needallpoint"}) ? Points : Community;
}

} // namespace

SSWebView::SSWebView() : webview(std::make_unique<CWebView>(*this)) {
    // A page that opens another must not make this screen its own way back.
    _filterbackid = {"webview"};
}

SSWebView::~SSWebView() {
    if (CWBCtrl& controller = CWBCtrl::getinstance(); controller.parent == this) {
        controller.parent = nullptr;
        controller.view = nullptr;
        controller.webview = nullptr;
    }
}

void SSWebView::initialize() {
    CMControl7::initialize();
    CWBCtrl& controller = CWBCtrl::getinstance();
    controller.parent = this;
    managerPage = _mainLayer->add<CManagerPage>();
    managerPage->addEventListener("back1", this, &SSWebView::onBack);
    controller.view = managerPage.get();
    controller.webview = webview.get();
}

void SSWebView::setUrl(const QString& url, const QString& back) {
    const QString tagged = withTags(url);
    managerPage->setbarindex(tabFor(tagged));
    shell::CLog::instance().logObject("web::SSWebView", "setUrl:" + tagged);
    backrecode = back;
    managerPage->doreset(tagged);
    webview->setUrl(tagged);
    m_historyurl = baselib::CWebUtils::UrlEncode(tagged);
    showsystem(true);
}

void SSWebView::showHistory() {
    if (!m_historyurl.isEmpty())
        webview->open(m_historyurl);
}

void SSWebView::dovideoplay(const QString& url) {
    media::CVideoDlg::playAddress(url);
}

void SSWebView::showsystem(bool visible) {
    if (m_quad)
        m_quad->setVisible(visible);
}

void SSWebView::onBack() {
    if (webview->doback())
        return;
    if (!CQApp::id.isEmpty())
        shell::CGlobalData::g_skkarticle->send(std::exchange(CQApp::id, {}));
    leaveBackwards();
}

void SSWebView::leave(const QString& event, const QVariantMap& data) {
    bubble(event, data);
    endPageIfLeft();
}

void SSWebView::leaveBackwards() {
    raiseBack();
    endPageIfLeft();
}

void SSWebView::endPageIfLeft() {
    if (!stage())
        webview->hide();
}

} // namespace web
