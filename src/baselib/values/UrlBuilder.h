#pragma once

// Builds an address with its parameters in the order of adding, and hides the secrets in addresses that are
// traced or logged.
//
//     UrlBuilder(base + "course.php").add("action", "fav_log").add("uid", uid).addRaw("token", token).text()

#include <QString>

namespace baselib {

class UrlBuilder {
public:
    // The address may hold a query already, also behind a "#".
    explicit UrlBuilder(QString address = {}) : m_text(std::move(address)) {}

    // The value is percent-encoded.
    UrlBuilder& add(const QString& key, const QString& value);
    UrlBuilder& add(const QString& key, qint64 value);

    // The value goes as it is.
    UrlBuilder& addRaw(const QString& key, const QString& value);

    // An element without a key, or ready-made parameters with or without their leading "&".
    UrlBuilder& addBare(const QString& element);

    // A fresh UUID without a key, which keeps caches from answering.
    UrlBuilder& addUuid();

    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// UTF-8, with every byte but ASCII letters, digits and "-_.~" as "%" and two hexadecimal digits.
QString percentEncode(const QString& text);

// A malformed escape stays as it is, and so does "+".
QString percentDecode(const QString& text);

// Any text with the values of its secret parameters left out: "&token=abc&uid=7" becomes "&token=&uid=7".
// Addresses that are escaped inside another address are covered too.
QString maskSecrets(const QString& text);

} // namespace baselib
