// The screen base under the finger: drag, fling and pull-down.

#include "toolkit/screens/CMControl7.h"

#include "baselib/touch/TouchSlideAux.h"
#include "baselib/tween/CTweenUtil.h"
#include "baselib/values/Numbers.h"
#include "platform/clock/Clock.h"
#include "platform/display/Stage.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/scrolling/CLock.h"
#include "toolkit/scrolling/CTopMovie1.h"
#include "toolkit/scrolling/CTopSP.h"

#include <cmath>

namespace toolkit {

using baselib::CTweenUtil;
using platform::Clock;
using platform::Touch;
using platform::TouchPhase;
using shell::CQGlobal;

namespace {

// The scroll value may pass either end by this much, so the pull trigger at -100 can be reached
// before the clamp at -150.
constexpr double Overscroll = 150;

// A fling goes as far as the finger would have gone in this many milliseconds.
constexpr double FlingReach = 200;
constexpr double FlingSeconds = 1.5;
constexpr double RollBackSeconds = 1;
constexpr int DragHoldTime = 1000;

// Below this speed the last frame counts as nearly at rest, and flingTarget() picks its velocity
// by the drag's duration and length instead.
constexpr double SlowVelocity = 0.5;
constexpr double ShortTravel = 250;
constexpr qint64 QuickDragFrom = 10;
constexpr qint64 QuickDragUntil = 200;
constexpr double QuickDragFactor = 0.8;

constexpr double PullTrigger = -100;
constexpr double PullFollowsFrom = 90;
constexpr int PullAnimationTime = 700;

} // namespace

// One finger drives the gesture: a touch with another id is dropped while m_finger is set, and
// every touch is dropped during a pull-down. A move without a recorded finger starts afresh, as
// when the finger stays down through a pull-down, whose end forgets it.
void CMControl7::onTouch(platform::TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch || m_pulling || (m_finger && m_finger->id != touch->id))
        return;

    if (touch->phase == TouchPhase::Ended)
        endTouch(touch->global);
    else if (touch->phase == TouchPhase::Began || (touch->phase == TouchPhase::Moved && !m_finger))
        beginTouch(*touch);
    else if (touch->phase == TouchPhase::Moved)
        m_state == DragState::Dragging ? followFinger(touch->global) : beginDrag(*touch);
}

void CMControl7::beginTouch(const Touch& touch) {
    if (!_vertScrollBar || _container->height() < 0)
        return;
    // This also disarms the delayed release in setSBarPos(), which acts only on Released. The
    // dragging flag of a caught fling stays set until endTouch(), so isInsideDrag() still sees a
    // drag during this touch.
    m_state = DragState::Idle;
    cleanVertScrollBarAnimateTween();
    m_finger = Finger{touch.id, touch.global};
}

void CMControl7::beginDrag(const Touch& touch) {
    const QPointF origin = m_finger->origin;
    // Only vertical travel counts, and it must exceed the threshold; a sideways movement leaves
    // the state Idle.
    if (std::abs(touch.global.y() - origin.y()) <= sVertDragThreshold)
        return;
    if (m_TopSP)
        m_TopSP->setmode(true);
    m_dragStart = Clock::now();
    // The drag is anchored where the finger landed, not where it passed the threshold.
    _dragAux->beginEx(origin.x(), origin.y(), this, sbarVertPosition(), 0, stage());
    setMDraging(true);
    // The state changes even if a sideways list holds the lock. followFinger() then moves nothing
    // and endTouch() starts no fling.
    m_state = DragState::Dragging;
    if (CLock::instance().checkLock())
        CLock::instance().setLock(false, true);
}

void CMControl7::followFinger(const QPointF& point) {
    if (!CLock::instance().checkVLock())
        return;
    _dragAux->moveEx(point.x(), point.y());
    const double value = _dragAux->vy();
    // With a top limit, negative values are dropped here, so such a screen never reaches the
    // pull-down below.
    if (bToplimit && value < 0)
        return;
    moveSbarPos(value);
    // The test uses the unclamped value: -120 shows as -120 and -400 as -150, and both start the
    // pull-down.
    if (value < PullTrigger)
        pullDown();
}

void CMControl7::endTouch(const QPointF& point) {
    // Read first, because both branches overwrite the state and the lock is given up only after a
    // drag.
    const bool dragged = m_state == DragState::Dragging;
    if (dragged && CLock::instance().checkVLock()) {
        // Released keeps the dragging flag set while the content glides; the delayed call in
        // setSBarPos() clears it.
        m_state = DragState::Released;
        _dragAux->moveEx(point.x(), point.y());
        setSBarPos(flingTarget(point.y() - m_finger->origin.y()), true, FlingSeconds);
    } else {
        endDrag();
    }
    if (dragged)
        CLock::instance().clearLock(false, false);
    // This comes last, since the fling above still needs the finger's origin and the velocity held
    // by _dragAux.
    forgetTouch();
}

// Turns the finger's speed into a scroll position. Moving down is positive and lowers the
// position: at position 400 with a screenoffset of 1, a velocity of -2 gives 400 + 2 * 200 = 800.
// The result is not limited here; setSBarPos() does that.
double CMControl7::flingTarget(double travel) {
    const double position = -_container->y();
    const double screenoffset = platform::Stage::current().stageHeight() / CQGlobal::UI_HEIGHT;
    const qint64 duration = Clock::now() - m_dragStart;

    // Reading the velocity consumes its samples, so the second reading is that of the last frame alone.
    double velocity = _dragAux->yVelocity();
    const double lastFrame = _dragAux->yVelocity();
    // If the last frame was slow, a drag of 11 to 199 ms uses its average speed: -120 in 100 ms
    // gives -1.2 * 0.8 = -0.96. Otherwise a travel under 250 keeps the slow last frame, and a
    // longer one keeps the first reading. The lower time bound also rules out a division by zero.
    if (std::abs(lastFrame) < SlowVelocity) {
        if (duration > QuickDragFrom && duration < QuickDragUntil)
            velocity = travel / duration * QuickDragFactor;
        else if (std::abs(travel) < ShortTravel)
            velocity = lastFrame;
    }
    // A velocity that is not a number leaves the content where it is.
    return std::isnan(velocity) ? position : position - velocity * screenoffset * FlingReach;
}

// A maximum of 1000 allows -150 to 1150; without a scroll bar the range is -150 to 150.
double CMControl7::withinOverscroll(double value) const {
    const double maximum = _vertScrollBar ? _vertScrollBar->maximum() : 0;
    return std::max(-Overscroll, std::min(value, maximum + Overscroll));
}

void CMControl7::moveSbarPos(double value) {
    sbarMovePosition(SBAR_TYPE_VERT, withinOverscroll(value));
}

void CMControl7::setSBarPos(double value, bool roback, double duration) {
    // A screen with a top limit shows no negative value, so a glide there would stop short of the top.
    const double target = bToplimit ? std::max(0.0, value) : value;
    sbarSetPosition(SBAR_TYPE_VERT, withinOverscroll(target), duration, false,
                    roback ? RollBackSeconds : NoValue);
    if (!roback)
        return;
    const auto release = [this] {
        // A touch that began in the meantime has changed the state, and this late call must not
        // end its drag.
        if (m_state == DragState::Released)
            endDrag();
    };
    CTweenUtil::callLater(this, release, baselib::toInt(DragHoldTime + duration));
}

void CMControl7::endDrag() {
    setMDraging(false);
    m_state = DragState::Idle;
    if (m_TopSP)
        m_TopSP->setmode(false);
}

void CMControl7::forgetTouch() {
    m_finger.reset();
    hidePullAnimation();
    _dragAux->reset();
}

// Also for a screen that is left in mid-gesture, which would otherwise keep the lock for good.
void CMControl7::cancelGesture() {
    // Only a running pull-down has a tween to remove here. The method also serves as the last step
    // of a pull-down that ran to its end.
    if (std::exchange(m_pulling, false))
        CTweenUtil::removeTween(_vertScrollBar.get(), false);
    // The lock is still held only while Dragging, which includes a pull-down. After a release
    // endTouch() has already given it up, and another gesture may own it by now.
    if (m_state == DragState::Dragging)
        CLock::instance().clearLock(false, false);
    endDrag();
    forgetTouch();
}

// Purely visual: the content bounces above the animation and returns. Touches are ignored meanwhile.
void CMControl7::pullDown() {
    m_pulling = true;
    m_loading->setVisible(true);
    m_loading->play();
    addChild(m_loading);
    placePullAnimation();
    tweenPull(-Overscroll, 300, 0, &CMControl7::doTopMovie);
}

void CMControl7::doTopMovie() {
    tweenPull(PullTrigger, 300, 100, &CMControl7::returnFromPull);
}

void CMControl7::returnFromPull() {
    tweenPull(0, 200, 800, &CMControl7::cancelGesture);
    // At 700 ms the animation disappears, shortly before the content starts its way back at 800
    // ms.
    CTweenUtil::callLater(this, &CMControl7::hidePullAnimation, PullAnimationTime);
}

void CMControl7::tweenPull(double value, int milliseconds, int delay, void (CMControl7::*next)()) {
    CTweenUtil::to(_vertScrollBar.get(), milliseconds, {{"value", value}},
                   {.delay = delay,
                    .onUpdate = platform::guard(this, &CMControl7::placePullAnimation),
                    .onComplete = platform::guard(this, next)});
}

void CMControl7::placePullAnimation() {
    // The animation stays put until the content is 90 down, then moves with it: a container y of
    // 150 adds 60, one of 100 adds 10.
    m_loading->setY(m_loadyingy + CQGlobal::SYSTEM_BAR + std::max(0.0, _container->y() - PullFollowsFrom));
}

void CMControl7::hidePullAnimation() {
    // forgetTouch() comes here after every touch, also when there is no animation.
    if (!m_loading)
        return;
    m_loading->setVisible(false);
    m_loading->stop();
}

} // namespace toolkit
