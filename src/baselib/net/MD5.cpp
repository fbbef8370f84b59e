/*
 * Wraps Qt's incremental hash with a small state: open, finished or spoiled. The static calls run
 * a fresh object through one feed and one reading; other callers feed pieces, take the digest and
 * call Reset before reusing the object.
 */
#include "baselib/net/MD5.h"

#include "baselib/log/Ret.h"

namespace baselib {

QString MD5::encode(const QString& s) {
    return encodeBytes(s.toUtf8());
}

QString MD5::encodeBytes(const std::optional<QByteArray>& bytes) {
    MD5 digest;
    // Absent bytes are refused by the feed with INVALID_PARAM, which is above the success limit,
    // so the result is the empty text.
    return Ret::SUCCEEDED(digest.CrunchByteArray(bytes, bytes ? bytes->size() : 0)) ? digest.GetMD5_String()
                                                                                    : "";
}

void MD5::Reset() {
    m_hash.reset();
    m_finished = false;
    m_spoiled = false;
}

quint32 MD5::CrunchByteArray(const std::optional<QByteArray>& input, qsizetype inputLen, qsizetype position) {
    if (!input)
        return Ret::INVALID_PARAM;
    if (m_finished)
        return Ret::INVALID_STATE;
    // The position is tested first, so the subtraction cannot overflow. With 10 bytes and position
    // 8, a length of 3 exceeds the remaining 2 and spoils the object.
    m_spoiled = m_spoiled || position < 0 || inputLen < 0 || inputLen > input->size() - position;
    if (m_spoiled)
        return Ret::EXCEPTION;
    m_hash.addData(QByteArrayView(*input).sliced(position, inputLen));
    return Ret::NOTHING;
}

quint32 MD5::CrunchString(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return CrunchByteArray(utf8, utf8.size());
}

QByteArray MD5::GetMD5_ByteArray() {
    m_finished = true;
    return m_hash.result();
}

QString MD5::GetMD5_String() {
    return QString::fromLatin1(GetMD5_ByteArray().toHex().toUpper());
}

} // namespace baselib
