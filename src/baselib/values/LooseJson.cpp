/*
 * Converts loosely typed JSON values into the type that the caller wants, giving a fallback
 * instead of an error. Most conversions rest on text and number: the flag tests compare the text
 * form, while isZero and the integers go through the real. Inside, NaN stands for "not a number",
 * and number swaps it for the fallback at the end.
 */
#include "baselib/values/LooseJson.h"

#include "baselib/values/NumberText.h"
#include "baselib/values/Numbers.h"

#include <QJsonDocument>

#include <cmath>

namespace baselib::json {

// Qt's documents hold only lists and objects, so a value travels inside a list of one.
QJsonValue parse(const QByteArray& utf8) {
    // The parser would meet the mark after the added bracket, where it is not JSON, so it is taken
    // off first.
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    const QByteArray body = utf8.startsWith(byteOrderMark) ? utf8.mid(byteOrderMark.size()) : utf8;
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + body + ']').array();
    // Empty input gives a list of none and "1,2" a list of two; neither is a single value.
    return wrapper.size() == 1 ? wrapper.first() : QJsonValue(QJsonValue::Undefined);
}

QString stringify(const QJsonValue& value) {
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1).chopped(1));
}

bool present(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

QString text(const QJsonValue& value, const QString& fallback) {
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? "true" : "false";
    case QJsonValue::Double:
        // A long id would lose its last digits on the way through a real.
        if (const qint64 whole = value.toInteger())
            return QString::number(whole);
        // Fractions, reals beyond 64 bits and 0 arrive here, since toInteger gives 0 for all of
        // them.
        return numberText(value.toDouble());
    default: return fallback;
    }
}

double number(const QJsonValue& value, double fallback) {
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    const double result = value.isString() ? parseNumber(value.toString()) : value.toDouble(NaN);
    return std::isnan(result) ? fallback : result;
}

int integer(const QJsonValue& value, int fallback) {
    return toInt(number(value, fallback));
}

qint64 integer64(const QJsonValue& value, qint64 fallback) {
    const double result = number(value, NaN);
    // A whole JSON number is taken directly and keeps all its digits. The converted real serves
    // only for the rest: "12" gives 12 and 2.7 gives 2.
    return std::isnan(result) ? fallback : value.toInteger(toInt64(result));
}

bool flag(const QJsonValue& value, bool whenMissing) {
    if (!present(value))
        return whenMissing;
    // Only the exact text "0" is false here: "0.0", the empty text, lists and objects all count as
    // true.
    return value.isBool() ? value.toBool() : text(value) != "0";
}

bool isOne(const QJsonValue& value) {
    return text(value) == "1";
}

bool isZero(const QJsonValue& value) {
    // false counts as 0 too. A missing or null value becomes NaN, which equals nothing.
    return number(value, NaN) == 0;
}

QJsonArray array(const QJsonValue& value) {
    return value.toArray();
}

QJsonObject object(const QJsonValue& value) {
    return value.toObject();
}

QList<QJsonObject> objects(const QJsonValue& value) {
    QList<QJsonObject> result;
    for (const QJsonValue element : value.toArray()) {
        if (element.isObject())
            result.append(element.toObject());
    }
    return result;
}

} // namespace baselib::json
