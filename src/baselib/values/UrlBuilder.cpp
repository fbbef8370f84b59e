/*
 * Appends query parameters to one growing string and blanks secret values in finished text. The
 * adding methods all end in addBare(), which alone chooses the separator, and they return the
 * builder so that calls can be chained.
 */
#include "baselib/values/UrlBuilder.h"

#include "platform/runtime/Runtime.h"

#include <QRegularExpression>

namespace baselib {
namespace {

// Both patterns in maskSecrets() take this as an alternation. They demand a separator before the
// key and an equals sign after it, so "code" does not match inside "qrcode=".
constexpr const char* SecretKeys = "token|smstoken|password|old_password|re_password|card_pwd|smscode|code|"
                                   "access_token|refresh_token|queryid";

} // namespace

UrlBuilder& UrlBuilder::add(const QString& key, const QString& value) {
    return addRaw(key, percentEncode(value));
}

UrlBuilder& UrlBuilder::add(const QString& key, qint64 value) {
    return addRaw(key, QString::number(value));
}

UrlBuilder& UrlBuilder::addRaw(const QString& key, const QString& value) {
    return addBare(key + '=' + value);
}

UrlBuilder& UrlBuilder::addBare(const QString& element) {
    if (!m_text.contains('?'))
        m_text += '?';
    else if (!m_text.endsWith('?') && !m_text.endsWith('&'))
        m_text += '&';
    // "a?x=1" with "&y=2" gives "a?x=1&y=2": the separator is already there, so the element's own
    // is dropped.
    m_text += element.startsWith('&') ? element.mid(1) : element;
    return *this;
}

UrlBuilder& UrlBuilder::addUuid() {
    return addBare(platform::Runtime::createUuid());
}

QString percentEncode(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString percentDecode(const QString& text) {
    // Qt would decode "%zz" to an arbitrary byte.
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    // "100%" becomes "100%25" here and decodes back to "100%".
    const QByteArray escaped = QString(text).replace(strayPercent, "%25").toUtf8();
    return QString::fromUtf8(QByteArray::fromPercentEncoding(escaped));
}

QString maskSecrets(const QString& text) {
    static const QRegularExpression plain(QString(R"(((?:^|[?&])(?:%1)=)[^&\s]*)").arg(SecretKeys));
    // Hexadecimal digits come in either case, so "%26token%3dabc%26uid%3d7" must also become
    // "%26token%3d%26uid%3d7".
    static const QRegularExpression escaped(QString("((?:%3F|%26)(?:") + SecretKeys +
                                                R"()%3D)(?:(?!%26)[^&\s])*)",
                                            QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(plain, "\\1").replace(escaped, "\\1");
}

} // namespace baselib
