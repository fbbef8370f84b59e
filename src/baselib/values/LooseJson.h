#pragma once

// Reads JSON from the server and from pages, where a number may come as a text, a text as a number, and any
// field may be missing or of the wrong kind. Nothing here fails.
//
//     const QJsonObject content = json::object(reply["content"]);
//     item.id = json::text(content["id"]);

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace baselib::json {

// Any JSON text, a bare number or text included. Undefined when it is not JSON.
QJsonValue parse(const QByteArray& utf8);

// Compact JSON text; "null" for an undefined value.
QString stringify(const QJsonValue& value);

// Neither missing nor null.
bool present(const QJsonValue& value);

// A text as it is, a number in its shortest form, "true" or "false"; otherwise the fallback.
QString text(const QJsonValue& value, const QString& fallback = {});

// A number, a text that reads as one (the empty text is 0), 1 or 0 for a truth value; otherwise the fallback.
double number(const QJsonValue& value, double fallback = 0);
int integer(const QJsonValue& value, int fallback = 0);
qint64 integer64(const QJsonValue& value, qint64 fallback = 0);

// The server's usual flag: true unless it is "0", 0 or false. Mind that a missing flag is true by default.
bool flag(const QJsonValue& value, bool whenMissing = true);

// The server's strict flag: true only for "1" and 1.
bool isOne(const QJsonValue& value);

// 0, "0" or the empty text, but not a missing value: the test for a reply's `error`.
bool isZero(const QJsonValue& value);

// Empty when the value is of another kind.
QJsonArray array(const QJsonValue& value);
QJsonObject object(const QJsonValue& value);

// The objects of a list, without whatever else it holds.
QList<QJsonObject> objects(const QJsonValue& value);

} // namespace baselib::json
