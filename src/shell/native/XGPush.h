#pragma once

// The push service: makes its named calls, and turns its status reports into XGPushEvent events.

#include "platform/core/EventDispatcher.h"

#include <QStringList>

namespace shell {

class XGPush : public platform::EventDispatcher {
public:
    // Throws if there is one already.
    XGPush();
    static XGPush& getInstance();

    // Until this has found the service, the calls below do nothing and no event comes.
    void create();

    void registerPush() { call("RegisterPushFunction"); }
    void unRegisterPush() { call("UnRegisterPushFunction"); }
    void setTag(const QString& tag) { call("SetTagFunction", {tag}); }
    void delTag(const QString& tag) { call("DeleteTagFunction", {tag}); }
    void addLocalNotification(const QString& title, const QString& content, const QString& date,
                              const QString& hour, const QString& min);
    void clearLocalNotification() { call("ClearLocalNotificationFunction"); }

private:
    void call(const QString& function, const QStringList& arguments = {});
    void onStatus(platform::Event& status);
    void raiseNotification(const char* type, const QString& payload);

    bool m_open = false;
};

} // namespace shell
