/*
 * Keeps at most one scheduled call at a time and cancels it on stop, restart or destruction.
 */
#include "platform/clock/Timer.h"

#include "platform/clock/Clock.h"

namespace platform {

void Timer::start(qint64 milliseconds, std::function<void()> function) {
    arm(milliseconds, false, std::move(function));
}

void Timer::repeat(qint64 milliseconds, std::function<void()> function) {
    arm(milliseconds, true, std::move(function));
}

void Timer::stop() {
    if (running())
        Clock::cancel(std::exchange(m_id, 0));
}

void Timer::arm(qint64 milliseconds, bool repeating, std::function<void()> function) {
    stop();
    // The destructor cancels the call, so `this` is still there when it comes.
    m_id = Clock::schedule(milliseconds, [this, milliseconds, repeating, function = std::move(function)] {
        // Holds the owner, so the function cannot destroy it halfway through.
        const auto owner = m_owner.lock();
        m_id = 0;
        // Armed again before the function runs, so that the function can stop the repetition.
        if (repeating)
            arm(milliseconds, true, function);
        function();
    });
}

} // namespace platform
