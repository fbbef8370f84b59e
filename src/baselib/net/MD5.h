#pragma once

// The MD5 digest of RFC 1321, in one call or fed piece by piece. The feeds answer with the codes of Ret.

#include <QCryptographicHash>
#include <QString>

#include <optional>

namespace baselib {

class MD5 {
public:
    // 32 upper-case hexadecimal digits; the empty text for absent bytes. A text counts as its UTF-8.
    static QString encode(const QString& s);
    static QString encodeBytes(const std::optional<QByteArray>& bytes);

    void Reset();

    // Feeds `inputLen` bytes from `position` on. Asking for more than there is spoils the object until Reset.
    quint32 CrunchByteArray(const std::optional<QByteArray>& input, qsizetype inputLen,
                            qsizetype position = 0);
    quint32 CrunchString(const QString& s);

    // Taking the digest finishes the object: it refuses further feeds until Reset.
    QByteArray GetMD5_ByteArray();
    QString GetMD5_String();

private:
    QCryptographicHash m_hash{QCryptographicHash::Md5};
    bool m_finished = false;
    bool m_spoiled = false;
};

} // namespace baselib
