/*
 * Records one drag on two axes and turns the recent finger movement into a weighted velocity.
 * Moves store only the newest point, and a frame listener makes one velocity per frame from the
 * distance covered since the previous sample. Reading a velocity uses up that history. Finishing
 * stores the last velocities and then lets go of the object, after which velocity() answers from
 * the stored numbers.
 */
#include "baselib/touch/TouchSlideAux.h"

#include "baselib/core/TicksAux.h"
#include "platform/clock/Clock.h"
#include "platform/display/Touch.h"

#include <array>

namespace baselib {
namespace {

constexpr double LatestWeight = 2.33;
constexpr std::array VELOCITY_WEIGHTS{2.0, 1.66, 1.33, 1.0};

} // namespace

void TouchSlideAux::Axis::begin(double point, double value) {
    start = latest = sampled = point;
    startValue = value;
    // Starts at 0, not NaN, because the first sample moves this number into the history, where NaN
    // would spoil the average.
    frameVelocity = 0;
}

void TouchSlideAux::Axis::sample(qint64 elapsed) {
    earlierVelocities.insert(earlierVelocities.begin(), frameVelocity);
    // Keeps one entry per weight at most, so the index in takeWeightedVelocity() stays in range.
    if (earlierVelocities.size() > VELOCITY_WEIGHTS.size())
        earlierVelocities.pop_back();
    frameVelocity = (latest - sampled) / static_cast<double>(elapsed);
    sampled = latest;
}

// Divides by the weights actually used, so a short history is not pulled towards 0. With 3 now and
// {1, 0} before, the result is (6.99 + 2 + 0) / (2.33 + 2 + 1.66), about 1.5. A second read before
// the next sample gives 3.
double TouchSlideAux::Axis::takeWeightedVelocity() {
    double sum = frameVelocity * LatestWeight;
    double weight = LatestWeight;
    for (std::size_t index = 0; index < earlierVelocities.size(); ++index) {
        sum += earlierVelocities[index] * VELOCITY_WEIGHTS[index];
        weight += VELOCITY_WEIGHTS[index];
    }
    earlierVelocities.clear();
    return sum / weight;
}

// The factor 1000 turns seconds into milliseconds. Base 100 at speed 0.5 for 0.2 s gives 200, or 0
// when the direction is -1. Without sampling the speed is NaN and the base comes back.
double TouchSlideAux::Axis::project(double base, double speed, double duration, double percentage) const {
    return std::isnan(speed) ? base : base + direction * speed * duration * 1000 * percentage;
}

TouchSlideAux::TouchSlideAux(bool hzRightIsPositive, bool vtDownIsPositive)
    : m_horizontal{hzRightIsPositive ? 1.0 : -1.0}, m_vertical{vtDownIsPositive ? 1.0 : -1.0} {}

void TouchSlideAux::reset() {
    endDrag();
    // Only the direction survives; the points and velocities become NaN again.
    m_horizontal = {m_horizontal.direction};
    m_vertical = {m_vertical.direction};
}

void TouchSlideAux::begin(const platform::Touch& touch, const Object* o, double vy, double hx, int tid) {
    beginEx(touch.global.x(), touch.global.y(), o, vy, hx, nullptr, tid);
}

void TouchSlideAux::move(const platform::Touch& touch) {
    moveEx(touch.global.x(), touch.global.y());
}

void TouchSlideAux::done(const platform::Touch& touch) {
    doneEx(touch.global.x(), touch.global.y());
}

void TouchSlideAux::beginEx(double xTouch, double yTouch, const Object* o, double vy, double hx,
                            const platform::Stage* stage, int tid) {
    // Also removes the frame listener of an unfinished drag before another is added.
    reset();
    m_touchO = o;
    m_touchID = tid;
    m_horizontal.begin(xTouch, hx);
    m_vertical.begin(yTouch, vy);
    m_sampling = stage != nullptr;
    if (m_sampling)
        platform::Clock::frames().addEventListener(platform::Event::EnterFrame, this, &TouchSlideAux::sample);
}

void TouchSlideAux::moveEx(double xTouch, double yTouch) {
    if (!touchO())
        return;
    m_horizontal.latest = xTouch;
    m_vertical.latest = yTouch;
}

void TouchSlideAux::doneEx(double, double) {
    // Must come before endDrag(): without the object, velocity() no longer computes anything.
    m_horizontal.velocity = xVelocity();
    m_vertical.velocity = yVelocity();
    endDrag();
}

double TouchSlideAux::vyWithVelocity(double duration, double percentage) {
    return m_vertical.project(vy(), yVelocity(), duration, percentage);
}

double TouchSlideAux::hxWithVelocity(double duration, double percentage) {
    return m_horizontal.project(hx(), xVelocity(), duration, percentage);
}

double TouchSlideAux::vyWithVelocitywithqoz(double szvy, double duration, double percentage) {
    return vyWithVelocitywithqozcustomer(szvy, yVelocity(), duration, percentage);
}

double TouchSlideAux::vyWithVelocitywithqozcustomer(double szvy, double szyVelocity, double duration,
                                                    double percentage) const {
    // With szvy 50 and vy() -20 the projection starts from -50.
    return m_vertical.project(szvy * vy() < 0 ? -szvy : szvy, szyVelocity, duration, percentage);
}

double TouchSlideAux::velocity(Axis& axis) {
    if (!touchO())
        return axis.velocity;
    if (!m_sampling)
        return NaN;
    return axis.velocity = axis.takeWeightedVelocity();
}

// The first sample divides by the clock reading itself, so the jump that starts a drag hardly counts.
void TouchSlideAux::sample() {
    const qint64 now = TicksAux::sysTicks();
    const qint64 elapsed = TicksAux::sysTicksElapsed(m_sampleTicks, now);
    // Avoids dividing by 0; the sampled point stays, so the movement counts next time.
    if (elapsed == 0)
        return;
    m_horizontal.sample(elapsed);
    m_vertical.sample(elapsed);
    m_sampleTicks = now;
}

void TouchSlideAux::endDrag() {
    if (std::exchange(m_sampling, false))
        platform::Clock::frames().removeEventListenersOf(this);
    m_touchO = {};
    m_touchID = -1;
    m_sampleTicks = 0;
}

} // namespace baselib
