/*
 * Runs tweens and delayed calls against a clock that moves 16 ms per tick, so that every expected
 * value follows from a count of ticks. The fixture supplies a target box and a list of notes in
 * which callbacks record their order. The tests cover timing, removal, pausing and callbacks that
 * destroy what is being run, then the kinds of value a tween can move. The easing and colour
 * functions are checked directly with worked numbers.
 */
#include "baselib/core/CTick.h"
#include "baselib/tween/CColorUtil.h"
#include "baselib/tween/CTweenUtil.h"
#include "platform/clock/Clock.h"
#include "platform/core/Property.h"
#include "platform/display/FrameAnimation.h"
#include "platform/display/Quad.h"
#include "support/StageTest.h"

using namespace baselib;

namespace {

class TweenTest : public support::StageTest {
protected:
    TweenTest() {
        CTick::instance();
        tick();
    }

    static void tick(int count = 1) {
        while (count-- > 0)
            platform::Clock::step(16);
    }

    std::function<void()> note(const QString& text) {
        return [this, text] { notes << text; };
    }

    std::shared_ptr<platform::Container> box = std::make_shared<platform::Container>();
    QStringList notes;
};

TEST_F(TweenTest, WaitsMovesAndEndsOnItsExactValues) {
    const auto whileListed = [&] {
        // Reading the list inside onComplete shows that the finishing tween is still listed then;
        // it is gone by the time the tick returns.
        notes << "complete " + QString::number(CTweenUtil::getTween(box.get()).size());
    };
    CTweenUtil::to(box.get(), 200, {{"x", 100}},
                   {.delay = 300,
                    .onStart = note("start"),
                    .onComplete = whileListed,
                    .onCompleteHandler = note("end")});
    // 18 ticks are 288 ms, short of the delay. The 19th reaches 304, and the 4 ms past the delay
    // already count: 4 / 200 of 100 is 2.
    tick(18);
    EXPECT_TRUE(notes.isEmpty());
    tick();
    EXPECT_EQ(box->x(), 2);
    tick(12);
    EXPECT_EQ(box->x(), 98);
    tick();
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(notes, (QStringList{"start", "complete 1", "end"}));
    EXPECT_TRUE(CTweenUtil::getTween(box.get()).empty());
}

TEST_F(TweenTest, RunsRelativeInvertedAndTowardAMovingEnd) {
    box->setX(20);
    const auto destination = std::make_shared<QVariant>(100);
    // A text is a distance from the value before startAt applies: x ends at 20 + 100 = 120 but
    // starts from 0, so one tick of ten gives 12. A held end is read again while the tween runs,
    // which is why y can still finish at 300.
    CTweenUtil::to(box.get(), 160, {{"x", "100"}, {"y", CTweenUtil::held(destination)}},
                   {.startAt = {{"x", 0}}});
    CTweenUtil::from(box.get(), 500, {{"alpha", 0}});
    tick();
    EXPECT_EQ(QPointF(box->x(), box->y()), QPointF(12, 10));
    EXPECT_NEAR(box->alpha(), 0.032, 1e-9);
    *destination = 300;
    tick(31);
    EXPECT_EQ(QPointF(box->x(), box->y()), QPointF(120, 300));
    EXPECT_EQ(box->alpha(), 1);
}

TEST_F(TweenTest, TheOlderOfTwoTweensWins) {
    CTweenUtil::to(box.get(), 160, {{"x", 100}});
    CTweenUtil::to(box.get(), 160, {{"x", -100}});
    tick();
    // Both tweens write x in the same tick and the newer one goes first, so the older one's 10
    // overwrites -10.
    EXPECT_EQ(box->x(), 10);
}

TEST_F(TweenTest, RemovalJumpsToTheEndOrStopsInPlace) {
    const auto start = [&] {
        box->setX(0);
        const TweenPtr tween = CTweenUtil::to(box.get(), 160, {{"x", 100}}, {.onComplete = note("complete")});
        tick();
        return tween;
    };
    // The two flags have opposite senses: remove(true) stops in place, while removeTween needs
    // false for that and by default jumps to the end and completes.
    start()->remove(true);
    tick(20);
    EXPECT_EQ(box->x(), 10);
    start();
    CTweenUtil::removeTween(box.get(), false);
    tick(20);
    EXPECT_EQ(box->x(), 10);
    EXPECT_TRUE(notes.isEmpty());

    start();
    CTweenUtil::removeTween(box.get());
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(notes.size(), 1);

    start();
    CTweenUtil::pauseTween(box.get());
    // Removing a paused tween does not jump at once. The box stays at 10 until the first tick
    // after continueTween, which sets the end value and calls onComplete.
    CTweenUtil::removeTween(box.get());
    tick(20);
    EXPECT_EQ(box->x(), 10);
    CTweenUtil::continueTween(box.get());
    tick();
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(notes.size(), 2);
}

TEST_F(TweenTest, CallbacksMayRemoveTweensAndFreeTheTarget) {
    const auto other = std::make_shared<platform::Container>();
    // Runs from inside the tween's own completion, removes every tween and then drops the
    // fixture's reference to the target. The single "complete" shows that the removal does not
    // complete the running tween a second time.
    const auto finish = [&] {
        notes << "complete";
        CTweenUtil::removeAllTween();
        box.reset();
    };
    CTweenUtil::to(box.get(), 32, {{"x", 100}},
                   {.onUpdate = [&] { CTweenUtil::removeTween(other.get()); }, .onComplete = finish});
    tick(5);
    EXPECT_EQ(notes, QStringList{"complete"});

    CTweenUtil::to(other.get(), 1000, {{"x", 100}},
                   {.onUpdate = [&] { CTweenUtil::removeTween(other.get()); }, .onComplete = note("other")});
    tick(2);
    EXPECT_EQ(other->x(), 100);
    EXPECT_EQ(notes, (QStringList{"complete", "other"}));
}

TEST_F(TweenTest, NothingRunsForATargetOrOwnerThatHasGone) {
    const TweenPtr tween = CTweenUtil::to(box.get(), 16, {{"x", 100}}, {.onComplete = note("tween")});
    CTweenUtil::callLater(box.get(), note("call"));
    // A null target still yields a tween on which remove() can be called, but its onComplete does
    // not run.
    CTweenUtil::to(nullptr, 0, {{"x", 1}}, {.onComplete = note("null")})->remove();
    box.reset();
    tick(2);
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_FALSE(tween->active());
}

TEST_F(TweenTest, DelayedCallsRunOnTheTickNewestFirst) {
    CTweenUtil::callLater(box.get(), note("500"), 500);
    // A call added during a tick waits for a later one, so the first tick leaves the notes empty.
    CTweenUtil::callLater(box.get(), [&] { CTweenUtil::callLater(box.get(), note("nested")); });
    // Stops tweens only; both delayed calls above survive it. removeAllTween(false) further down
    // does drop them.
    CTweenUtil::removeTween(box.get(), false);
    tick();
    EXPECT_TRUE(notes.isEmpty());
    // 31 ticks in all are 496 ms, just short of 500.
    tick(30);
    EXPECT_EQ(notes, QStringList{"nested"});
    tick();
    EXPECT_EQ(notes.last(), "500");

    notes.clear();
    CTweenUtil::callLater(box.get(), note("dropped"), 100);
    CTweenUtil::removeAllTween(false);
    CTweenUtil::callLater(box.get(), note("older"), 100);
    CTweenUtil::callLater(nullptr, note("newer"), 100);
    CTweenUtil::enable = false;
    tick(20);
    EXPECT_TRUE(notes.isEmpty());
    // Nothing ran while enable was false, though 320 ms passed. Removing everything with the
    // default flag runs the waiting calls at once, newest first.
    CTweenUtil::removeAllTween();
    EXPECT_EQ(notes, (QStringList{"newer", "older"}));
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItself) {
    expectTrace("broken");
    CTweenUtil::callLater(box.get(), note("sound"));
    // Added last, so it runs first; the sound call must still get its turn in spite of the
    // exception.
    CTweenUtil::callLater(box.get(), [] { throw platform::Error("broken"); });
    tick(3);
    EXPECT_EQ(notes, QStringList{"sound"});
    // An unknown property is refused when the tween is created, not on a later tick.
    EXPECT_THROW(CTweenUtil::to(box.get(), 1, {{"unknown", 1}}), platform::Error);
}

TEST_F(TweenTest, ReportsTheUnclampedFraction) {
    CTweenUtil::updateWithCurrentTime = true;
    double last = 0;
    CTweenUtil::to(box.get(), 200, {}, {.onUpdateWithTime = [&](double fraction) { last = fraction; }});
    tick(20);
    // The 13th tick is the last one reported: 208 / 200 = 1.04, not cut to 1.
    EXPECT_DOUBLE_EQ(last, 1.04);
}

// A target whose properties are a rectangle and a list, reached by name through its table. It
// lives on the test's stack, so its tween has to finish before the test returns.
struct Shapes : platform::Object {
    const platform::PropertyTable& properties() const override {
        static const platform::PropertyTable table(
            nullptr, {platform::property("area", &Shapes::area), platform::property("list", &Shapes::list)});
        return table;
    }

    QRectF area{0, 0, 10, 10};
    QVariantList list{0, 10};
};

TEST_F(TweenTest, MovesCompoundValuesAndTheSpecialKeys) {
    Shapes shapes;
    const auto clip =
        std::make_shared<platform::FrameAnimation>(std::vector(5, platform::Texture::transparent()));
    CTweenUtil::to(&shapes, 32, {{"area", QRectF(2, 4, 20, 30)}, {"list", QVariantList{10, 30}}});
    CTweenUtil::to(clip.get(), 32,
                   {{"frame", 5}, {"tint", 0xFF0000}, {"autoAlpha", 0}, {"motionBlur", QPointF(20, -8)}});
    tick();
    // One tick of two is halfway, and each component moves on its own: the width goes from 10
    // towards 20 and stands at 15. The tint's green is 127.5, cut to 0x7F. The blur has the size
    // of half the way to (20, -8), without its sign, and returns to zero at the end. autoAlpha
    // hides the clip only once it has finished.
    EXPECT_EQ(shapes.area, QRectF(1, 2, 15, 20));
    EXPECT_EQ(shapes.list, (QVariantList{5, 20}));
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->color(), 0xFF7F7Fu);
    EXPECT_EQ(clip->blur(), QSizeF(10, 4));
    EXPECT_TRUE(clip->visible());
    tick();
    EXPECT_EQ(clip->x(), 20);
    EXPECT_EQ(clip->blur(), QSizeF(0, 0));
    EXPECT_FALSE(clip->visible());
}

TEST(Easing, TheSpringSwingsAroundItsEnds) {
    EXPECT_EQ(CElastic::easeOut(0, 5, 100, 1000), 5);
    EXPECT_EQ(CElastic::easeOut(1000, 5, 100, 1000), 105);
    // The default period is 0.3 of the duration, so at 150 the sine is at its peak: 105 + 100 *
    // 2^-1.5 = 140.355.
    EXPECT_NEAR(CElastic::easeOut(150, 5, 100, 1000), 140.355, 0.001);
    EXPECT_NEAR(CElastic::easeIn(850, 5, 100, 1000), -30.355, 0.001);
    // The fifth argument is the amplitude, not the period: 200 * 2^-1 * 0.5 = 50.
    EXPECT_NEAR(CElastic::easeIn(900, 0, 100, 1000, 200), 50, 0.001);
    EXPECT_NEAR(CElastic::easeInOut(500, 0, 100, 1000), 50, 0.001);
    // The period here is 0.45 of the duration, which puts the sine at a peak again: 50 * 2^-4.5 =
    // 2.210.
    EXPECT_NEAR(CElastic::easeInOut(275, 0, 100, 1000), 2.210, 0.001);
}

TEST_F(TweenTest, ColoursAreComputedChannelByChannel) {
    // Channels are clamped one by one: 0xF0 + 32 stops at 0xFF and 0x10 - 32 at 0. In adjustColor
    // a channel of 0 means all three, while a mask of two channels changes nothing.
    // adjustBrightness2 takes a percentage of the way to white or black: 128 + 127 / 2 is 191, or
    // 0xBF.
    const std::pair<quint32, quint32> cases[] = {
        {CColorUtil::getChannel(CColorUtil::RGB(255, 128, 0), CColorUtil::GREEN), 128},
        {CColorUtil::RYB(255, 0, 0), 0xFF00FF},
        {CColorUtil::adjustColor(CColorUtil::RED, 0xF01010, 32), 0xFF1010},
        {CColorUtil::adjustColor(0, 0x101010, 16), 0x202020},
        {CColorUtil::adjustColor(0xFFFF00, 0x101010, 16), 0x101010},
        {CColorUtil::adjustBrightness(0x1080F0, -32), 0x0060D0},
        {CColorUtil::adjustBrightness2(0x808080, 50), 0xBFBFBF},
        {CColorUtil::adjustBrightness2(0x808080, -50), 0x404040},
        {CColorUtil::rgbMultiply(0xFF8000, 0x8080FF), 0x804000},
        {CColorUtil::getColorBetween(0x000000, 0xFFFFFF, 0.5), 0x7F7F7F}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(CColorUtil::getColorTransform2(0xFF0000, 0.5).redOffset, 127.5);

    const auto palette =
        CColorUtil::getPaletteArray({0x000000, 0x0000C8, 0x000000}, {1, 1, 0}, {10, 110, 200});
    // Entry 60 lies halfway between the stops 10 and 110, so blue is 200 / 2 = 0x64. Past the last
    // stop alpha is 0 and white shows.
    EXPECT_EQ((std::vector{palette[0], palette[60], palette[255]}),
              (std::vector<quint32>{0, 0x64, 0xFFFFFF}));

    box->add<platform::Quad>(10, 10, 0xFF5876)->setX(20);
    EXPECT_EQ(CColorUtil::getColorAtPoint(*box, 25, 5), 0xFF5876u);
    EXPECT_EQ(CColorUtil::getColorAtPoint(*box, 5, 5), 0xFFFFFFu);
}

} // namespace
