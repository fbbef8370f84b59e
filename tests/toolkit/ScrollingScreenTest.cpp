/*
 * Exercises a vertically scrolling screen of rows with simulated touches and a clock that the
 * tests move by hand, then a navigator and an item pool. A typical test fills the screen with
 * showRows, plays a gesture with press, slide and release, lets time pass with advance, and reads
 * the offset, the built rows or the opened rows. The offset grows as the finger moves up. Gestures
 * go through the singleton CLock, so a gesture that ends must leave it free for the next one.
 */
#include "ScrollingFixture.h"
#include "platform/clock/Clock.h"
#include "platform/display/FrameAnimation.h"

namespace toolkit::fixture {
namespace {

using ScrollingScreen = ScrollingFixture;

TEST_F(ScrollingScreen, FollowsTheFingerOnceItPassesTheThreshold) {
    auto& screen = showRows(1000);
    press({500, 1500});
    // The finger moves 400 sideways but 30 up, which is not yet a drag. One more pixel upwards, 31
    // in total, starts it, so sideways travel does not count towards the threshold.
    slide({500, 1500}, {900, 1470});
    EXPECT_FALSE(screen.mDraging());
    moveTo({900, 1469});
    EXPECT_TRUE(screen.mDraging());

    slide({900, 1469}, {900, 700});
    // The pixels spent on reaching the threshold are not lost: 1500 - 700 = 800.
    EXPECT_DOUBLE_EQ(screen.scrolled(), 800);
    // Holding the finger still before the release leaves no speed for a fling, so the offset stays
    // near 800.
    advance(300);
    release({900, 700});
    advance(2000);
    EXPECT_NEAR(screen.scrolled(), 800, 1);
    EXPECT_FALSE(screen.mDraging());
    EXPECT_TRUE(CLock::instance().checkLock());
    EXPECT_TRUE(screen.opened.isEmpty());

    tap(QPointF(500, 400));
    EXPECT_EQ(screen.opened, QList<int>{2});
}

TEST_F(ScrollingScreen, OvershootsTheEndBy150AndRollsBack) {
    auto& screen = showRows(1000);
    screen.setvertScrollBar(screen.extent());
    press({500, 1800});
    slide({500, 1800}, {500, 900});
    // The finger pulls 900 beyond the end, yet the content gives way by just 150.
    EXPECT_DOUBLE_EQ(screen.scrolled(), screen.extent() + 150);

    advance(300);
    release({500, 900});
    // The way back is gradual: 300 ms after the release the content is still past the end, and
    // after 1100 ms it rests exactly on it.
    advance(300);
    EXPECT_GT(screen.scrolled(), screen.extent());
    advance(800);
    EXPECT_DOUBLE_EQ(screen.scrolled(), screen.extent());
}

TEST_F(ScrollingScreen, FlingEasesOutAndATapStopsItWithoutOpeningAnything) {
    auto& screen = showRows(1000);
    fling({500, 1800}, {500, 1200});
    // The huge start value lets the first pass succeed. After that each 240 ms must cover less
    // ground than the 240 ms before, but still some.
    double step = 1e9;
    for (int i = 0; i < 3; ++i) {
        const double before = screen.scrolled();
        advance(240);
        EXPECT_GT(screen.scrolled(), before);
        EXPECT_LT(screen.scrolled() - before, step);
        step = screen.scrolled() - before;
    }

    // The content is still moving here, so the tap is spent on stopping it and no row opens.
    tap(QPointF(500, 1000));
    const double stopped = screen.scrolled();
    advance(1500);
    EXPECT_EQ(screen.scrolled(), stopped);
    EXPECT_TRUE(screen.opened.isEmpty());
    EXPECT_FALSE(screen.mDraging());
}

TEST_F(ScrollingScreen, QuickDragThatEndsSlowlyFlingsByItsAverageSpeed) {
    auto& screen = showRows(1000);
    press({500, 1800});
    const qint64 start = platform::Clock::now();
    moveTo({500, 1760});
    slide({500, 1760}, {500, 1500}, 4);
    advance(48);
    // The speed is taken over the whole gesture, pause included. If the gesture lasted 100 ms, it
    // would be 300 / 100 = 3, and the content would coast another 3 * 160 * 2340 / 1136, about
    // 989, after the 300 it was dragged.
    const double speed = 300.0 / (platform::Clock::now() - start);
    release({500, 1500});
    advance(1600);
    EXPECT_NEAR(screen.scrolled(), 300 + speed * 160 * 2340 / 1136, 1);
}

TEST_F(ScrollingScreen, BuildsTheRowsInViewWithTwoBeforeAndThreeAfter) {
    auto& screen = showRows(1000);
    EXPECT_EQ(screen.built(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Row 100 is now the topmost row, cut off by 10 pixels. Two rows before it make 98 the first
    // one built, and 107 is the third after row 104, the last in view.
    screen.setvertScrollBar(100 * Row::Height + 10);
    EXPECT_EQ(screen.built(), (QList<int>{98, 99, 100, 101, 102, 103, 104, 105, 106, 107}));
    EXPECT_TRUE(showsText("Row 100"));

    // The window is clipped to the rows that exist: nothing is built past 999 here, just as
    // nothing came before 0 at the top.
    screen.setvertScrollBar(screen.extent());
    EXPECT_EQ(screen.built(), (QList<int>{993, 994, 995, 996, 997, 998, 999}));
}

TEST_F(ScrollingScreen, CountsWhileDraggingAndReturnsToTheTop) {
    auto& screen = showRows(1000);
    screen.setvertScrollBar(5000);
    // Setting the offset from code does not bring up the button; in this test it appears after a
    // drag has ended.
    EXPECT_FALSE(findTexture("up"));

    press({500, 1800});
    slide({500, 1800}, {500, 1200});
    advance(300);
    EXPECT_TRUE(findText("16"));
    EXPECT_TRUE(findText("1000"));
    EXPECT_FALSE(findTexture("up"));
    screenshot("scrolling-counter");

    release({500, 1200});
    // The counter needs time to go away after the release, and the button is looked for only once
    // it has gone.
    advance(1100);
    EXPECT_FALSE(findText("1000"));
    screenshot("scrolling-back-to-top");
    tapTexture("up");
    advance(250);
    EXPECT_EQ(screen.getverScrollBar(), 0);
    EXPECT_EQ(screen.built().first(), 0);
    EXPECT_FALSE(findTexture("up"));
}

TEST_F(ScrollingScreen, PullingDownPlaysTheAnimationAndIgnoresTouchesUntilItEnds) {
    auto& screen = showRows(1000);
    drag({500, 600}, {500, 750}, 160);
    const auto animations = findAll<platform::FrameAnimation>();
    ASSERT_EQ(animations.size(), 1u);
    const int shown = animations[0]->currentFrame();
    advance(100);
    // A changed frame number proves that the animation is running and not merely on display.
    EXPECT_NE(animations[0]->currentFrame(), shown);
    advance(500);
    screenshot("scrolling-pull-down");

    // This drag would scroll by 800, but it falls within the pull-down animation, so the offset
    // stays below zero. The same drag works again below, once the animation has gone.
    drag({500, 1800}, {500, 1000}, 100);
    EXPECT_LT(screen.scrolled(), 0);
    advance(1200);
    EXPECT_EQ(screen.scrolled(), 0);
    EXPECT_TRUE(findAll<platform::FrameAnimation>().empty());

    drag({500, 1800}, {500, 1000});
    EXPECT_NEAR(screen.scrolled(), 800, 1);
}

TEST_F(ScrollingScreen, TopLimitHoldsTheContentAtTheTop) {
    auto& screen = showRows(1000);
    screen.bToplimit = true;
    screen.setvertScrollBar(700);
    // Starting from 700, the fling would carry the content past the top; with bToplimit set it has
    // to come to rest at 0.
    fling({500, 600}, {500, 1100});
    advance(3000);
    EXPECT_EQ(screen.scrolled(), 0);

    drag({500, 600}, {500, 1200});
    EXPECT_EQ(screen.scrolled(), 0);
    EXPECT_TRUE(findAll<platform::FrameAnimation>().empty());
}

TEST_F(ScrollingScreen, LeavingInMidGestureFreesTheLockAndKeepsThePosition) {
    auto& screen = showRows(1000);
    // The screen is left while the finger is down. A pull of 400 must come back to max(0, -400) =
    // 0, and an upward drag of 800 must still stand at 800. The pull goes first so that the second
    // round also starts from 0.
    for (const double travel : {400.0, -800.0}) {
        const QPointF from(500, 1200);
        const QPointF to(500, 1200 + travel);
        press(from);
        slide(from, to);
        navigator->showScreen("other");
        EXPECT_TRUE(CLock::instance().checkLock());
        // The late release reaches a gesture that has already been given up, and must not move
        // anything.
        release(to);

        navigator->showScreen("rows");
        advance(2000);
        EXPECT_FALSE(screen.mDraging());
        EXPECT_EQ(screen.scrolled(), std::max(0.0, -travel));
    }
}

TEST_F(ScrollingScreen, NavigatorRecordsTheWayBack) {
    const auto login = std::make_shared<RowScreen>(0, QStringList{"register"});
    const auto registration = std::make_shared<RowScreen>();
    navigator->addScreen("login", login, {{"next", "register"}});
    navigator->addScreen("register", registration);

    navigator->showScreen("other");
    navigator->showScreen("login");
    // The table given to addScreen turns the bubbled "next" into a switch to "register", which
    // remembers "login" as its way back.
    login->bubble("next");
    EXPECT_EQ(registration->backid(), "login");

    // Going back is not a new step forward: "login" keeps "other" as its way back and does not
    // take "register".
    navigator->showScreen(navigator->preactiveid());
    EXPECT_EQ(navigator->activeScreenID(), "login");
    EXPECT_EQ(login->backid(), "other");
    EXPECT_EQ(navigator->preactiveid(), "register");

    // With the third argument true the switch is not recorded, so the previous id remains
    // "register" and does not become "login". Asking for no screen then returns the one already
    // shown.
    navigator->showScreen("other", nullptr, true);
    EXPECT_EQ(navigator->showScreen({}), navigator->getScreen("other"));
    EXPECT_EQ(navigator->preactiveid(), "register");
}

TEST_F(ScrollingScreen, PoolHandsOutTheOldestFreeItemOnlyOnce) {
    struct Tile : UScreen {};
    ItemPool<Tile> pool;
    const auto first = pool.getKuang();
    const auto second = pool.getKuang();
    const auto stranger = std::make_shared<Tile>();
    // The first tile never came from the pool and the last is returned twice; both must be
    // ignored. The other two come out again in the order of their return, second before first.
    for (const auto& tile : {stranger, second, first, first})
        pool.freekuang(tile);

    EXPECT_EQ(pool.getKuang(), second);
    EXPECT_EQ(pool.getKuang(), first);
    const auto third = pool.getKuang();
    EXPECT_TRUE(third != first && third != stranger);
}

} // namespace
} // namespace toolkit::fixture
