#include "platform/display/Quad.h"

#include "platform/core/Property.h"
#include "platform/display/Renderer.h"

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
    Renderer::chooseEdges(painter, localBounds());

    // Under an uneven scale the painter would fill a general path, which is many times slower.
    const QTransform outer = painter.worldTransform();
    if (!outer.isRotating())
        painter.setWorldTransform({});
    painter.fillRect(outer.isRotating() ? localBounds() : outer.mapRect(localBounds()),
                     QColor::fromRgb(m_color));
    painter.setWorldTransform(outer);
}

const PropertyTable& Quad::properties() const {
    static const PropertyTable table(&DisplayObject::properties(),
                                     {property("color", &Quad::color, &Quad::setColor)});
    return table;
}

} // namespace platform
