#pragma once

// The steps of page commands that are the same whichever screen shows the page.

#include <QJsonObject>
#include <QStringList>

namespace platform {
class DisplayObject;
}

namespace web {

class BridgeView;

// Routes the fields of a "redirect:" command; the navigation event is raised on `source`.
void routeRedirect(platform::DisplayObject& source, const QStringList& fields);

// Shares the title and the address of a "signin_share_note:" command to the user's moments.
void shareSignIn(const QStringList& fields);

void submitComment(BridgeView& page, const QString& text);

// An order is the object of a payment command.
QString paymentTitle(const QJsonObject& order);
void payWithWeChat(const QJsonObject& order);
void payWithAlipay(const QJsonObject& order);

} // namespace web
