/*
 * Steps the clock by hand so that a slide's speed comes out as an exact number, and checks which
 * edges belong to a padded rectangle. A slide is fed by begin, moves and done, and reading its
 * velocity uses up the frames measured so far.
 */
#include "baselib/touch/CPaddingMgr.h"
#include "baselib/touch/TouchSlideAux.h"
#include "platform/clock/Clock.h"
#include "support/StageTest.h"

using namespace baselib;
using platform::Clock;

namespace {

using TouchTest = support::StageTest;

TEST_F(TouchTest, WeighsTheLastFramesAndConsumesThem) {
    TouchSlideAux slide;
    slide.beginEx(0, 0, &stage(), 50, 0, &stage());
    Clock::step(10);
    slide.moveEx(0, 20);
    Clock::step(10);
    Clock::step(0);
    // The one moving frame made 20 / 10 = 2 and weighs 2.33; the still ones weigh 2 and 1.66.
    EXPECT_DOUBLE_EQ(slide.yVelocity(), 2 * 2.33 / (2.33 + 2 + 1.66));
    EXPECT_DOUBLE_EQ(slide.yVelocity(), 2);

    for (int frame = 1; frame <= 5; ++frame) {
        slide.moveEx(0, 20 + frame * 10);
        Clock::step(10);
    }
    // The release point is ignored: the last move left y at 70, so vy becomes 50 + 70 = 120.
    slide.doneEx(999, 999);
    Clock::step(10);
    EXPECT_EQ(slide.touchO(), nullptr);
    EXPECT_EQ(slide.vy(), 120);
    EXPECT_DOUBLE_EQ(slide.yVelocity(), 1);
    EXPECT_DOUBLE_EQ(slide.vyWithVelocity(0.5, 0.5), 370);
    EXPECT_DOUBLE_EQ(slide.vyWithVelocitywithqoz(-120, 0.1), 220);
}

TEST_F(TouchTest, ReversedAxesCountTheOtherWay) {
    TouchSlideAux slide(false, false);
    EXPECT_TRUE(std::isnan(slide.vy()));
    slide.beginEx(100, 100, &stage(), 5, 7);
    slide.moveEx(130, 60);
    // hx is 7 - (130 - 100) = -23 and vy is 5 - (60 - 100) = 45; beginEx takes the vertical start
    // value first.
    EXPECT_EQ(QPointF(slide.hx(), slide.vy()), QPointF(-23, 45));
    EXPECT_TRUE(std::isnan(slide.yVelocity()));
    EXPECT_EQ(slide.vyWithVelocity(1), 45);
    EXPECT_EQ(slide.vyWithVelocitywithqozcustomer(45, -1, 0.1), 145);
}

TEST(CPaddingMgr, IncludesOnlyTheLeftAndTopEdges) {
    // With 1 on the left and 5 on the right, x runs from -1 up to but not including 15.
    const CPaddingMgr padding{1, 2, 5, 0};
    const QRectF area(0, 0, 10, 10);
    EXPECT_TRUE(padding.containsPoint({-1, -2}, area));
    EXPECT_TRUE(padding.containsPoint({14.9, 5}, area));
    EXPECT_FALSE(padding.containsPoint({15, 5}, area));
    EXPECT_FALSE(padding.containsPoint({5, 10}, area));
}

} // namespace
