/*
 * Builds replies whose body is fetched piece by piece through `read`, and maps path suffixes to
 * content types. of() wraps bytes in memory; applyRange() then narrows such a reply in place by
 * changing its status, its size and the function that reads it.
 */
#include "standin/http/Reply.h"

#include <QStringList>

namespace standin {

Reply Reply::of(const QByteArray& body, const QString& contentType, int status) {
    return {.status = status,
            .contentType = contentType,
            .size = body.size(),
            .read = [body](qint64 offset, qint64 length) { return body.mid(offset, length); }};
}

Reply Reply::notFound() {
    return of("Not found", "text/plain", 404);
}

// Only a plain 200 reply is narrowed, so a 404 or an already narrowed reply stays as it is, as
// does one asked for several ranges with two dashes or more.
void Reply::applyRange(const QString& header) {
    const QStringList bounds = header.section('=', 1).split('-');
    if (status != 200 || !header.startsWith("bytes=") || bounds.size() != 2)
        return;

    qint64 first = bounds[0].toLongLong();
    qint64 last = size - 1;
    // An empty start asks for the tail: with 10 bytes, "bytes=-3" gives 7 to 9.
    if (bounds[0].isEmpty())
        first = std::max<qint64>(0, size - bounds[1].toLongLong());
    else if (!bounds[1].isEmpty())
        last = std::min(last, bounds[1].toLongLong());

    if (first > last) {
        status = 416;
        contentRange = QString("bytes */%1").arg(size);
        size = 0;
        return;
    }
    status = 206;
    // The total must be written before `size` shrinks to the range's length: "bytes=2-5" of 10
    // gives "bytes 2-5/10" and a size of 4.
    contentRange = QString("bytes %1-%2/%3").arg(first).arg(last).arg(size);
    size = last - first + 1;
    read = [whole = read, first](qint64 offset, qint64 length) { return whole(first + offset, length); };
}

QString contentTypeOf(const QString& path) {
    static constexpr std::pair<const char*, const char*> types[] = {
        {".jpg", "image/jpeg"},
        {".png", "image/png"},
        {".mp3", "audio/mpeg"},
        {".mp4", "video/mp4"},
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json; charset=utf-8"},
    };
    for (const auto& [suffix, type] : types) {
        if (path.endsWith(QLatin1String(suffix)))
            return type;
    }
    return "application/octet-stream";
}

} // namespace standin
