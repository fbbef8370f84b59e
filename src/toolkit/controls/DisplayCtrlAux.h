#pragma once

// Display utilities: removal with disposal, snapshots, and outlines from which masks are made.

#include "platform/display/DisplayObject.h"

namespace toolkit {

class DisplayCtrlAux {
public:
    DisplayCtrlAux() = delete;

    // Takes the object out of its parent, if it has one, and disposes it. Null is ignored.
    static void disposeAux(platform::DisplayObjectPtr object);

    static QImage snapshotScreen(double scale = 1);
    static QImage snapshotObject(const platform::DisplayObject& object, double scale = 1);

    // Appends the outline, clockwise from the left end of the top-left corner. Fractions of the position
    // and the size are cut.
    static void createRoundRect(QPolygonF& outline, double dx, double dy, double dwidth, double dheight,
                                double radius);

    // Appends one point for each whole degree; 0 points right and 90 down.
    static void drawArc(QPolygonF& outline, double dx, double dy, double radius, double startAngle,
                        double endAngle);
};

} // namespace toolkit
