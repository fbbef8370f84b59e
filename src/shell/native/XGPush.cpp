/*
 * Commands go out through one gate that stays shut until create() has found the service, and
 * status reports come back through onStatus(), which sorts them by code and raises them again as
 * typed events on this object. Listeners therefore attach here and not to the service. create()
 * has to come before the first command, because earlier ones are dropped and not queued.
 */
#include "shell/native/XGPush.h"

#include "baselib/values/LooseJson.h"
#include "platform/core/Trace.h"
#include "platform/services/NativeServices.h"
#include "shell/native/XGPushEvent.h"

namespace shell {

using namespace platform;

XGPush::XGPush() {
    static bool exists = false;
    // exchange() sets the flag and returns its old value, so the first construction passes and
    // later ones throw. The flag is not cleared again.
    if (std::exchange(exists, true))
        throw Error("This is a singleton,use getInstance,do not call the constructor directly");
}

XGPush& XGPush::getInstance() {
    static XGPush push;
    return push;
}

void XGPush::create() {
    const auto& service = NativeServices::current().push;
    if (!service->isAvailable())
        return;
    m_open = true;
    service->addEventListener(ExternalService::Status, this, &XGPush::onStatus);
}

void XGPush::addLocalNotification(const QString& title, const QString& content, const QString& date,
                                  const QString& hour, const QString& min) {
    call("AddLocalNotificationFunction", {title, content, date, hour, min});
}

void XGPush::call(const QString& function, const QStringList& arguments) {
    if (m_open)
        NativeServices::current().push->call(function, arguments);
}

void XGPush::onStatus(Event& status) {
    const QString code = status.field("code").toString();
    const QString level = status.field("level").toString();
    // `level` changes its meaning with the code: the token, the error text or the notification's
    // payload. Codes other than the four below raise nothing.
    if (code == "TOKEN_SUCCESS") {
        XGPushEvent event(XGPushEvent::PERMISSION_GIVEN_WITH_TOKEN_EVENT);
        event.token = level;
        dispatchEvent(event);
    } else if (code == "TOKEN_FAIL") {
        XGPushEvent event(XGPushEvent::PERMISSION_REFUSED_EVENT);
        event.errorCode = "NativeCodeError";
        event.errorMessage = level;
        dispatchEvent(event);
    } else if (code == "CLICKED_RESULT") {
        raiseNotification(XGPushEvent::APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT, level);
    } else if (code == "SHOW_RESULT") {
        raiseNotification(XGPushEvent::NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT, level);
    }
}

void XGPush::raiseNotification(const char* type, const QString& payload) {
    const QJsonValue parsed = baselib::json::parse(payload.toUtf8());
    // An empty payload passes without a trace, an unreadable one leaves a trace, and the event is
    // raised in both cases.
    if (parsed.isUndefined() && !payload.isEmpty())
        trace("[PushNotification Error] cannot parse the params string");
    XGPushEvent event(type);
    event.parameters = baselib::json::object(parsed);
    dispatchEvent(event);
}

} // namespace shell
