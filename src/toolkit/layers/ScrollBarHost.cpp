/*
 * Puts a content container and up to two scroll bars into a control and animates the bars. Each
 * bar has a record in m_bars with its factory, policy, fade tween and motion tween. Setting a
 * position shows the bar and replaces its motion; when neither bar has a tween left to run,
 * sbarTweenComplete fades out those with the automatic policy. Making a bar only raises
 * invalidation flags, and draw() then sorts and lays out. Call sbarEnable first: without a bar the
 * other sbar calls do nothing, and sbarGetPosition gives 0.
 */
#include "toolkit/layers/ScrollBarHost.h"

#include "baselib/log/LogsAux.h"
#include "toolkit/layers/MyTween.h"
#include "toolkit/window/CScrollBar.h"

#include <cmath>

namespace toolkit {

using platform::AnimationClock;
using platform::ScrollBar;

namespace {

constexpr double FadeTime = 0.3;
constexpr double FadeOutDelay = 1;
// Measured in the bar's own value units. A shorter way takes NegligibleTime instead of the
// duration asked for.
constexpr double NegligibleDistance = 2;
constexpr double NegligibleTime = 0.01;
constexpr double ShortestOvershootTime = 0.18;

std::shared_ptr<ScrollBar> makeDefaultBar(const char* operation, ScrollBar::Direction direction) {
    baselib::LogsAux::newMsg("MControl", operation, "use default scroll bar factory !");
    return std::make_shared<ScrollBar>(direction);
}

// The tween is not on a clock yet, so the caller can still add a delay, a handler or a next step.
std::shared_ptr<MyTween> easeTo(ScrollBar& bar, const char* property, double value, double seconds) {
    auto tween = std::make_shared<MyTween>(&bar, seconds, "easeOut");
    tween->animate(property, value);
    return tween;
}

} // namespace

ScrollBarHost::ScrollBarHost(const QString& name, bool childrenClickable, bool clickable)
    : MControlFeasEx(name, childrenClickable, clickable),
      _container(add<MControlFeasEx>(name.isEmpty() ? name : name + "_container", true, true)) {
    setVertScrollBarFactory(defaultVertScrollBarFactory);
    setHorzScrollBarFactory(defaultHorzScrollBarFactory);
}

ScrollBarHost::ScrollBarPtr ScrollBarHost::defaultVertScrollBarFactory() {
    return makeDefaultBar("defaultVertScrollBarFactory", ScrollBar::Direction::Vertical);
}

ScrollBarHost::ScrollBarPtr ScrollBarHost::defaultHorzScrollBarFactory() {
    return makeDefaultBar("defaultHorzScrollBarFactory", ScrollBar::Direction::Horizontal);
}

void ScrollBarHost::setVertScrollBarFactory(ScrollBarFactory factory) {
    m_bars[SBAR_TYPE_VERT].factory = std::move(factory);
}

void ScrollBarHost::setHorzScrollBarFactory(ScrollBarFactory factory) {
    m_bars[SBAR_TYPE_HORZ].factory = std::move(factory);
}

void ScrollBarHost::initialize() {
    MControlFeasEx::initialize();
    // With both flags raised, the first draw sorts the children and lays out everything.
    invalidate(FlagSize);
    invalidate(INVALIDATION_FLAG_MYBACKGROUND);
}

void ScrollBarHost::clean() {
    // Scrolling after a clean needs sbarEnable again to make new bars.
    disposeHorzScrollBar();
    disposeVertScrollBar();
    MControlFeasEx::clean();
}

void ScrollBarHost::dispose() {
    const auto alive = platform::sharedFrom(this);
    // The base calls the virtual clean(), which still needs the bars and their records, so m_bars
    // is emptied only afterwards. The null container then makes sbarEnable refuse.
    MControlFeasEx::dispose();
    _container.reset();
    m_bars = {};
}

void ScrollBarHost::reZorderChildren() {
    if (!disposed())
        sortChildren([this](const DisplayObject& child) { return getChildLayoutZorder(child); });
}

void ScrollBarHost::draw() {
    if (disposed())
        return;
    const bool background = isInvalid(INVALIDATION_FLAG_MYBACKGROUND);
    const bool bars = isInvalid(INVALIDATION_FLAG_MYSCROLLBARS_VISIBLE);
    const bool size = isInvalid(FlagSize);

    if (background)
        reZorderChildren();
    // A bar that is always on is faded in here, without waiting for a scroll.
    for (const int type : {SBAR_TYPE_VERT, SBAR_TYPE_HORZ}) {
        if (bars && m_bars[type].policy == SBAR_POLICY_ON)
            sbarSetVisible(type, true);
    }
    if (size || background) {
        layoutBackground();
        layoutContainer();
    }
    if (size || bars)
        layoutScrollBars();
}

void ScrollBarHost::layoutContainer() {
    _container->setPosition(0, contentTop());
    _container->setSize(std::max(0.0, width()), std::max(0.0, height() - contentTop()));
}

void ScrollBarHost::layoutScrollBars() {
    if (_vertScrollBar) {
        // The first validate brings the bar's own width up to date before it is used for placing;
        // the second applies the new height at once.
        _vertScrollBar->validate();
        _vertScrollBar->setPosition(width() - _vertScrollBar->width(), contentTop());
        _vertScrollBar->setHeight(std::max(0.0, height() - contentTop()));
        _vertScrollBar->validate();
    }
    if (_horzScrollBar) {
        _horzScrollBar->validate();
        _horzScrollBar->setPosition(0, height() - _horzScrollBar->height());
        // The horizontal bar stops where the vertical one begins: a host 300 wide with a vertical
        // bar of 10 leaves it 290.
        _horzScrollBar->setWidth(width() - (_vertScrollBar ? _vertScrollBar->width() : 0));
        _horzScrollBar->validate();
    }
}

void ScrollBarHost::onDragTitle(const QString&, double dx, double dy, const QRectF& rcRaw) {
    // The offsets count from rcRaw and not from the present position, so repeated calls do not add
    // up.
    setPosition(rcRaw.x() + dx, rcRaw.y() + dy);
}

bool ScrollBarHost::sbarEnable(int type, bool enable, int policy) {
    if (!_container) {
        baselib::LogsAux::newMsg("MControl", "sbarEnable", "Warning ! need initialize first !");
        return false;
    }
    if (type != SBAR_TYPE_VERT && type != SBAR_TYPE_HORZ)
        return false;

    // Worked out before the bar is made or dropped, as both change what bar() gives. Enabling an
    // existing bar again with the same policy invalidates nothing.
    const bool changes = !enable || !bar(type) || m_bars[type].policy != policy;
    if (!enable)
        type == SBAR_TYPE_VERT ? disposeVertScrollBar() : disposeHorzScrollBar();
    else if (!bar(type))
        makeBar(type);
    m_bars[type].policy = policy;
    if (changes)
        invalidate(INVALIDATION_FLAG_MYSCROLLBARS_VISIBLE);
    return true;
}

void ScrollBarHost::sbarSetRange(int type, double minimum, double maximum) {
    const auto target = bar(type);
    if (auto* own = dynamic_cast<CScrollBar*>(target.get())) {
        own->setRange(minimum, maximum);
    } else if (target) {
        target->setMinimum(minimum);
        target->setMaximum(maximum);
    }
}

void ScrollBarHost::sbarSetStepValue(int type, double step) {
    if (const auto target = bar(type))
        target->setStep(step);
}

void ScrollBarHost::sbarSetPageValue(int type, double page) {
    if (const auto target = bar(type))
        target->setPage(page);
}

double ScrollBarHost::sbarGetPosition(int type) const {
    const auto target = bar(type);
    return target ? target->value() : 0;
}

// Moves in up to two tweens: one to the value, then one back to the nearer limit if the value lies
// outside and durRollBack is not NaN. Without a positive duration the value is set at once, and at
// most the way back is animated.
void ScrollBarHost::sbarSetPosition(int type, double value, double duration, bool autoFix, double durRollBack,
                                    bool trgEvt) {
    const auto target = bar(type);
    if (!target)
        return;
    value = prepareMotion(type, value, trgEvt);

    const double lower = target->minimum();
    double upper = target->maximum();
    if (const auto* own = dynamic_cast<CScrollBar*>(target.get())) {
        upper = own->maximumValue();
    } else if (autoFix) {
        const double range = upper - lower;
        // Skipped when the page fills the whole range, which also keeps the divisor above zero.
        // With limits 0 and 1000 and a page of 200, a value of 400 becomes 500.
        if (target->page() < range)
            value = (value - lower) / (range - target->page()) * range;
        upper = std::max(lower, upper - target->page());
    }

    std::shared_ptr<MyTween> rollBack;
    // With limits 0 and 800, a value of 860 and a durRollBack of 0.2, the second tween eases to
    // 800 in 0.2 seconds.
    if ((value < lower || value > upper) && !std::isnan(durRollBack))
        rollBack = easeTo(*target, "value", value < lower ? lower : upper, durRollBack);

    auto first = rollBack;
    if (duration > 0) {
        // A way of less than 2 units takes 0.01 seconds. A move past the upper limit takes half
        // its time but at least 0.18 seconds: 0.5 becomes 0.25, and 0.2 becomes 0.18.
        if (std::abs(value - target->value()) < NegligibleDistance)
            duration = NegligibleTime;
        else if (value < 0 || value > upper)
            duration = std::max(ShortestOvershootTime, duration / 2);
        first = easeTo(*target, "value", value, duration);
        first->nextTween = rollBack;
    } else {
        target->setValue(value);
    }
    if (!first)
        return;

    (rollBack ? rollBack : first)->onComplete = platform::guard(this, &ScrollBarHost::sbarTweenComplete);
    // Keeping the first tween is enough, because stopMotion reaches the way back through
    // nextTween.
    m_bars[type].motion = first;
    AnimationClock::shared().add(first);
}

// Jumps to the value with change events on, and without the limit check or the way back of
// sbarSetPosition.
void ScrollBarHost::sbarMovePosition(int type, double value) {
    if (const auto target = bar(type))
        target->setValue(prepareMotion(type, value, true));
}

// Shows the bar, stops its tween and gives the value to go to.
double ScrollBarHost::prepareMotion(int type, double value, bool changeEvents) {
    // Done before the value changes, so it already governs this change. The setting stays on the
    // bar until the next call.
    if (auto* own = dynamic_cast<CScrollBar*>(bar(type).get()))
        own->setValueChangedEventEnabled(changeEvents);
    sbarSetVisible(type, true);
    stopMotion(type);
    if (!std::isnan(value))
        return value;
    baselib::LogsAux::newMsg("MControl", "sbarSetPosition", "Warning ! value is NaN !");
    return 0;
}

void ScrollBarHost::sbarSetVisible(int type, bool show) {
    const auto target = bar(type);
    const Fade fade = show ? Fade::Showing : Fade::Hiding;
    // A fade already going the same way, or finished, is left alone, so constant scrolling does
    // not restart it. The null test comes first and keeps an unknown type from indexing m_bars.
    if (!target || m_bars[type].fade == fade)
        return;
    stopFade(type);

    const auto tween = easeTo(*target, "alpha", show ? 1 : 0, FadeTime);
    // Hiding waits one second. A scroll within that time replaces this tween, so the bar does not
    // flicker.
    tween->setDelay(show ? 0 : FadeOutDelay);
    tween->onComplete = platform::guard(this, &ScrollBarHost::sbarTweenComplete);
    // Must follow stopFade, which sets the state to Unknown.
    m_bars[type].fade = fade;
    m_bars[type].fadeTween = tween;
    AnimationClock::shared().add(tween);
}

// The bars fade out together, once neither has anything left to do.
void ScrollBarHost::sbarTweenComplete() {
    for (const BarState& state : m_bars) {
        // IS_DONE is true for null, so a bar that is missing or at rest does not hold back the
        // other.
        if (!MyTween::IS_DONE(state.fadeTween) || !MyTween::IS_DONE(state.motion))
            return;
    }
    for (const int type : {SBAR_TYPE_VERT, SBAR_TYPE_HORZ}) {
        if (m_bars[type].fade == Fade::Showing && m_bars[type].policy == SBAR_POLICY_AUTO)
            sbarSetVisible(type, false);
    }
}

// Null stands for an unknown type as well as for a bar not made, so callers need only one test.
ScrollBarHost::ScrollBarPtr ScrollBarHost::bar(int type) const {
    if (type == SBAR_TYPE_VERT)
        return _vertScrollBar;
    return type == SBAR_TYPE_HORZ ? _horzScrollBar : nullptr;
}

void ScrollBarHost::makeBar(int type) {
    const bool vertical = type == SBAR_TYPE_VERT;
    const auto fallback = vertical ? defaultVertScrollBarFactory : defaultHorzScrollBarFactory;
    // A caller may have set an empty factory; the default then steps in.
    const auto made = m_bars[type].factory ? m_bars[type].factory() : fallback();
    (vertical ? _vertScrollBar : _horzScrollBar) = made;
    // The bar takes no touches itself, and it starts transparent so that sbarSetVisible can fade
    // it in.
    made->setTouchable(false);
    made->setAlpha(0);
    made->addEventListener(platform::Event::Change, this,
                           vertical ? &ScrollBarHost::onVertScrollChanged
                                    : &ScrollBarHost::onHorzScrollChanged);
    addChild(made);
    // The new bar was added without regard to its rank; this flag makes the next draw sort it into
    // place.
    invalidate(INVALIDATION_FLAG_MYBACKGROUND);
}

void ScrollBarHost::disposeBar(int type) {
    // The tweens work on the bar through a plain pointer, so they must be off the clock before it
    // is discarded.
    stopFade(type);
    stopMotion(type);
    discard(type == SBAR_TYPE_VERT ? _vertScrollBar : _horzScrollBar);
}

void ScrollBarHost::stopFade(int type) {
    // The field is emptied before the chain is taken apart, so the record no longer refers to a
    // tween being blanked.
    MyTween::CLEAN(std::exchange(m_bars[type].fadeTween, nullptr));
    m_bars[type].fade = Fade::Unknown;
}

void ScrollBarHost::stopMotion(int type) {
    MyTween::CLEAN(std::exchange(m_bars[type].motion, nullptr));
}

} // namespace toolkit
