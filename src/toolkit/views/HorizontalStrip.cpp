/*
 * Follows one touch from landing to lifting and leaves the decisions to the subclass. Moves go
 * through followFinger(), which asks considerDrag() until that sets _Move, and then passes each
 * step to dragBy() as long as the horizontal lock is held. _Move and the lock therefore belong
 * together and are both reset when the touch ends.
 */
#include "toolkit/views/HorizontalStrip.h"

#include "platform/clock/Clock.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/CLock.h"
#include "toolkit/scrolling/Taps.h"

#include <cmath>

namespace toolkit {

using platform::Clock;
using platform::TouchEvent;
using platform::TouchPhase;

HorizontalStrip::HorizontalStrip(int w, int h, int backColor, int gap) : m_gap(gap) {
    if (backColor != NoBackground) {
        // The background is a 1 by 1 quad that setPos() brings to size.
        m_quad = add<platform::Quad>(1, 1, backColor);
        CPosUtil::setPos(m_quad, 0, 0, w, h);
    }
    m_contain = add<platform::Container>();
    addEventListener(TouchEvent::Type, this, &HorizontalStrip::onStripTouch);
}

// A strip that is disposed under the finger never hears the touch end, and would keep the lock.
void HorizontalStrip::dispose() {
    if (std::exchange(_Move, false))
        CLock::instance().clearLock(false);
    UScreen::dispose();
}

void HorizontalStrip::announceSelection() {
    dispatchEventWith(MyEventTypes::SELECTED_CHANGED, true, m_nindex);
}

bool HorizontalStrip::isTapOn(const TouchEvent& event, const DisplayObject* entry) {
    return isTap(event, entry);
}

void HorizontalStrip::onStripTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(this);
    if (!touch)
        return;
    const double fingerX = touch->global.x();
    if (touch->phase == TouchPhase::Began) {
        _benginX = _oldX = fingerX;
        m_pretime = Clock::now();
        onTouchBegan();
    } else if (touch->phase == TouchPhase::Moved) {
        followFinger(fingerX);
    } else if (touch->phase == TouchPhase::Ended) {
        // The subclass still reads _Move and the lock here, so both are reset only afterwards.
        onTouchEnded(std::abs(fingerX - _benginX), Clock::now() - m_pretime);
        _Move = false;
        // Only the horizontal flag is cleared; a vertical drag of the surrounding screen keeps its
        // lock.
        CLock::instance().clearLock(false);
    }
}

// The first step covers the whole travel so far, so the content never lags behind by the threshold.
void HorizontalStrip::followFinger(double fingerX) {
    const double delta = fingerX - _oldX;
    if (!_Move)
        considerDrag(std::abs(delta));
    // Until this passes, _oldX stays put and delta grows: with a threshold of 60, moves to 30 and
    // 70 give no step and then one of 70.
    if (!_Move || !CLock::instance().checkHLock())
        return;
    _oldX = fingerX;
    m_direction = delta >= 0;
    dragBy(delta);
}

} // namespace toolkit
