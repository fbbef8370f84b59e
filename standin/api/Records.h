#pragma once

// The reply records that several actions share.

#include "standin/api/Call.h"

namespace standin {

// A video or an audio item record, as the item's kind requires.
QJsonObject itemRecord(const Call& call, const Item& item);
// A video's time-limited address and its expiry.
QJsonObject cloudFields(const Call& call, const Item& item);
QJsonObject advertRecord(const Call& call, const Promotion& advert);

// Of an article or a post.
QString commentCount(const Call& call, const QString& id);

// Names, picture and points: what a sign-in reports at once.
QJsonObject profileFields(const Call& call, const Account& account);
// Both texts are empty outside an enterprise.
QJsonObject enterpriseFields(const Call& call, const Account& account);
// The red dots and community badges of the personal centre.
QJsonObject badgeFields(const Call& call, const Account& account);

QJsonObject merged(QJsonObject fields, const QJsonObject& more);

} // namespace standin
