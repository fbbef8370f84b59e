#include "web/resident/SSStaticWeb.h"

#include "baselib/net/CSecret.h"
#include "baselib/values/UrlBuilder.h"
#include "model/user/CUserInfo.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CLog.h"
#include "shell/hubs/CQGlobal.h"
#include "web/bridge/Addresses.h"
#include "web/resident/CStaticPage.h"
#include "web/resident/CStaticWeb.h"

#include <QUrl>

namespace web {

namespace {

// A server on this machine has no certificate, and what is sent to it never crosses a network.
QString secured(const QString& address) {
    const QLatin1String plain("http:");
    const bool loopback = QStringList{"localhost", "127.0.0.1", "::1"}.contains(QUrl(address).host());
    return address.startsWith(plain) && !loopback ? "https:" + address.mid(plain.size()) : address;
}

QString completed(const QString& address, const QString& user) {
    baselib::UrlBuilder url(secured(address) + user + baselib::CSecret::getbackparamforKVZ(user));
    url.addUuid();
    if (takesTags(address))
        url.add("os", shell::CQGlobal::OS_NAME).addBare(displayTags());
    return url.text();
}

} // namespace

SSStaticWeb::SSStaticWeb() : webview(std::make_unique<CStaticWeb>(*this)) {
    m_bkquad->setColor(0xFFFFFF);
}

SSStaticWeb::~SSStaticWeb() = default;

void SSStaticWeb::initialize() {
    CMControl7::initialize();
    ctrl.parent = this;
    ctrl.webview = webview.get();
    managerPage = _mainLayer->add<CStaticPage>(*this);
    ctrl.view = managerPage.get();
}

void SSStaticWeb::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    refreshurl();
    webview->show();
    const bool courses = ctrl.data.mode == CStaticWBCtrl::TYPE_STATIC_BEST;
    managerPage->bottombar()->setnindex(courses ? CStaticPage::CourseTab : CStaticPage::CommunityTab);
}

void SSStaticWeb::removedFromStageHandler() {
    CMControl7::removedFromStageHandler();
    webview->hide();
}

void SSStaticWeb::setUrl(const QString& url) {
    setinit(false);
    const QString& user = shell::CGlobalData::g_userinfo->user_ID;
    if (user == recorduid)
        return;
    recorduid = user;
    m_onlyurl = completed(url, user);
    shell::CLog::instance().logObject("web::SSStaticWeb", "setUrl:" + m_onlyurl);
    if (isActivity())
        refreshurl();
}

void SSStaticWeb::resetuid() {
    recorduid.clear();
    if (managerPage)
        managerPage->showloading();
}

void SSStaticWeb::refreshurl(bool breload) {
    if (!m_binit) {
        // Without an address there is nothing to load, and a native view is costly.
        if (!m_onlyurl.isEmpty())
            webview->setUrl(m_onlyurl);
    } else {
        if (breload)
            webview->reload();
        if (!m_onlyurl.contains("html/#/needquan"))
            webview->callPage("refreshcheck", QJsonArray{QJsonValue()});
    }
    ctrl.updatebarstats(m_onlyurl);
}

void SSStaticWeb::informwebdeal(const QString& name, const QJsonValue& param) {
    if (const auto operate = managerPage ? managerPage->getoperate() : nullptr)
        operate->dohandle(name);
    webview->callPage(name, QJsonArray{param});
}

void SSStaticWeb::showsystem(bool visible) {
    if (m_quad)
        m_quad->setVisible(visible);
}

void SSStaticWeb::setinit(bool ready) {
    m_binit = ready;
    if (ready && managerPage)
        managerPage->hideloading();
}

} // namespace web
