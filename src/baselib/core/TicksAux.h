#pragma once

// The millisecond clocks, and a stopwatch with an optional countdown. It starts stopped.

#include <QtGlobal>

#include <optional>

namespace baselib {

class TicksAux {
public:
    // Since 1970, and on the runtime's clock.
    static qint64 sysTimeStamp();
    static qint64 sysTicks();

    // Never negative. Without a first reading it counts from 0, without a second one up to now.
    static qint64 sysTicksElapsed(std::optional<qint64> lastTicks, std::optional<qint64> currTicks = {});

    TicksAux() { dispose(); }
    void dispose() { reset(0, true); }

    bool running() const { return !m_stopped; }
    void reset(qint64 elpased = 0, bool stop = false);
    void start(qint64 elpased = 0) { reset(elpased); }
    void stop();

    // Without `jump`, the time spent stopped counts.
    void restart(bool jump = true);
    void doContinue(bool keepon);

    // Brought up to date, and as of the last update.
    qint64 elapsedEx();
    qint64 elapsed() const { return m_ticksElapsed; }
    void consume(qint64 ticks);

    // Starts a countdown.
    TicksAux& coderSetTicks(qint64 ticks);
    bool coderOver() { return elapsedEx() > m_coderTicks; }
    qint64 coderRemainTicks();

private:
    bool m_stopped = true;
    qint64 m_ticks = 0;
    qint64 m_ticksElapsed = 0;
    qint64 m_coderTicks = 0;
};

} // namespace baselib
