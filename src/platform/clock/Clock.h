#pragma once

// The one time source: the millisecond clock, the frame event and delayed calls. All of them go on while
// drawing is stopped. Tests take the clock over and move it by hand.

#include "platform/core/EventDispatcher.h"

#include <QDateTime>

namespace platform {

class Clock {
public:
    static constexpr int FrameRate = 60;
    static constexpr int FrameInterval = 16;

    // Monotonic milliseconds; they do not start at 0.
    static qint64 now();

    // The local date and time; it moves along when a test moves the clock.
    static QDateTime wallTime();

    // Raises Event::EnterFrame once per frame; the data is the milliseconds since the last one.
    static EventDispatcher& frames();

    // Calls `function` after a delay, unless `owner` has gone by then. A delay of 0 means a later turn.
    static void after(qint64 milliseconds, const Object* owner, std::function<void()> function);
    static void later(const Object* owner, std::function<void()> function);

    // For work that has no owner to outlive.
    static void later(std::function<void()> function);

    // From now on time passes, and frames come, only through step().
    static void takeOver();

    // Moves the time on, fires the timers that fall due on the way and runs one frame.
    static void step(qint64 milliseconds = FrameInterval);

private:
    friend class Runtime;
    friend class Timer;

    static void start(std::function<void(qint64)> afterFrameEvent);
    static void shutDown();
    static quint64 schedule(qint64 delay, std::function<void()> function);
    static void cancel(quint64 id);
};

} // namespace platform
