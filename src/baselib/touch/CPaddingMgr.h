#pragma once

// Extra touch margins around a rectangle.

#include <QRectF>

namespace baselib {

struct CPaddingMgr {
    double mPaddingLeft = 0;
    double mPaddingTop = 0;
    double mPaddingRight = 0;
    double mPaddingBottom = 0;

    // The left and top edges belong to the area, the right and bottom edges do not.
    bool containsPoint(const QPointF& pt, const QRectF& rc) const {
        return rc.left() - mPaddingLeft <= pt.x() && pt.x() < rc.right() + mPaddingRight &&
               rc.top() - mPaddingTop <= pt.y() && pt.y() < rc.bottom() + mPaddingBottom;
    }
};

} // namespace baselib
