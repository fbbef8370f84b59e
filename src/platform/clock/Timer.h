#pragma once

// A timer that can be stopped, meant to be a member: it ends with its owner. For a call that is never
// cancelled, Clock::after is enough.

#include "platform/core/Object.h"

namespace platform {

class Timer {
public:
    explicit Timer(const Object* owner) : m_owner(owner) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    // Both replace whatever the timer was waiting for.
    void start(qint64 milliseconds, std::function<void()> function);
    void repeat(qint64 milliseconds, std::function<void()> function);

    void stop();
    bool running() const { return m_id != 0; }

private:
    void arm(qint64 milliseconds, bool repeating, std::function<void()> function);

    WeakObject m_owner;
    quint64 m_id = 0;
};

} // namespace platform
