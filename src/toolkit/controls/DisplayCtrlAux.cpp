/*
 * Removes and disposes display objects, draws them into images and builds outlines. A rounded
 * rectangle is made of four arcs from drawArc, joined by its edges.
 */
#include "toolkit/controls/DisplayCtrlAux.h"

#include "platform/display/Stage.h"

#include <QtMath>

namespace toolkit {

using namespace platform;

void DisplayCtrlAux::disposeAux(DisplayObjectPtr object) {
    if (!object)
        return;
    object->removeFromParent();
    object->dispose();
}

QImage DisplayCtrlAux::snapshotScreen(double scale) {
    return snapshotObject(Stage::current(), scale);
}

QImage DisplayCtrlAux::snapshotObject(const DisplayObject& object, double scale) {
    return object.drawToBitmap(scale);
}

void DisplayCtrlAux::createRoundRect(QPolygonF& outline, double dx, double dy, double dwidth, double dheight,
                                     double radius) {
    // A box of 100 by 50 at (0, 0) with radius 10 has its arcs centred on x 10 and 90 and y 10 and
    // 40. The outline starts at (0, 10) and ends at (0, 40); the left edge between them is not
    // appended.
    const QRectF box(std::trunc(dx), std::trunc(dy), std::trunc(dwidth), std::trunc(dheight));
    const QRectF centres = box.adjusted(radius, radius, -radius, -radius);
    drawArc(outline, centres.left(), centres.top(), radius, 180, 270);
    outline << QPointF(centres.right(), box.top());
    drawArc(outline, centres.right(), centres.top(), radius, 270, 360);
    outline << QPointF(box.right(), centres.bottom());
    drawArc(outline, centres.right(), centres.bottom(), radius, 0, 90);
    outline << QPointF(centres.left(), box.bottom());
    drawArc(outline, centres.left(), centres.bottom(), radius, 90, 180);
}

void DisplayCtrlAux::drawArc(QPolygonF& outline, double dx, double dy, double radius, double startAngle,
                             double endAngle) {
    if (startAngle >= endAngle)
        return;
    // Both ends are included, so 180 to 270 gives 91 points. The start is cut to a whole degree:
    // 10.7 to 12 gives 10, 11 and 12.
    for (double degrees = std::trunc(startAngle); degrees <= endAngle; ++degrees) {
        const double angle = qDegreesToRadians(degrees);
        outline << QPointF(dx + radius * std::cos(angle), dy + radius * std::sin(angle));
    }
}

} // namespace toolkit
