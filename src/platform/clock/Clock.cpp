/*
 * Keeps the time, the frame event and the delayed calls. Calls sit in a map ordered by due time
 * and then by id, and a single wake timer sleeps until the first of them. Frames come from a timer
 * of their own. Once the clock is taken over, time stands still between steps, and step walks from
 * one due time to the next before it runs a frame.
 */
#include "platform/clock/Clock.h"

#include "platform/core/Trace.h"

#include <QElapsedTimer>
#include <QTimer>

#include <limits>
#include <map>

namespace platform {
namespace {

// Callers take a reading of 0 to mean "never".
constexpr qint64 Origin = 10000;
// Caps a sleep at an hour, which also keeps the wait within the timer's int; waking early only
// leads to another sleep.
constexpr qint64 LongestSleep = 3600000;

struct State {
    using Slot = std::pair<qint64, quint64>;

    State() { elapsed.start(); }

    QElapsedTimer elapsed;
    std::optional<qint64> manualTime;
    // Wall time minus clock time at the takeover, added back to give the wall time of a clock
    // moved by hand.
    qint64 manualWallOffset = 0;
    qint64 lastFrame = 0;

    // The id in the key keeps calls with the same due time apart and in the order they were
    // scheduled.
    std::map<Slot, std::function<void()>> calls;
    // Finds the due time for an id, without which cancel could not build the key.
    std::map<quint64, qint64> dueById;
    quint64 lastId = 0;

    std::unique_ptr<QTimer> frameTimer;
    std::unique_ptr<QTimer> wakeTimer;
    EventDispatcher frames;
    std::function<void(qint64)> afterFrameEvent;
};

// Never destroyed: timers inside static objects cancel themselves at exit.
State& state() {
    static auto& instance = *new State;
    return instance;
}

void armWakeTimer() {
    auto& clock = state();
    if (!clock.wakeTimer)
        return;
    const qint64 wait = clock.calls.empty() ? LongestSleep : clock.calls.begin()->first.first - Clock::now();
    // With time standing still, a future call could not fall due by waiting; step will reach it.
    // Calls already due still fire through the timer.
    if (clock.manualTime && wait > 0)
        clock.wakeTimer->stop();
    else
        clock.wakeTimer->start(static_cast<int>(std::clamp<qint64>(wait, 0, LongestSleep)));
}

// Calls that these calls schedule wait for another turn, whatever their delay.
void fireDueCalls() {
    auto& clock = state();
    // If the time is 500 and the last id 7, a call scheduled from here with no delay gets {500,
    // 8}, which lies beyond {500, 7} and stays for later.
    const State::Slot last{Clock::now(), clock.lastId};
    while (!clock.calls.empty() && clock.calls.begin()->first <= last) {
        // Taken out before it runs, so the function may schedule or cancel calls without
        // disturbing the loop.
        const auto call = clock.calls.extract(clock.calls.begin());
        clock.dueById.erase(call.key().second);
        runHandler(call.mapped());
    }
    armWakeTimer();
}

void runFrame() {
    auto& clock = state();
    const qint64 now = Clock::now();
    // The stored time moves on before the handlers run, so their own duration counts towards the
    // next frame.
    const qint64 elapsed = now - std::exchange(clock.lastFrame, now);
    clock.frames.dispatchEventWith(Event::EnterFrame, false, elapsed);
    if (clock.afterFrameEvent)
        clock.afterFrameEvent(elapsed);
}

} // namespace

qint64 Clock::now() {
    return state().manualTime ? *state().manualTime : Origin + state().elapsed.elapsed();
}

QDateTime Clock::wallTime() {
    return state().manualTime ? QDateTime::fromMSecsSinceEpoch(now() + state().manualWallOffset)
                              : QDateTime::currentDateTime();
}

EventDispatcher& Clock::frames() {
    return state().frames;
}

void Clock::after(qint64 milliseconds, const Object* owner, std::function<void()> function) {
    schedule(milliseconds, guard(owner, std::move(function)));
}

void Clock::later(const Object* owner, std::function<void()> function) {
    after(0, owner, std::move(function));
}

void Clock::later(std::function<void()> function) {
    schedule(0, std::move(function));
}

void Clock::takeOver() {
    auto& clock = state();
    // Must come before manualTime is set, while both readings still follow real time.
    clock.manualWallOffset = wallTime().toMSecsSinceEpoch() - now();
    clock.manualTime = clock.lastFrame = now();
    if (clock.frameTimer)
        clock.frameTimer->stop();
}

void Clock::step(qint64 milliseconds) {
    auto& clock = state();
    Q_ASSERT(clock.manualTime);
    const qint64 end = now() + milliseconds;
    fireDueCalls();
    while (now() < end) {
        // Skips calls due right now, which were scheduled by those just fired. From 500, a step of
        // 16 with a call due at 510 stops at 510, fires it, and goes on to 516.
        const auto next = clock.calls.upper_bound({now(), std::numeric_limits<quint64>::max()});
        clock.manualTime = next == clock.calls.end() ? end : std::min(end, next->first.first);
        fireDueCalls();
    }
    runFrame();
}

void Clock::start(std::function<void(qint64)> afterFrameEvent) {
    auto& clock = state();
    clock.afterFrameEvent = std::move(afterFrameEvent);
    clock.lastFrame = now();

    clock.wakeTimer = std::make_unique<QTimer>();
    clock.wakeTimer->setSingleShot(true);
    clock.wakeTimer->setTimerType(Qt::PreciseTimer);
    clock.wakeTimer->callOnTimeout(fireDueCalls);
    // Calls scheduled before the start could not arm a timer, so they are picked up here.
    armWakeTimer();

    clock.frameTimer = std::make_unique<QTimer>();
    clock.frameTimer->setTimerType(Qt::PreciseTimer);
    clock.frameTimer->callOnTimeout(runFrame);
    if (!clock.manualTime)
        clock.frameTimer->start(FrameInterval);
}

void Clock::shutDown() {
    auto& clock = state();
    clock.frameTimer.reset();
    clock.wakeTimer.reset();
    clock.afterFrameEvent = nullptr;
    // Cleared before the calls themselves, so a cancel made during their destruction finds no id
    // and does nothing.
    clock.dueById.clear();

    // What the calls hold may cancel other calls as it goes.
    const auto dropped = std::exchange(clock.calls, {});
}

quint64 Clock::schedule(qint64 delay, std::function<void()> function) {
    auto& clock = state();
    const qint64 due = now() + std::max<qint64>(delay, 0);
    // Ids start at 1, which leaves 0 free for Timer to mean that nothing is scheduled.
    const quint64 id = ++clock.lastId;
    clock.calls.emplace(State::Slot{due, id}, std::move(function));
    clock.dueById.emplace(id, due);
    // A later call cannot shorten the sleep, so the timer is set again only when the new one comes
    // first.
    if (clock.calls.begin()->first.second == id)
        armWakeTimer();
    return id;
}

void Clock::cancel(quint64 id) {
    // An id that has fired or was cancelled is no longer listed, so cancelling it again has no
    // effect.
    if (const auto due = state().dueById.extract(id))
        state().calls.extract({due.mapped(), id});
}

} // namespace platform
