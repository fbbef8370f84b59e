/*
 * Checks the frame listeners, delayed calls, repeating timers and tweens that run on the test's
 * stepped time. The work is tied to an owner or a target, and the tests end that owner or target
 * midway to see that nothing more is called. They also pin down the order of calls and the values
 * of a tween at known moments.
 */
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/clock/Tween.h"
#include "platform/core/Trace.h"
#include "platform/display/Quad.h"
#include "support/StageTest.h"

namespace platform {
namespace {

class ClockTest : public support::StageTest, public Object {};

// Signs itself up in four ways, each owned by itself, so dropping the last pointer has to end them
// all.
struct Counter : Object {
    explicit Counter(int& calls) : calls(calls) {
        Clock::frames().addEventListener(Event::EnterFrame, this, &Counter::count);
        Clock::frames().addEventListener(Event::EnterFrame, this, &Counter::count);
        Clock::after(100, this, [this] { count(); });
        timer.repeat(100, [this] { count(); });
    }
    void count() { ++calls; }

    int& calls;
    Timer timer{this};
};

TEST_F(ClockTest, WorkEndsWithItsOwner) {
    int calls = 0;
    auto counter = std::make_shared<Counter>(calls);
    frame();
    EXPECT_EQ(calls, 1) << "A listener that is added twice hears once";
    counter = nullptr;
    advance(500);
    EXPECT_EQ(calls, 1);
}

TEST_F(ClockTest, CallsComeInOrderAndOutliveAThrowingOne) {
    QString order;
    expectTrace("broken");
    Clock::after(10, this, [&] { order += 'c'; });
    Clock::after(5, this, [] { throw Error("broken"); });
    // A call made with later never runs in place: 'a' is added before the nested 'b', and 'c'
    // follows at 10 ms although it was registered first.
    Clock::later(this, [&] {
        Clock::later(this, [&] { order += 'b'; });
        order += 'a';
    });
    EXPECT_EQ(order, "");
    advance(10);
    EXPECT_EQ(order, "abc");
}

TEST_F(ClockTest, TweensChainAndRestWithTheDisplay) {
    const auto box = stage().add<Quad>(10, 10);
    const auto first = Tween::run(box.get(), 1, {{"x", 180}}, "easeOut");
    first->nextTween = std::make_shared<Tween>(box.get(), 1);
    first->nextTween->animate("y", 100);
    first->onComplete = [&] { EXPECT_TRUE(first->isComplete()); };
    // Set after the tween was made, so it runs from 100 to 180. Halfway, easeOut has covered 0.875
    // of the way: 100 + 80 * 0.875 = 170.
    box->setX(100);

    advance(500);
    EXPECT_NEAR(box->x(), 170, 0.01) << "The start is read at the first advance";
    stage().stop();
    advance(5000);
    EXPECT_NEAR(box->x(), 170, 0.01);
    stage().start();
    // 500 ms of the first tween and 1000 ms of the second remain; 1600 leaves a margin.
    advance(1600);
    EXPECT_EQ(box->bounds().topLeft(), QPointF(180, 100));
    EXPECT_FALSE(AnimationClock::shared().containsTweens(box.get()));
}

TEST_F(ClockTest, ATweenMayRestartItselfAndMayLoseItsTarget) {
    auto box = std::make_shared<Quad>(10, 10);
    const auto tween = Tween::run(box.get(), 0.1, {{"x", 50}});
    bool completedAgain = false;
    tween->onComplete = [&] {
        tween->reset(box.get(), 1);
        tween->animate("x", 1050);
        tween->onComplete = [&] { completedAgain = true; };
        AnimationClock::shared().add(tween);
    };
    advance(600);
    // About 500 ms into the second run from 50 to 1050, an even pace gives 550; the tolerance
    // allows for 20 ms of frame steps.
    EXPECT_NEAR(box->x(), 550, 20);
    // The tween doesn't keep its target alive, and must leave the clock without completing.
    box = nullptr;
    advance(1000);
    EXPECT_FALSE(completedAgain);
    EXPECT_FALSE(AnimationClock::shared().contains(tween));
}

} // namespace
} // namespace platform
