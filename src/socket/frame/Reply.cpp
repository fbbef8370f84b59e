/*
 * Supplies the longer readers behind the inline ones: lists of texts and of records, the error
 * code, and a truth test for values of varying kind.
 */
#include "socket/frame/Reply.h"

namespace sockets {
namespace {

constexpr int UnnumberedError = -1;

} // namespace

QStringList Record::texts(const QString& key) const {
    QStringList result;
    for (const QJsonValue element : baselib::json::array(value(key))) {
        // Other kinds are skipped, so ["a", 2, null] gives two texts.
        if (element.isString() || element.isDouble())
            result.append(baselib::json::text(element));
    }
    return result;
}

QList<Record> Record::listOf(const QJsonValue& list) {
    QList<Record> result;
    for (const QJsonObject& object : baselib::json::objects(list))
        result.append(Record(object));
    return result;
}

int Reply::code() const {
    const int error = m_envelope.integer("error");
    // An error that reads as the integer 0 but doesn't pass succeeded() becomes -1, so it can't be
    // taken for a success; 5 stays 5.
    return error != 0 || succeeded() ? error : UnnumberedError;
}

bool truthOf(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool();
    case QJsonValue::Double: return value.toDouble() != 0;
    case QJsonValue::String: return !value.toString().isEmpty();
    default: return baselib::json::present(value);
    }
}

} // namespace sockets
