#pragma once

// The part of a display object that shows and takes touches, in that object's own space. Objects may share
// a mask.

#include <QPolygonF>
#include <QRectF>

#include <memory>

namespace platform {

class Mask {
public:
    static std::shared_ptr<Mask> rectangle(const QRectF& rectangle);
    static std::shared_ptr<Mask> polygon(const QPolygonF& points);
    static std::shared_ptr<Mask> roundedRectangle(const QRectF& rectangle, double radius);
    static std::shared_ptr<Mask> circle(const QPointF& centre, double radius);

    bool isRectangle() const { return m_points.isEmpty(); }
    const QRectF& bounds() const { return m_bounds; }
    const QPolygonF& points() const { return m_points; }
    bool contains(const QPointF& point) const;

private:
    QRectF m_bounds;
    QPolygonF m_points;
};

} // namespace platform
