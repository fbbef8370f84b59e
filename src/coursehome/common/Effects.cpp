/*
 * Makes rounded masks scaled to the live display and restarts alpha fades.
 */
#include "coursehome/common/Effects.h"

#include "baselib/tween/CTweenUtil.h"
#include "platform/display/DisplayObject.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

std::shared_ptr<platform::Mask> roundedClip(const QSizeF& size, double radius) {
    return platform::Mask::roundedRectangle({{0, 0}, size * toolkit::CPosUtil::mainscale}, radius);
}

void fadeIn(platform::DisplayObject& object, int milliseconds) {
    // The running fade goes first, or two tweens would drive the same alpha.
    baselib::CTweenUtil::removeTween(&object, false);
    object.setAlpha(0);
    baselib::CTweenUtil::to(&object, milliseconds, {{"alpha", 1}});
}

} // namespace coursehome
