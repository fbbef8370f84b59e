/*
 * Accumulates running time: a reading adds the ticks since the last one and moves the mark to now,
 * so no span counts twice. The countdown is the set amount less that total.
 */
#include "baselib/core/TicksAux.h"

#include "platform/clock/Clock.h"

namespace baselib {

qint64 TicksAux::sysTimeStamp() {
    return platform::Clock::wallTime().toMSecsSinceEpoch();
}

qint64 TicksAux::sysTicks() {
    return platform::Clock::now();
}

qint64 TicksAux::sysTicksElapsed(std::optional<qint64> lastTicks, std::optional<qint64> currTicks) {
    return std::max<qint64>(currTicks.value_or(sysTicks()) - lastTicks.value_or(0), 0);
}

void TicksAux::reset(qint64 elpased, bool stop) {
    m_ticks = sysTicks();
    m_ticksElapsed = elpased;
    m_stopped = stop;
}

void TicksAux::stop() {
    // Must come before the flag is set, or the time since the last reading would not be added.
    elapsedEx();
    m_stopped = true;
}

void TicksAux::restart(bool jump) {
    // Without `jump` the old mark stays, so the next reading also counts the time spent stopped.
    if (std::exchange(m_stopped, false) && jump)
        m_ticks = sysTicks();
}

void TicksAux::doContinue(bool keepon) {
    if (keepon)
        restart();
    else
        stop();
}

qint64 TicksAux::elapsedEx() {
    if (running()) {
        const qint64 now = sysTicks();
        m_ticksElapsed += sysTicksElapsed(std::exchange(m_ticks, now), now);
    }
    return m_ticksElapsed;
}

void TicksAux::consume(qint64 ticks) {
    // Consuming 50 of 30 leaves 0; the excess is not carried over.
    m_ticksElapsed = std::max<qint64>(m_ticksElapsed - ticks, 0);
}

TicksAux& TicksAux::coderSetTicks(qint64 ticks) {
    m_coderTicks = ticks;
    start();
    return *this;
}

qint64 TicksAux::coderRemainTicks() {
    return std::max<qint64>(m_coderTicks - elapsedEx(), 0);
}

} // namespace baselib
