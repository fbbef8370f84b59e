/*
 * Draws a bar with a thin line along its top and tweens its y, while visibility switches at once.
 */
#include "legacy/webbars/SlidingBar.h"

#include "baselib/tween/CTweenUtil.h"

namespace legacy {

using baselib::CTweenUtil;

namespace {

constexpr int SlideTime = 200;

} // namespace

SlidingBar::SlidingBar() {
    addQuad(*this, 0xEEEEEF, {0, 0, FullWidth, Height});
    addQuad(*this, 0xE1E1E1, {0, 0, FullWidth, 2});
}

void SlidingBar::addDivider() {
    addQuad(*this, 0xD9DADA, {319, 0, 2, Height});
}

void SlidingBar::doShow() {
    setVisible(true);
    slide(FullHeight, FullHeight - Height);
}

void SlidingBar::doHide() {
    setVisible(false);
    slide(FullHeight - 84, FullHeight);
}

void SlidingBar::slide(double from, double to) {
    // A slide still under way is dropped first, or two tweens would pull at y when doHide() soon
    // follows doShow().
    CTweenUtil::removeTween(this, false);
    setY(from);
    CTweenUtil::to(this, SlideTime, {{"y", to}});
}

} // namespace legacy
