/*
 * Converts between JSON text and JSON values for the layout builder. Reading parses only strings
 * and passes other values through, so callers may hand over either form.
 */
#include "toolkit/layoutbuilder/DefaultDataFormatter.h"

#include "baselib/values/LooseJson.h"
#include "platform/core/Trace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace toolkit {

namespace {

using baselib::json::stringify;

// Qt's own indented form has four spaces to a level and a space after each colon.
QString indented(const QJsonValue& value, const QString& lineStart) {
    // `lineStart` holds the line break along with the indent, so prefixing an entry with `inner`
    // also starts its line.
    const QString inner = lineStart + "  ";
    QStringList entries;
    const QJsonObject members = value.toObject();
    // An array yields no members here and an object no elements below, so at most one loop runs.
    for (auto member = members.begin(); member != members.end(); ++member)
        entries << inner + stringify(member.key()) + ':' + indented(*member, inner);
    for (const QJsonValue& element : value.toArray())
        entries << inner + indented(element, inner);
    // Scalars, `{}` and `[]` end up here and stay on one line.
    if (entries.isEmpty())
        return stringify(value);
    const QString body = entries.join(',') + lineStart;
    return value.isArray() ? '[' + body + ']' : '{' + body + '}';
}

} // namespace

QJsonValue DefaultDataFormatter::read(const QJsonValue& data) const {
    if (!data.isString())
        return data;
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(data.toString().toUtf8(), &error);
    if (document.isNull())
        throw platform::Error("Invalid JSON: " + error.errorString());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QString DefaultDataFormatter::write(const QJsonValue& data) const {
    return _prettyData ? indented(data, "\n") : stringify(data);
}

} // namespace toolkit
