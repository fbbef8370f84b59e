#pragma once

// Work on pictures in memory that needs a codec or a painter.

#include <QByteArray>
#include <QImage>

namespace platform::bitmap {

// A null picture for damaged data. The picture is turned upright as its camera noted.
QImage decode(const QByteArray& bytes);
QImage load(const QString& path);

// Empty for a null picture. JPEG has no transparency, so it is laid on white.
QByteArray encodeJpeg(const QImage& picture, int quality = 80);
QByteArray encodePng(const QImage& picture);

QImage transparent(const QSize& size);

// Draws `source`, or a region of it, over `target`, stretched into `place`.
void draw(QImage& target, const QRectF& place, const QImage& source, const QRectF& region = {});
void fillCircle(QImage& target, const QPointF& centre, double radius, quint32 color, double alpha = 1);

} // namespace platform::bitmap
