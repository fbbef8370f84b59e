/*
 * Draws a display object through a QPainter, either straight onto the device or by way of an image
 * layer. draw applies the object's transform and opacity and hands over to drawContent, which
 * picks the cheapest route: plain painting, a clip for an upright rectangular mask, or
 * drawThroughLayer for other masks, shadows and blurs. The layer is made in device pixels, so copy
 * can put it down without scaling. Coverage of mask outlines is kept in a cache that lasts from
 * frame to frame; the painter's transform and opacity are put back after use.
 */
#include "platform/display/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace platform {
namespace {

// Shrinking and enlarging again is blur enough for the few pixels that are ever asked for.
QImage blurred(const QImage& picture, const QSizeF& pixels) {
    if (pixels.isNull())
        return picture;
    // A blur of 3 pixels shrinks a picture 100 wide to 100 / (1 + 3) = 25 before it grows back. At
    // least one pixel must remain, since scaling to an empty size gives a null image.
    const QSize small(std::max(1, qRound(picture.width() / (1 + pixels.width()))),
                      std::max(1, qRound(picture.height() / (1 + pixels.height()))));
    return picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The picture comes by value, so painting on it detaches a copy and leaves the caller's layer as
// it was. SourceIn replaces the colours but keeps the alpha, scaled by that of the shadow.
QImage silhouette(QImage picture, const Shadow& shadow) {
    QColor color = QColor::fromRgb(shadow.color);
    color.setAlphaF(static_cast<float>(std::clamp(shadow.alpha, 0.0, 1.0)));
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), color);
    painter.end();
    return picture;
}

// How much of each pixel lies inside an outline. The tiles of a list all ask for the same, in every frame.
QImage coverageOf(const QPolygonF& outline, const QSize& size) {
    constexpr qsizetype CacheBytes = 2 << 20;
    constexpr double StepsPerPixel = 32;
    static auto& cache = *new QCache<QList<double>, QImage>(CacheBytes);

    QList<double> key{static_cast<double>(size.width()), static_cast<double>(size.height())};
    // Steps of 1/32 pixel let outlines that differ by rounding noise share an entry: 10.01 * 32 =
    // 320.32 and 10 * 32 both give 320.
    for (const QPointF& point : outline)
        key << std::round(point.x() * StepsPerPixel) << std::round(point.y() * StepsPerPixel);
    if (const QImage* known = cache.object(key))
        return *known;

    QImage coverage(size, QImage::Format_Alpha8);
    coverage.fill(0);
    QPainterPath inside;
    inside.addPolygon(outline);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(inside, Qt::black);
    painter.end();
    // The cache owns the new image and deletes it at once if its cost exceeds the limit, so the
    // local copy is what gets returned.
    cache.insert(key, new QImage(coverage), coverage.sizeInBytes());
    return coverage;
}

// All four channels shrink alike, as premultiplied pixels require: a channel of 200 at coverage
// 128 becomes 200 * 128 / 255 = 100.
QRgb faded(QRgb pixel, int alpha) {
    return qRgba(qRed(pixel) * alpha / 255, qGreen(pixel) * alpha / 255, qBlue(pixel) * alpha / 255,
                 qAlpha(pixel) * alpha / 255);
}

// A clip path would leave jagged edges; erasing the outside does not.
void eraseOutside(QImage& layer, const Mask& mask, const QTransform& toLayer) {
    constexpr double LongestSide = 1000;
    QPolygonF outline = toLayer.map(mask.isRectangle() ? QPolygonF(mask.bounds()) : mask.points());
    const QRectF bounds = outline.boundingRect();

    // An upright outline starts on a whole pixel, as the pictures under it do, wherever it has scrolled to.
    QRect frame = layer.rect();
    // A turned or very long outline keeps the layer's own frame, so its coverage is no larger than
    // the layer.
    if (!toLayer.isRotating() && std::max(bounds.width(), bounds.height()) <= LongestSide) {
        // The extra pixel holds a fractional end: a width of 10.4 rounds to 10 and gets 11
        // columns.
        frame = {bounds.topLeft().toPoint(), bounds.size().toSize() + QSize(1, 1)};
        outline.translate(-bounds.topLeft());
    }
    const QImage coverage = coverageOf(outline, frame.size());

    // If the outline misses the layer, this is an empty rectangle whose bottom lies above its top,
    // and the loop clears every row.
    const QRect covered = frame & layer.rect();
    for (int y = 0; y < layer.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        if (y < covered.top() || y > covered.bottom()) {
            std::fill_n(row, layer.width(), 0);
            continue;
        }
        std::fill_n(row, covered.left(), 0);
        std::fill(row + covered.right() + 1, row + layer.width(), 0);
        // The coverage may begin outside the layer. With frame.x() at -5 and covered.left() at 0,
        // the first 5 coverage values are skipped.
        const uchar* alpha = coverage.constScanLine(y - frame.y()) + (covered.left() - frame.x());
        for (QRgb *pixel = row + covered.left(), *end = pixel + covered.width(); pixel != end;
             ++pixel, ++alpha) {
            if (*alpha != 255)
                *pixel = faded(*pixel, *alpha);
        }
    }
}

} // namespace

void Renderer::chooseEdges(QPainter& painter, const QRectF& area) {
    const QTransform& transform = painter.worldTransform();
    const QSizeF pixels = transform.mapRect(area).size();
    painter.setRenderHint(QPainter::Antialiasing,
                          transform.isRotating() || std::min(pixels.width(), pixels.height()) < 2);
}

double Renderer::deviceScale(const QPainter& painter) {
    const QTransform& transform = painter.worldTransform();
    // These are the lengths of the two unit vectors after the transform, so turning does not
    // change them. The larger wins: a scale of 2 by 3 on a device with ratio 2 gives 6.
    return std::max(std::hypot(transform.m11(), transform.m12()),
                    std::hypot(transform.m21(), transform.m22())) *
           painter.device()->devicePixelRatioF();
}

void Renderer::draw(QPainter& painter, const DisplayObject& object) {
    if (!object.m_visible || object.m_alpha <= 0 || object.m_scaleX == 0 || object.m_scaleY == 0)
        return;
    const QTransform outer = painter.worldTransform();
    const double opacity = painter.opacity();
    // The left factor applies first: from the object's space to its parent's, then onward to the
    // device.
    painter.setWorldTransform(object.transform() * outer);
    painter.setOpacity(opacity * object.m_alpha);
    drawContent(painter, object);
    painter.setOpacity(opacity);
    painter.setWorldTransform(outer);
}

void Renderer::drawContent(QPainter& painter, const DisplayObject& object) {
    const Mask* mask = object.m_mask.get();
    const bool softMask = mask && (!mask->isRectangle() || painter.worldTransform().isRotating());
    if (softMask || object.m_shadow || !object.m_blur.isNull()) {
        drawThroughLayer(painter, object);
    } else if (mask) {
        painter.save();
        // Bounds with a side of zero or less are replaced by an empty rectangle. Intersecting
        // keeps any clip set further out in force.
        painter.setClipRect(mask->bounds().isValid() ? mask->bounds() : QRectF(), Qt::IntersectClip);
        object.paint(painter);
        painter.restore();
    } else {
        object.paint(painter);
    }
}

void Renderer::drawThroughLayer(QPainter& painter, const DisplayObject& object) {
    const double ratio = painter.device()->devicePixelRatioF();
    const double scale = deviceScale(painter);
    const QTransform toPixels = painter.worldTransform() * QTransform::fromScale(ratio, ratio);
    // With scale 2, a blur of 4 and a shadow blur of 3, the margin is 2 + 2 * (4 + 3) = 16 device
    // pixels.
    const double margin = 2 + scale * (std::max(object.m_blur.width(), object.m_blur.height()) +
                                       (object.m_shadow ? object.m_shadow->blur : 0));
    const QRectF area = toPixels.mapRect(object.m_mask ? object.m_mask->bounds() : object.localBounds());
    const QRectF device(0, 0, painter.device()->width() * ratio, painter.device()->height() * ratio);
    const QRect place = (area.adjusted(-margin, -margin, margin, margin) & device).toAlignedRect();
    if (place.isEmpty())
        return;

    QImage layer = bitmap::transparent(place.size());
    const QTransform toLayer = toPixels * QTransform::fromTranslate(-place.x(), -place.y());
    {
        // The block ends this painter before eraseOutside writes to the rows directly. It starts
        // at full opacity; the outer painter's opacity is applied once, when the finished layer is
        // copied.
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setWorldTransform(toLayer);
        object.paint(layerPainter);
    }
    if (object.m_mask)
        eraseOutside(layer, *object.m_mask, toLayer);

    // The shadow is made after the mask has been applied, so it follows the masked shape, and it
    // is drawn first to lie behind the picture.
    if (const auto& shadow = object.m_shadow) {
        const QPointF offset =
            QPointF(std::cos(shadow->angle), std::sin(shadow->angle)) * shadow->distance * scale;
        copy(painter, place.topLeft() + offset.toPoint(),
             blurred(silhouette(layer, *shadow), QSizeF(shadow->blur, shadow->blur) * scale));
    }
    copy(painter, place.topLeft(), blurred(layer, object.m_blur * scale));
}

void Renderer::copy(QPainter& painter, const QPoint& corner, const QImage& picture) {
    const double ratio = painter.device()->devicePixelRatioF();
    const QTransform outer = painter.worldTransform();
    // Replaces the whole transform, because the picture is already in device pixels. At ratio 2
    // the factor of 1/2 cancels the device's own doubling.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));

    // With this hint the raster painter leaves its fast path, even when there is nothing to smooth.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(corner, picture);
    painter.setWorldTransform(outer);
}

} // namespace platform
