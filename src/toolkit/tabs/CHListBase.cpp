/*
 * Slides a row of tabs as one block and marks the tapped one. HorizontalStrip feeds it the touch:
 * considerDrag() claims the lock, dragBy() moves the container, and onTouchEnded() snaps or glides
 * it through slideTo(). All limits come from scrollRange().
 */
#include "toolkit/tabs/CHListBase.h"

#include "baselib/tween/CTweenUtil.h"
#include "baselib/values/Numbers.h"
#include "toolkit/scrolling/CLock.h"

namespace toolkit::tabs {

using baselib::CTweenUtil;

namespace {

constexpr double DragThreshold = 60;
constexpr double EndMargin = 20;
constexpr int SnapTime = 300;
constexpr double GlideDistance = 20;

} // namespace

CHListBase::CHListBase(int w, int h, int backColor, int gap)
    : HorizontalStrip(w, h, backColor, gap), m_width(w) {}

double CHListBase::scrollRange() const {
    // Ten tabs with a gap of 199 in a width of 700 give 1990 - 700 - 20 = 1270. Tabs that fit give
    // 0.
    return std::max(0.0, static_cast<double>(m_aupstate.size()) * m_gap - m_width - EndMargin);
}

void CHListBase::onClick(platform::TouchEvent& event) {
    const int index = tappedIndex(event, m_aupstate);
    if (index < 0)
        return;
    // The lists may differ in length, so the loop stops at the shorter one.
    for (size_t i = 0; i < std::min(m_aupstate.size(), m_adownstate.size()); ++i) {
        m_aupstate[i]->setVisible(true);
        m_adownstate[i]->setVisible(static_cast<int>(i) == index);
    }
    m_nindex = index;
    announceSelection();
}

void CHListBase::slideTo(double x, qint64 milliseconds) {
    // An earlier slide would otherwise compete with the new one for x.
    CTweenUtil::removeTween(m_contain.get(), false);
    CTweenUtil::to(m_contain.get(), baselib::toInt(milliseconds), {{"x", x}});
}

void CHListBase::onTouchBegan() {
    CTweenUtil::removeTween(m_contain.get(), false);
}

// Even while another gesture owns the touch, this is no longer a tap.
void CHListBase::considerDrag(double distance) {
    if (distance <= DragThreshold)
        return;
    _Move = true;
    // If the lock is taken, _Move is set all the same, but followFinger() does not call dragBy().
    if (CLock::instance().checkLock())
        CLock::instance().setLock(true);
}

void CHListBase::dragBy(double delta) {
    // A range of 1270 allows -1390 to 120.
    m_contain->setX(std::clamp<double>(m_contain->x() + delta, -scrollRange() - Overshoot, Overshoot));
}

void CHListBase::onTouchEnded(double, qint64 milliseconds) {
    const double x = m_contain->x();
    // Content beyond an end returns to it. In between, a real drag glides 20 further in its last
    // direction, over twice the touch's duration: 150 ms gives 300 ms.
    if (x < -scrollRange())
        slideTo(-scrollRange(), SnapTime);
    else if (x >= 1)
        slideTo(0, SnapTime);
    else if (_Move && x > -scrollRange() && CLock::instance().checkHLock())
        slideTo(x + (m_direction ? GlideDistance : -GlideDistance), milliseconds * 2);
}

} // namespace toolkit::tabs
