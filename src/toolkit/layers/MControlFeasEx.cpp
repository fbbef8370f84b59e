/*
 * Runs a control's moves as a chain of tweens headed by _tweenMove, with the goal of the chain
 * kept beside it in m_move. moveTo and moveCustom work on the head, while moveNext and moveNextTo
 * hang further steps on the tail. The completion handler sits on the last step; it applies the
 * final visibility, takes the chain apart and raises OBJ_MOVED. The head is reused by later moves,
 * so a tween returned to a caller may afterwards serve another move.
 */
#include "toolkit/layers/MControlFeasEx.h"

#include "baselib/log/LogsAux.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/layers/MyTween.h"

#include <cmath>

namespace toolkit {

using platform::AnimationClock;

namespace {

constexpr double ShortestMove = 0.01;

double valueOr(double value, double fallback) {
    return std::isnan(value) ? fallback : value;
}

// The comparison is false for NaN too, so 0, -1 and NaN all become 0.01.
double moveTime(double duration) {
    return duration > 0 ? duration : ShortestMove;
}

} // namespace

MControlFeasEx::MControlFeasEx(const QString& name, bool childrenClickable, bool clickable)
    : _hitableChildren(childrenClickable), _hitable(clickable) {
    setName(name);
}

void MControlFeasEx::clean() {
    moveClear();
    _tweenMove.reset();
    // Whoever listens for these two events must register again after a clean.
    removeEventListeners(platform::Event::Resize);
    removeEventListeners(MyEventTypes::OBJ_MOVED);
}

void MControlFeasEx::dispose() {
    // The parent may be the last owner.
    const auto alive = platform::sharedFrom(this);
    clean();
    removeFromParent();
    removeChildren(true);
    Control::dispose();
    _disposed = true;
}

std::shared_ptr<MyTween> MControlFeasEx::moveTo(double duration, double toX, double toY, double toAlpha,
                                                bool toVisible, const QString& transition, bool force) {
    // Resolved before moveClear, because a missing alpha is taken from the running move's target,
    // which moveClear forgets.
    const Move move = resolveMove(toX, toY, toAlpha, toVisible);
    // The running move ends here even if the result is null, and it ends without moveComplete, so
    // no OBJ_MOVED is raised for it.
    moveClear();
    if (!force && x() == move.x && y() == move.y && alpha() == move.alpha && visible() == toVisible)
        return nullptr;

    restartMove(moveTime(duration), transition);
    if (x() != move.x)
        _tweenMove->animate("x", move.x);
    if (y() != move.y)
        _tweenMove->animate("y", move.y);
    if (alpha() != move.alpha)
        _tweenMove->fadeTo(move.alpha);
    beginMove(move);

    // The values are set at once, but the tween of 0.01 seconds still runs, so moveComplete and
    // its event follow later as for a longer move.
    if (!(duration > 0)) {
        setPosition(move.x, move.y);
        setAlpha(move.alpha);
        setVisible(toVisible);
    }
    return _tweenMove;
}

std::shared_ptr<MyTween> MControlFeasEx::moveCustom(double duration, bool reset, bool toVisible,
                                                    const QString& transition, bool hiding) {
    // The head has left the clock while later steps remain, so the chain is past its first step.
    // Properties added to the head would no longer be played, and a new move is started instead.
    const bool pastFirstStep =
        _tweenMove && _tweenMove->nextTween && !AnimationClock::shared().contains(_tweenMove);
    if (reset || !_tweenMove || !m_move.moving || pastFirstStep) {
        moveClear();
        restartMove(duration >= 0 ? duration : ShortestMove, transition);
    }
    // This replaces the old targets even when the running move goes on. They are NaN until the
    // caller fills them in through the setMoveTgt methods.
    beginMove({.moving = true, .hiding = !toVisible || hiding, .visible = toVisible});
    return _tweenMove;
}

std::shared_ptr<MyTween> MControlFeasEx::moveNext(double duration, double delay, bool toVisible,
                                                  const QString& transition) {
    delay = delay > 0 ? delay : 0;
    // moveClear keeps the tween but blanks its target, so this catches a cleared chain as well as
    // one never begun. The step then becomes the first of a new chain.
    if (!_tweenMove || _tweenMove->target() != this) {
        const auto first = moveCustom(duration, true, toVisible, transition);
        first->setDelay(delay);
        return first;
    }
    if (!AnimationClock::shared().contains(_tweenMove)) {
        baselib::LogsAux::newMsg("MControlFeasEx", "moveNext",
                                 "Warning ! tween header not in juggler ! moveNext failed !");
        return nullptr;
    }

    platform::Tween* last = _tweenMove.get();
    while (last->nextTween)
        last = last->nextTween.get();
    const auto step = std::make_shared<MyTween>(this, moveTime(duration), transition);
    step->setDelay(delay);
    step->onComplete = platform::guard(this, &MControlFeasEx::moveComplete);
    // The handler passes to the new tail. If the old one kept it, the chain would be cleared
    // before this step could run.
    last->onComplete = nullptr;
    last->nextTween = step;
    // One visibility holds for the whole chain, so the step added last decides it.
    m_move.visible = toVisible;
    return step;
}

std::shared_ptr<MyTween> MControlFeasEx::moveNextTo(double duration, double delay, double toX, double toY,
                                                    double toAlpha, bool toVisible,
                                                    const QString& transition) {
    const auto step = moveNext(duration, delay, toVisible, transition);
    if (!step)
        return nullptr;
    const Move move = resolveMove(toX, toY, toAlpha, toVisible);
    // Unlike moveTo, a step animates position and alpha even where they equal the present values,
    // since earlier steps may have changed them by the time it starts.
    step->moveTo(move.x, move.y);
    step->fadeTo(move.alpha);
    m_move.x = move.x;
    m_move.y = move.y;
    m_move.alpha = move.alpha;
    return step;
}

void MControlFeasEx::moveClear() {
    // Later steps are unlinked, but the blanked head stays in _tweenMove for restartMove to use
    // again.
    MyTween::CLEAN(_tweenMove);
    m_move = {};
}

void MControlFeasEx::moveComplete() {
    // The order matters: moveClear resets the stored visibility to false, so it is read first. The
    // event comes last, so a listener can start a new move without having it cleared here.
    setVisible(m_move.visible);
    moveClear();
    dispatchEventWith(MyEventTypes::OBJ_MOVED);
}

void MControlFeasEx::setMoveTgtX(double x) {
    m_move.x = valueOr(m_move.x, x);
}
void MControlFeasEx::setMoveTgtY(double y) {
    m_move.y = valueOr(m_move.y, y);
}
void MControlFeasEx::setMoveTgtAlpha(double alpha) {
    m_move.alpha = valueOr(m_move.alpha, alpha);
}

double MControlFeasEx::moveTgtXX() const {
    return valueOr(m_move.x, x());
}
double MControlFeasEx::moveTgtYY() const {
    return valueOr(m_move.y, y());
}
double MControlFeasEx::moveTgtAlphaEx() const {
    return valueOr(m_move.alpha, alpha());
}

void MControlFeasEx::setMoveTgtVisible(bool visible) {
    if (m_move.moving)
        m_move.visible = visible;
}

platform::DisplayObject* MControlFeasEx::hitTest(const QPointF& point) {
    if (!acceptsTouchAt(point))
        return nullptr;
    // Straight to the children: the kit's quick hit area does not apply here.
    if (auto* child = _hitableChildren ? Container::hitTest(point) : nullptr)
        return child;
    // When no child is hit and the control is not clickable, the result is null even inside its
    // rectangle.
    return _hitable && platform::containsPoint(localBounds(), point) ? this : nullptr;
}

MControlFeasEx::Move MControlFeasEx::resolveMove(double toX, double toY, double toAlpha,
                                                 bool toVisible) const {
    // Written as a negation so that NaN counts as missing, just like a negative alpha.
    if (!(toAlpha >= 0))
        toAlpha = m_move.moving ? moveTgtAlphaEx() : alpha();
    // A missing coordinate means the present position, even during a move. With x now at 20 on its
    // way to 100, a NaN toX gives 20. Fading to 0 counts as hiding even if the control stays
    // visible.
    return {.moving = true,
            .hiding = !toVisible || toAlpha <= 0,
            .visible = toVisible,
            .x = valueOr(toX, x()),
            .y = valueOr(toY, y()),
            .alpha = toAlpha};
}

void MControlFeasEx::restartMove(double seconds, const QString& transition) {
    if (_tweenMove)
        _tweenMove->reset(this, seconds, transition);
    else
        _tweenMove = std::make_shared<MyTween>(this, seconds, transition);
    // Set for a new and a reused tween alike, since moveClear blanks the tween and moveNext may
    // have taken its handler away.
    _tweenMove->onComplete = platform::guard(this, &MControlFeasEx::moveComplete);
}

void MControlFeasEx::beginMove(const Move& move) {
    m_move = move;
    // A control that ends visible is shown from the start. One that ends invisible keeps its
    // present state until moveComplete, so that a fade-out can be seen.
    if (move.visible)
        setVisible(true);
    AnimationClock::shared().add(_tweenMove);
}

} // namespace toolkit
