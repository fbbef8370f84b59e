/*
 * Decodes a command once, on construction, and finds its parts by searching that text for keys.
 * Reading a link decodes its part a second time, while a JSON object is taken from the undecoded
 * text.
 */
#include "web/bridge/PageCommand.h"

#include "baselib/net/CWebUtils.h"
#include "baselib/values/LooseJson.h"
#include "baselib/values/WebAddress.h"
#include "web/bridge/Addresses.h"

#include <QRegularExpression>

namespace web {

std::optional<QString> decodeURI(const QString& text) {
    static const QRegularExpression brokenEscape("%(?![[:xdigit:]]{2})");
    // The pattern catches "50%" or "%4g"; the second test catches "%FF", which is well formed but
    // not UTF-8.
    if (text.contains(brokenEscape) || !QByteArray::fromPercentEncoding(text.toUtf8()).isValidUtf8())
        return {};
    return baselib::CWebUtils::UrlDecode(text);
}

QString partAfter(const QString& text, const QString& key) {
    return text.section(key, 1, 1);
}

bool isAcceptableAddress(const QString& address) {
    return address.isEmpty() || baselib::isWebAddress(address);
}

PageCommand::PageCommand(const QString& received)
    : m_received(received), m_text(decodeURI(received).value_or(QString())) {}

bool PageCommand::run(const std::vector<Row>& rows) const {
    for (const Row& row : rows) {
        if (!has(row.key))
            continue;
        // A row without an action still ends the search and counts as handled.
        if (row.action)
            row.action();
        return true;
    }
    return false;
}

std::optional<QVariantMap> PageCommand::link(const char* key) const {
    const auto url = decodeURI(partAfter(after(key), "url:"));
    if (!url || !baselib::isWebAddress(*url))
        return {};
    return QVariantMap{{"url", *url}};
}

std::optional<QVariantMap> PageCommand::purchase(const char* key) const {
    const QStringList parts = fields(key);
    if (parts.size() < 2)
        return {};
    // "cid:12,type_id:3" gives pid "12" and tid "3"; a field without its label gives an empty
    // string.
    return QVariantMap{{"pid", partAfter(parts[0], "cid:")}, {"tid", partAfter(parts[1], "type_id:")}};
}

std::optional<QJsonObject> PageCommand::object(const char* key) const {
    // Percent signs inside the JSON stay as sent, but the key must stand unescaped.
    const QJsonValue value = baselib::json::parse(partAfter(m_received, key).toUtf8());
    if (!value.isObject())
        return {};
    return value.toObject();
}

} // namespace web
