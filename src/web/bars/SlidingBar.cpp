/*
 * Slides a bar up from the bottom edge by tweening its y, while hiding takes effect at once. Both
 * ways first remove a running slide, which would otherwise go on moving the bar.
 */
#include "web/bars/SlidingBar.h"

#include "baselib/tween/CTweenUtil.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/placement/CPosUtil.h"

namespace web {

using baselib::CTweenUtil;
using toolkit::CPosUtil;

namespace {

constexpr int SlideTime = 200;

} // namespace

SlidingBar::SlidingBar(double height) : m_height(height) {
    setVisible(false);
}

void SlidingBar::doshow() {
    CTweenUtil::removeTween(this, false);
    // The bar must already have a parent.
    parent()->addChild(platform::sharedFrom(this));
    setVisible(true);

    const double bottom = CPosUtil::visibleHeight();
    setY(bottom);
    // With a bottom of 1000, a height of 101 and a scalex of 1.5, the bar stops at 848, truncated
    // from 848.5.
    CTweenUtil::to(this, SlideTime, {{"y", std::trunc(bottom - m_height * CPosUtil::scalex)}});
}

void SlidingBar::dohide() {
    CTweenUtil::removeTween(this, false);
    setVisible(false);
}

void SlidingBar::addRectangle(const QRectF& place, quint32 color) {
    CPosUtil::setPos(add<platform::Quad>(1, 1, color), place.x(), place.y(), place.width(), place.height());
}

void SlidingBar::addGround() {
    constexpr double Width = shell::CQGlobal::UI_WIDTH;
    addRectangle({0, 0, Width, m_height + 2}, 0xEEEEEF);
    addRectangle({0, 0, Width, 2}, 0xE1E1E1);
}

} // namespace web
