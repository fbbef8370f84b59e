/*
 * Moves numeric properties of a target from their current values to end values over time. A clock
 * calls advanceTime, which waits out the delay, reads the start values, applies the easing and at
 * the end hands over to the next tween. The target is held weakly, and a tween whose target has
 * gone counts as finished. Callbacks may reset the tween, which the generation counter detects.
 */
#include "platform/clock/Tween.h"

#include "platform/core/Property.h"

#include <algorithm>

namespace platform {
namespace {

// Keeps the total time above zero, since the progress is divided by it.
constexpr double ShortestTime = 0.0001;
constexpr double Overshoot = 1.70158;

double linear(double t) {
    return t;
}

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    // Dips below zero first: at t = 0.5 it gives about -0.088, so the value backs away before it
    // moves forward.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

template <Tween::Easing In>
double mirrored(double t) {
    // Plays the curve backwards: cubic gives 0.125 at t = 0.5, and its mirror 0.875.
    return 1 - In(1 - t);
}

template <Tween::Easing In>
double bothWays(double t) {
    // Each half takes half the time and half the distance; with cubic, t = 0.25 gives 0.0625 and t
    // = 0.75 gives 0.9375.
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

} // namespace

Tween::Tween(Object* target, double seconds, const QString& transition) {
    reset(target, seconds, transition);
}

std::shared_ptr<Tween> Tween::run(Object* target, double seconds, const Targets& targets,
                                  const QString& transition) {
    auto tween = std::make_shared<Tween>(target, seconds, transition);
    for (const auto& [property, value] : targets)
        tween->animate(property, value);
    AnimationClock::shared().add(tween);
    return tween;
}

Tween::Easing Tween::easing(const QString& transition) {
    static constexpr std::pair<const char*, Easing> Named[] = {
        {"linear", linear},
        {"easeIn", cubic},
        {"easeOut", mirrored<cubic>},
        {"easeInOut", bothWays<cubic>},
        {"easeInBack", back},
        {"easeOutBack", mirrored<back>},
        {"easeInOutBack", bothWays<back>},
    };
    for (const auto& [name, function] : Named)
        if (transition == QLatin1String(name))
            return function;
    throw Error("Unknown transition " + transition);
}

void Tween::reset(Object* target, double seconds, const QString& transition) {
    m_target = target;
    m_easing = easing(transition);
    m_tracks.clear();
    m_totalTime = seconds > ShortestTime ? seconds : ShortestTime;
    m_delay = m_elapsed = 0;
    m_started = m_complete = false;
    onStart = onUpdate = onComplete = nullptr;
    nextTween = nullptr;
    // Tells an advanceTime call still on the stack that its tracks and callbacks are gone.
    ++m_generation;
}

void Tween::animate(const QString& name, double endValue) {
    const auto target = m_target.lock();
    if (!target)
        return;
    const Property* property = target->properties().find(name);
    if (!property)
        throw Error("Property " + name + " cannot be tweened");
    // A second target for the same property replaces the first, so two tracks do not fight over
    // it.
    std::erase_if(m_tracks, [&](const Track& track) { return track.property == property; });
    // NaN marks a start value not yet read. It is read at the first moving step, after the delay
    // and onStart, so changes made until then count.
    m_tracks.push_back({property, qQNaN(), endValue});
}

void Tween::moveTo(double x, double y) {
    animate("x", x);
    animate("y", y);
}

void Tween::fadeTo(double alpha) {
    animate("alpha", alpha);
}

void Tween::setDelay(double seconds) {
    m_delay = seconds > 0 ? seconds : 0;
}

bool Tween::finished() const {
    return m_complete || m_target.expired();
}

void Tween::advanceTime(double seconds) {
    const auto target = m_target.lock();
    if (!target || !m_easing || m_complete)
        return;
    m_elapsed += seconds;
    if (m_elapsed <= m_delay)
        return;

    // Any setter or callback below may reset this tween; the rest of the step then belongs to its old life.
    const unsigned generation = m_generation;
    if (!std::exchange(m_started, true))
        runHandler(std::function(onStart));

    // With a delay of 1 and a total of 2 seconds, an elapsed time of 2 gives a ratio of 0.5.
    const double ratio = std::min(1.0, (m_elapsed - m_delay) / m_totalTime);
    const double progress = m_easing && ratio < 1 ? m_easing(ratio) : 1;
    for (std::size_t index = 0; generation == m_generation && index < m_tracks.size(); ++index) {
        Track& track = m_tracks[index];
        if (qIsNaN(track.start))
            track.start = track.property->get(*target).toDouble();
        // The last step sets the end value itself, so no rounding error remains.
        track.property->set(*target,
                            ratio < 1 ? track.start + (track.end - track.start) * progress : track.end);
    }
    if (generation == m_generation)
        runHandler(std::function(onUpdate));
    if (generation != m_generation || ratio < 1)
        return;

    m_complete = true;
    // Copied, and run only after the tween has left its clock, so the callback may reset it and
    // add it again.
    const auto callback = onComplete;
    if (auto* clock = m_clock) {
        // Accepts null when no tween follows. One that does follow starts moving at the clock's
        // next step.
        clock->add(nextTween);
        clock->remove(this);
    }
    runHandler(callback);
}

} // namespace platform
