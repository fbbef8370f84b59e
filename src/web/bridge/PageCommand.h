#pragma once

// One command of a page, such as "buy_video:cid:12,type_id:3". A key counts wherever it stands in the text,
// so the order of a table's rows matters:
//
//     const PageCommand command(text);
//     command.run({
//         {"doshare:", [&] { openSheet(); }},
//         {"share:", [&] { remember(command.fields("share:")); }},
//         {"outweb:", nullptr},
//     });

#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace web {

// Decodes UTF-8 escapes, except those of ; / ? : @ & = + $ , and #. Nothing for a malformed one.
std::optional<QString> decodeURI(const QString& text);

// The text between the first `key` and the next one, or the end. Empty without the key.
QString partAfter(const QString& text, const QString& key);

// Whether an address from a page may be acted on: it is a web address, or empty, which its receiver reports.
bool isAcceptableAddress(const QString& address);

class PageCommand {
public:
    struct Row {
        const char* key;
        std::function<void()> action;
    };

    // A command with a malformed escape is empty, and so matches nothing.
    explicit PageCommand(const QString& received);

    const QString& text() const { return m_text; }
    bool has(const char* key) const { return m_text.contains(QLatin1String(key)); }

    // Runs the first row that matches, and tells whether there was one. A row may have no action.
    bool run(const std::vector<Row>& rows) const;

    QString after(const char* key) const { return partAfter(m_text, key); }

    // Read them with value(), since any may be missing.
    QStringList fields(const char* key) const { return after(key).split(','); }

    // The {url} of "inweb:url:...", decoded once more. Nothing for an address that must not be opened.
    std::optional<QVariantMap> link(const char* key) const;

    // The {pid, tid} of "buy_video:cid:...,type_id:...". Nothing without a second field.
    std::optional<QVariantMap> purchase(const char* key) const;

    // The JSON object behind the key, read from the command as it was received.
    std::optional<QJsonObject> object(const char* key) const;

private:
    QString m_received;
    QString m_text;
};

} // namespace web
