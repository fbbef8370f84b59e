#include "platform/display/Quad.h"

#include "platform/core/Property.h"

#include <QPainter>

namespace platform {

// Sizes are kept as a scale, so a side of 0 could never grow again.
Quad::Quad(double width, double height, quint32 color)
    : m_size(width > 0 ? width : 1, height > 0 ? height : 1), m_color(color) {
    setScaleX(width > 0 ? 1 : 0);
    setScaleY(height > 0 ? 1 : 0);
}

void Quad::setColor(quint32 color) {
    if (std::exchange(m_color, color) != color)
        requestRedraw();
}

void Quad::paint(QPainter& painter) const {
    // A hairline must not fall between two pixel rows when the stage is scaled down.
    const QTransform& transform = painter.worldTransform();
    const QSizeF pixels = transform.mapRect(localBounds()).size();
    painter.setRenderHint(QPainter::Antialiasing,
                          transform.isRotating() || std::min(pixels.width(), pixels.height()) < 2);
    painter.fillRect(localBounds(), QColor::fromRgb(m_color));
}

const PropertyTable& Quad::properties() const {
    static const PropertyTable table(&DisplayObject::properties(),
                                     {property("color", &Quad::color, &Quad::setColor)});
    return table;
}

} // namespace platform
