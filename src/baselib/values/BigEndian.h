#pragma once

// The byte forms of the stored files: big-endian integers, one-byte truth values, and texts as a 16-bit byte
// count followed by UTF-8.

#include <QByteArray>
#include <QString>

namespace baselib {

class BigEndianWriter {
public:
    static constexpr qsizetype MaxTextBytes = 65535;

    // Whether writeText keeps the whole text.
    static bool fits(const QString& text);

    void writeInt(qint32 value);
    void writeUInt(quint32 value);
    void writeBool(bool value);

    // A text that does not fit is cut at a character boundary.
    void writeText(const QString& text);
    void writeBytes(const QByteArray& bytes) { m_bytes += bytes; }

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reading past the end fails the reader for good, and every read from then on gives 0, false or the empty
// text. So read a whole record, then test ok() before keeping it; a loop over a stored count tests it too.
class BigEndianReader {
public:
    explicit BigEndianReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    qint32 readInt();
    quint32 readUInt();
    bool readBool();
    QString readText();

    bool ok() const { return m_ok; }
    qsizetype remaining() const { return m_bytes.size() - m_position; }

private:
    // Null when fewer bytes are left.
    const char* take(qsizetype count);

    QByteArray m_bytes;
    qsizetype m_position = 0;
    bool m_ok = true;
};

} // namespace baselib
