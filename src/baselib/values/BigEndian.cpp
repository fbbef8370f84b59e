/*
 * Turns integers, truth values and texts into big-endian bytes and back. The writer only appends
 * to its buffer, while the reader moves one position forward through take, which does the bounds
 * check for each read. Nothing in the bytes tells the types apart, so values must be read in the
 * order in which they were written.
 */
#include "baselib/values/BigEndian.h"

#include <QtEndian>

namespace baselib {
namespace {

template <class Integer>
void append(QByteArray& bytes, Integer value) {
    char buffer[sizeof value];
    qToBigEndian(value, buffer);
    bytes.append(buffer, sizeof buffer);
}

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

bool BigEndianWriter::fits(const QString& text) {
    return text.toUtf8().size() <= MaxTextBytes;
}

void BigEndianWriter::writeInt(qint32 value) {
    append(m_bytes, value);
}

void BigEndianWriter::writeUInt(quint32 value) {
    append(m_bytes, value);
}

void BigEndianWriter::writeBool(bool value) {
    // The explicit type matters: the literals are ints and would be written as four bytes.
    append<quint8>(m_bytes, value ? 1 : 0);
}

void BigEndianWriter::writeText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    qsizetype length = std::min(utf8.size(), MaxTextBytes);
    // Steps back while the first byte left out belongs to a character already begun. If a
    // three-byte character starts at byte 65534, the length falls from 65535 to 65534.
    while (length < utf8.size() && continuesCharacter(utf8[length]))
        --length;
    append(m_bytes, static_cast<quint16>(length));
    m_bytes.append(utf8.constData(), length);
}

qint32 BigEndianReader::readInt() {
    return static_cast<qint32>(readUInt());
}

quint32 BigEndianReader::readUInt() {
    const char* data = take(sizeof(quint32));
    return data ? qFromBigEndian<quint32>(data) : 0;
}

bool BigEndianReader::readBool() {
    const char* data = take(1);
    return data && *data != 0;
}

QString BigEndianReader::readText() {
    const char* count = take(sizeof(quint16));
    const qsizetype length = count ? qFromBigEndian<quint16>(count) : 0;
    // After a failed count the length is 0, but take still gives null, since the failure is kept
    // in m_ok.
    const char* data = take(length);
    return data ? QString::fromUtf8(data, length) : QString();
}

const char* BigEndianReader::take(qsizetype count) {
    m_ok = m_ok && count <= remaining();
    if (!m_ok)
        return nullptr;
    m_position += count;
    return m_bytes.constData() + m_position - count;
}

} // namespace baselib
