/*
 * Keeps the sides given at construction as unscaled bounds in m_size, and a side of zero or less
 * as 1 under a scale of 0.
 */
#pragma once

// A rectangle of one colour.

#include "platform/display/DisplayObject.h"

namespace platform {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, quint32 color = 0xFFFFFF);

    quint32 color() const { return m_color; }
    void setColor(quint32 color);

    QRectF localBounds() const override { return {{0, 0}, m_size}; }
    const PropertyTable& properties() const override;

protected:
    void paint(QPainter& painter) const override;

private:
    QSizeF m_size;
    quint32 m_color;
};

} // namespace platform
