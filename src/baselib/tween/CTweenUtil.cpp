/*
 * Moves properties of objects over time. The first use of effects() creates the run list, which
 * listens to the tick and passes each interval to update(). From there step() guards against lost
 * targets and nested runs, and advance() counts the time, writes the values, calls the callbacks
 * and finally completes the tween. Callbacks may add, remove or end tweens, so the code relies on
 * two flags: m_listed mirrors the presence on the run list, and m_ended keeps a finished tween
 * from being stepped again.
 */
#include "baselib/tween/CTweenUtil.h"

#include "baselib/core/CTick.h"
#include "baselib/core/Handler.h"
#include "baselib/tween/CColorUtil.h"
#include "baselib/tween/TweenKeys.h"
#include "baselib/values/CMathUtil.h"
#include "platform/core/Trace.h"

#include <QRectF>
#include <QScopedValueRollback>

namespace baselib {
namespace {

using platform::Object;
using platform::runHandler;
using HeldValue = std::shared_ptr<const QVariant>;

// The run list, with its hook on the tick.
class RunList : public Object {
public:
    RunList() { CTick::instance().addEventListener(CTickEvent::TICK, this, &RunList::onTick); }

    std::vector<TweenPtr> tweens;

private:
    void onTick(CTickEvent& tick) {
        if (CTweenUtil::enable)
            CTweenUtil::update(tick.interval);
    }
};

std::vector<TweenPtr>& effects() {
    return CSingleton::getInstanceOrCreate<RunList>().tweens;
}

QVariant resolved(const QVariant& value) {
    // For a variant of another type this is a null pointer, and the value itself is used.
    const HeldValue held = value.value<HeldValue>();
    return held ? *held : value;
}

} // namespace

TweenPtr CTweenUtil::to(Object* target, int duration, const QVariantMap& values, TweenOptions options) {
    const TweenPtr tween = test(target, duration, values, std::move(options));
    if (target)
        tween->enlist();
    return tween;
}

TweenPtr CTweenUtil::from(Object* target, int duration, const QVariantMap& values, TweenOptions options) {
    options.invert = true;
    return to(target, duration, values, std::move(options));
}

TweenPtr CTweenUtil::test(Object* target, int duration, const QVariantMap& values, TweenOptions options) {
    return std::make_shared<CTweenUtil>(target, duration, values, std::move(options));
}

QVariant CTweenUtil::held(std::shared_ptr<const QVariant> value) {
    return QVariant::fromValue(std::move(value));
}

void CTweenUtil::callLater(const Object* owner, std::function<void()> handler, int duration) {
    const auto call = Handler<void()>(std::move(handler), {}, owner).toFunction();
    // The null target makes the constructor return early. A real one must follow, because step()
    // drops a tween without a living target.
    const TweenPtr tween = test(nullptr, duration, {}, {.onComplete = call});

    // As its own target, the call is out of reach of removeTween(owner).
    tween->m_target = tween.get();
    tween->enlist();
}

void CTweenUtil::update(int interval) {
    // Callbacks add and remove tweens; a new one first moves in the next run.
    const std::vector<TweenPtr> visited = effects();
    for (auto tween = visited.rbegin(); tween != visited.rend(); ++tween) {
        // An earlier callback in this run may have taken the tween off the list, while the copy
        // still holds it.
        if ((*tween)->m_listed)
            runHandler([&] { (*tween)->step(interval); });
    }
}

std::vector<TweenPtr> CTweenUtil::getTween(const Object* target) {
    std::vector<TweenPtr> found;
    for (const TweenPtr& tween : effects()) {
        if (target && tween->m_target.is(target))
            found.push_back(tween);
    }
    return found;
}

void CTweenUtil::pauseTween(const Object* target, bool submitEffect) {
    for (const TweenPtr& tween : getTween(target))
        tween->paused = true;
    if (submitEffect)
        update();
}

// Time does not count during a pause, so the tween goes on from the same point.
void CTweenUtil::continueTween(const Object* target) {
    for (const TweenPtr& tween : getTween(target))
        tween->paused = false;
}

void CTweenUtil::removeTween(const Object* target, bool submitEffect) {
    // getTween() returns a separate vector, so takeOff() can erase from the run list during the
    // loop.
    for (const TweenPtr& tween : getTween(target)) {
        if (submitEffect)
            tween->m_duration = 0;
        else
            tween->takeOff();
    }
    // With a duration of 0, a tween that is past its delay and not paused takes the end branch of
    // advance() in this run.
    if (submitEffect)
        update();
}

void CTweenUtil::removeAllTween(bool submitEffect) {
    if (submitEffect) {
        for (const TweenPtr& tween : effects())
            tween->m_duration = 0;
        update();
    } else {
        // The list is emptied at once, so takeOff() is not needed. The cleared flag makes a run in
        // progress skip these tweens in its copy.
        for (const TweenPtr& tween : std::exchange(effects(), {}))
            tween->m_listed = false;
    }
}

// Time starts at minus the delay. With a delay of 300, ticks that add up to 304 leave 4 ms already
// played.
CTweenUtil::CTweenUtil(Object* target, int duration, const QVariantMap& values, TweenOptions given)
    : options(std::move(given)), m_target(target), m_duration(duration),
      m_currentTime(-static_cast<qint64>(options.delay)) {
    if (!target)
        return;
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        const QVariant start = tweenkeys::read(*target, entry.key());
        const bool relative = enabledRelativeValue && entry->typeId() == QMetaType::QString;
        // The text "20" with a present value of 100 ends at 120, even when startAt replaces the
        // start value below.
        toValues[entry.key()] = relative ? start.toDouble() + parseNumber(entry->toString()) : *entry;
        fromValues[entry.key()] = options.startAt.value(entry.key(), start);
    }
    listen(CTweenEvent::TWEEN_START, options.onStartHandler);
    listen(CTweenEvent::TWEEN_UPDATE, options.onUpdateHandler);
    listen(CTweenEvent::TWEEN_END, options.onCompleteHandler);
}

void CTweenUtil::step(int interval) {
    // A callback may cause another run. That run may end this tween, but must not call the callback forever.
    if (m_ended || (m_stepping && m_currentTime < m_duration))
        return;
    // Both are held until the step is over, since a callback may release the tween or its target.
    const auto self = weak_from_this().lock();
    const auto target = m_target.lock();
    if (!target)
        return takeOff();
    const QScopedValueRollback stepping(m_stepping, true);
    advance(*target, interval);
}

QVariant CTweenUtil::calculateValue(double t, const QString& key) const {
    const QVariant start = fromValues.value(key);
    // Resolved at each call, so a held destination can move while the tween plays.
    const QVariant end = resolved(toValues.value(key));
    const Ease curve = options.ease ? options.ease : CLinear::easeOut;
    const auto ease = [&](double from, double to) { return curve(t, from, to - from, m_duration); };

    if (start.typeId() == QMetaType::QPointF) {
        const QPointF from = start.toPointF(), to = end.toPointF();
        return QPointF(ease(from.x(), to.x()), ease(from.y(), to.y()));
    }
    if (start.typeId() == QMetaType::QRectF) {
        const QRectF from = start.toRectF(), to = end.toRectF();
        return QRectF(ease(from.x(), to.x()), ease(from.y(), to.y()), ease(from.width(), to.width()),
                      ease(from.height(), to.height()));
    }
    if (start.typeId() == QMetaType::QVariantList) {
        QVariantList list = start.toList();
        const QVariantList to = end.toList();
        // Entries missing from the end list keep their start value, and surplus ones are ignored.
        for (qsizetype index = 0; index < list.size(); ++index)
            list[index] = ease(list[index].toDouble(), to.value(index, list[index]).toDouble());
        return list;
    }
    // A colour is a plain number here, so only the key tells it apart. Easing it whole would carry
    // between channels; channel by channel, 0xFF0000 to 0x0000FF is 0x7F007F halfway along a
    // linear curve.
    if (tweenkeys::isColor(key)) {
        const auto level = [&](quint32 channel) {
            const double eased = ease(CColorUtil::getChannel(start.toUInt(), channel),
                                      CColorUtil::getChannel(end.toUInt(), channel));
            // Curves that overshoot, such as CElastic, can leave the range that RGB() needs.
            return wrapToUint32(CMathUtil::limitIn(eased, 0, 255));
        };
        return CColorUtil::RGB(level(CColorUtil::RED), level(CColorUtil::GREEN), level(CColorUtil::BLUE));
    }
    return ease(start.toDouble(), end.toDouble());
}

void CTweenUtil::remove(bool submitEffect) {
    if (!m_listed)
        return;
    // takeOff() may drop the last other reference, and step() still needs the tween.
    const auto self = shared_from_this();
    takeOff();
    if (submitEffect)
        step();
}

void CTweenUtil::listen(const char* type, const std::function<void()>& listener) {
    if (listener)
        addEventListener(type, this, [listener] { listener(); });
}

void CTweenUtil::enlist() {
    m_listed = true;
    effects().push_back(platform::sharedFrom(this));
}

void CTweenUtil::takeOff() {
    if (std::exchange(m_listed, false))
        std::erase(effects(), platform::sharedFrom(this));
}

void CTweenUtil::advance(Object& target, int interval) {
    // Comes before the pause and delay checks, so an inverted tween shows its given values from
    // its first run, and only once.
    if (options.invert && std::exchange(options.renderOnStart, false))
        writeAll(target, toValues);
    if (paused)
        return;
    m_currentTime += interval;
    if (m_currentTime < 0)
        return;
    if (!std::exchange(m_started, true)) {
        runHandler(options.onStart);
        raise(CTweenEvent::TWEEN_START);
        // A start callback may have caused a nested run that ended this tween.
        if (m_ended)
            return;
    }

    // The local copy matters: if a nested run ends the tween during the writes or callbacks below,
    // `ends` stays false here and complete() is not called twice. Setting m_ended before the last
    // writes keeps nested runs out.
    const bool ends = m_currentTime >= m_duration;
    m_ended = ends;
    runHandler([&] {
        if (ends)
            writeAll(target, options.invert ? fromValues : toValues);
        else
            writePresentValues(target);
    });
    reportUpdate();
    if (ends)
        complete(target);
}

void CTweenUtil::writeAll(Object& target, const QVariantMap& values) const {
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        tweenkeys::write(target, entry.key(), resolved(*entry));
}

void CTweenUtil::writePresentValues(Object& target) const {
    // An inverted tween runs its curve backwards: at 50 of 200 ms the time is 150.
    const auto time = static_cast<double>(options.invert ? m_duration - m_currentTime : m_currentTime);
    for (auto entry = toValues.begin(); entry != toValues.end() && !m_ended; ++entry)
        tweenkeys::write(target, entry.key(), calculateValue(time, entry.key()));
}

void CTweenUtil::reportUpdate() {
    if (updateWithCurrentTime && options.onUpdateWithTime) {
        // A step that lands on 208 of 200 ms reports 1.04.
        const double fraction = m_duration > 0 ? static_cast<double>(m_currentTime) / m_duration : 1;
        runHandler([&] { options.onUpdateWithTime(fraction); });
    } else {
        runHandler(options.onUpdate);
    }
    raise(CTweenEvent::TWEEN_UPDATE);
}

void CTweenUtil::complete(Object& target) {
    for (const QString& key : toValues.keys())
        tweenkeys::finish(target, key);
    // Taken out before the call, so it runs at most once and its captures are freed afterwards.
    runHandler(std::exchange(options.onComplete, nullptr));
    takeOff();
    // The tween is off the list by now, so listeners see active() as false.
    raise(CTweenEvent::TWEEN_END);
}

void CTweenUtil::raise(const char* type) {
    CTweenEvent event(type);
    dispatchEvent(event);
}

} // namespace baselib
