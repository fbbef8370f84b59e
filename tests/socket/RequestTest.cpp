#include "socket/RequestTest.h"

#include "baselib/settings/Settings.h"
#include "platform/net/HttpTransfer.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CLog.h"
#include "shell/hubs/CQGlobal.h"
#include "socket/startup/CSKInitialize.h"

namespace sockets {

RequestTest::RequestTest() {
    baselib::Settings::current().apiBase = server.apiBase();
    shell::CQGlobal::OS_NAME = "android";
    shell::CLog::instance().clear();

    auto& hub = shell::CExchageInfo::instance();
    hub.guid = Device;
    hub.alert = [this](const QString& title, const QString& text, const QString& button, auto, auto) {
        alerts << QStringList{title, text, button}.join('|');
    };

    CGlobalData::setprefix_url(true);
    CGlobalData::onInit();
    CGlobalData::g_functions.add(&m_screen, [this] { ++refreshes; });
}

RequestTest::~RequestTest() {
    platform::HttpTransfer::abandonAll();
}

void RequestTest::initialize() {
    CGlobalData::g_skinitialize->send();
    settle();
}

void RequestTest::signIn() {
    server.signInAsDemo(Device);
    initialize();
    server.clearRequests();
}

void RequestTest::answer(const QString& target, const QByteArray& content) {
    server.replaceReply(target, R"({"error": 0, "content": )" + content + '}');
}

QStringList RequestTest::sent(const QString& target, const QString& parameter) const {
    QStringList values;
    for (const standin::Request& request : server.requests(target))
        values << request.parameter(parameter);
    return values;
}

QString RequestTest::logText() const {
    return QString::fromUtf8(platform::files::read(storagePath("application.log")).value_or(QByteArray()));
}

} // namespace sockets
