/*
 * Describes a mask as a bounding rectangle plus an optional polygon; curved shapes become
 * polygons, so contains() needs just one outline test.
 */
#include "platform/display/Mask.h"

#include "platform/display/DisplayObject.h"

#include <QPainterPath>

namespace platform {

std::shared_ptr<Mask> Mask::rectangle(const QRectF& rectangle) {
    auto mask = std::make_shared<Mask>();
    mask->m_bounds = rectangle;
    return mask;
}

std::shared_ptr<Mask> Mask::polygon(const QPolygonF& points) {
    // The bounds let contains() reject distant points cheaply.
    auto mask = rectangle(points.boundingRect());
    mask->m_points = points;
    return mask;
}

std::shared_ptr<Mask> Mask::roundedRectangle(const QRectF& rectangle, double radius) {
    QPainterPath outline;
    outline.addRoundedRect(rectangle, radius, radius);
    // The curved corners are flattened into straight segments here.
    return polygon(outline.toFillPolygon());
}

std::shared_ptr<Mask> Mask::circle(const QPointF& centre, double radius) {
    return roundedRectangle({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}, radius);
}

bool Mask::contains(const QPointF& point) const {
    // Without points the rectangle alone decides.
    return containsPoint(m_bounds, point) &&
           (isRectangle() || m_points.containsPoint(point, Qt::WindingFill));
}

} // namespace platform
