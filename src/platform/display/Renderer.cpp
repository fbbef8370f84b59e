#include "platform/display/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace platform {
namespace {

// Shrinking and enlarging again is blur enough for the few pixels that are ever asked for.
QImage blurred(const QImage& picture, const QSizeF& pixels) {
    if (pixels.isNull())
        return picture;
    const QSize small(std::max(1, qRound(picture.width() / (1 + pixels.width()))),
                      std::max(1, qRound(picture.height() / (1 + pixels.height()))));
    return picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage silhouette(QImage picture, const Shadow& shadow) {
    QColor color = QColor::fromRgb(shadow.color);
    color.setAlphaF(static_cast<float>(std::clamp(shadow.alpha, 0.0, 1.0)));
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), color);
    painter.end();
    return picture;
}

// A clip path would leave jagged edges; erasing the outside does not.
void eraseOutside(QPainter& painter, const Mask& mask) {
    QPainterPath outside;
    outside.addPolygon(
        painter.worldTransform().map(mask.isRectangle() ? QPolygonF(mask.bounds()) : mask.points()));
    outside.closeSubpath();
    outside.addRect(-2, -2, painter.device()->width() + 4, painter.device()->height() + 4);
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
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
    return std::max(std::hypot(transform.m11(), transform.m12()),
                    std::hypot(transform.m21(), transform.m22())) *
           painter.device()->devicePixelRatioF();
}

void Renderer::draw(QPainter& painter, const DisplayObject& object) {
    if (!object.m_visible || object.m_alpha <= 0 || object.m_scaleX == 0 || object.m_scaleY == 0)
        return;
    const QTransform outer = painter.worldTransform();
    const double opacity = painter.opacity();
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
    const double margin = 2 + scale * (std::max(object.m_blur.width(), object.m_blur.height()) +
                                       (object.m_shadow ? object.m_shadow->blur : 0));
    const QRectF area = toPixels.mapRect(object.m_mask ? object.m_mask->bounds() : object.localBounds());
    const QRectF device(0, 0, painter.device()->width() * ratio, painter.device()->height() * ratio);
    const QRect place = (area.adjusted(-margin, -margin, margin, margin) & device).toAlignedRect();
    if (place.isEmpty())
        return;

    QImage layer = bitmap::transparent(place.size());
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setWorldTransform(toPixels * QTransform::fromTranslate(-place.x(), -place.y()));
        object.paint(layerPainter);
        if (object.m_mask)
            eraseOutside(layerPainter, *object.m_mask);
    }

    const QTransform outer = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    if (const auto& shadow = object.m_shadow) {
        const QPointF offset =
            QPointF(std::cos(shadow->angle), std::sin(shadow->angle)) * shadow->distance * scale;
        painter.drawImage(place.topLeft() + offset,
                          blurred(silhouette(layer, *shadow), QSizeF(shadow->blur, shadow->blur) * scale));
    }
    painter.drawImage(place.topLeft(), blurred(layer, object.m_blur * scale));
    painter.setWorldTransform(outer);
}

} // namespace platform
