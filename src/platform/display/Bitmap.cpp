/*
 * Reads, writes and paints pictures in memory. Both ways of reading share one set of reader
 * options, and both encoders share one way of writing to a buffer. Failures show as null pictures
 * or empty byte arrays, not as exceptions.
 */
#include "platform/display/Bitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace platform::bitmap {
namespace {

QImage readUpright(QImageReader& reader) {
    reader.setAutoTransform(true);
    // The codec is chosen by the content, so a file with a misleading extension still loads.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QByteArray encode(const QImage& picture, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A picture that cannot be written, such as a null one, gives an empty array.
    return picture.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

} // namespace

QImage decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return readUpright(reader);
}

QImage load(const QString& path) {
    QImageReader reader(path);
    return readUpright(reader);
}

QByteArray encodeJpeg(const QImage& picture, int quality) {
    if (!picture.hasAlphaChannel())
        return encode(picture, "JPEG", quality);
    // This format has no alpha, so painting over the white blends half-transparent black to a mid
    // grey.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    draw(opaque, opaque.rect(), picture);
    return encode(opaque, "JPEG", quality);
}

QByteArray encodePng(const QImage& picture) {
    // Minus one asks Qt for its default setting.
    return encode(picture, "PNG", -1);
}

QImage transparent(const QSize& size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    picture.fill(Qt::transparent);
    return picture;
}

void draw(QImage& target, const QRectF& place, const QImage& source, const QRectF& region) {
    // A painter cannot begin on a null picture.
    if (target.isNull())
        return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A null region, with width and height both zero, stands for the whole source.
    painter.drawImage(place, source, region.isNull() ? QRectF(source.rect()) : region);
}

void fillCircle(QImage& target, const QPointF& centre, double radius, quint32 color, double alpha) {
    if (target.isNull())
        return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(alpha);
    // The default pen would add an outline that reaches beyond the radius.
    painter.setPen(Qt::NoPen);
    // fromRgb() ignores the top byte of the colour: 0x80FF0000 gives full red, and only `alpha`
    // makes the circle translucent.
    painter.setBrush(QColor::fromRgb(color));
    painter.drawEllipse(centre, radius, radius);
}

} // namespace platform::bitmap
