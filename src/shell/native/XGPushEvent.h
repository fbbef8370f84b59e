#pragma once

// What the push service reports: a token, a failure to get one, or a notification with its payload.

#include "platform/core/Event.h"

#include <QJsonObject>

namespace shell {

struct XGPushEvent : platform::Event {
    static constexpr const char* PERMISSION_GIVEN_WITH_TOKEN_EVENT = "permissiongivenwithtokenevent";
    static constexpr const char* PERMISSION_REFUSED_EVENT = "permissionRefusedEvent";
    static constexpr const char* APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT =
        "BroughtToForegroundFromNotificationEvent";
    static constexpr const char* NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT =
        "NotificationReceivedWhenInForegroundEvent";

    // The service never reports these.
    static constexpr const char* COMING_FROM_NOTIFICATION_EVENT = "comingFromNotificationEvent";
    static constexpr const char* APP_STARTING_FROM_NOTIFICATION_EVENT = "startingFromNotificationEvent";
    static constexpr const char* APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT =
        "StartedInBackgroundFromNotificationEvent";

    using Event::Event;

    QString token;
    QString errorCode;
    QString errorMessage;

    // "content" and, optionally, "url".
    QJsonObject parameters;
};

} // namespace shell
