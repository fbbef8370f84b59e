#pragma once

// An HTTP reply, with the ways in which its delivery can be spoilt.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace standin {

struct Reply {
    static Reply of(const QByteArray& body, const QString& contentType, int status = 200);
    static Reply notFound();

    // Narrows the reply to what a "Range" header asks for. A range's end is clamped to the last byte.
    void applyRange(const QString& header);

    int status = 200;
    QString contentType;
    QString contentRange;
    // The body is read in pieces, so that it can be of any size.
    qint64 size = 0;
    std::function<QByteArray(qint64 offset, qint64 length)> read;

    bool announcesLength = true;
    // After this many bytes the connection breaks, unless there is a `resume` and it returns true.
    std::optional<qint64> interruptAt;
    std::function<bool()> resume;
};

// The content type that a path's suffix stands for.
QString contentTypeOf(const QString& path);

} // namespace standin
