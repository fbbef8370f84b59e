/*
 * Keeps four margins and applies them to hit tests and bounds. Each setter passes its values
 * through usable(), so the stored margins are not negative and the area can only grow.
 */
#include "toolkit/controls/HitMargins.h"

#include "platform/display/DisplayObject.h"

namespace toolkit {

namespace {

double usable(double margin) {
    // Written so that NaN, which fails every comparison, also ends up as 0.
    return margin > 0 ? margin : 0;
}

} // namespace

void HitMargins::setHitAreaExtraLeft(double margin) {
    _hitAreaExtra.mPaddingLeft = usable(margin);
}

void HitMargins::setHitAreaExtraTop(double margin) {
    _hitAreaExtra.mPaddingTop = usable(margin);
}

void HitMargins::setHitAreaExtraRight(double margin) {
    _hitAreaExtra.mPaddingRight = usable(margin);
}

void HitMargins::setHitAreaExtraBottom(double margin) {
    _hitAreaExtra.mPaddingBottom = usable(margin);
}

void HitMargins::hitAreaExtraReset(double left, double top, double right, double bottom) {
    _hitAreaExtra = {usable(left), usable(top), usable(right), usable(bottom)};
}

platform::DisplayObject* HitMargins::hitWithMargins(platform::DisplayObject& control,
                                                    const QPointF& point) const {
    // The control must accept the touch as well; lying within the margins is not enough.
    const bool hit =
        control.acceptsTouchAt(point) && _hitAreaExtra.containsPoint(point, control.localBounds());
    return hit ? &control : nullptr;
}

QRectF HitMargins::withMargins(const QRectF& bounds) const {
    // Left and top are subtracted: 40 by 20 at (0, 0) with margins of 10 becomes 60 by 40 at (-10,
    // -10).
    return bounds.adjusted(-_hitAreaExtra.mPaddingLeft, -_hitAreaExtra.mPaddingTop,
                           _hitAreaExtra.mPaddingRight, _hitAreaExtra.mPaddingBottom);
}

} // namespace toolkit
