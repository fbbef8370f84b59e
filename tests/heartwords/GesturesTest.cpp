/*
 * Plays touches on the open editor and checks where the sticker and the sentence end up, how they
 * are turned, scaled and stacked, and whether the frame shows. Units are placed in card points,
 * which onStage turns into stage points for the finger. The clock matters as much as the place,
 * since the time between two taps decides whether they make a double tap.
 */
#include "CardTest.h"

#include <numbers>

namespace heartwords {
namespace {

using enum platform::TouchPhase;

class GesturesTest : public CardTest {
protected:
    void SetUp() override { openEditor(); }

    // Slowly enough not to make a double tap of two.
    void tapOnce(const QPointF& point) {
        advance(400);
        tap(point);
    }

    void select(const TouchUnit& unit) { tapOnce(onStage(placeOf(unit))); }
    QPointF button(const char* texture) const { return centreOf(findTexture(texture)); }
};

TEST_F(GesturesTest, OneFingerDragsTheSelectedUnitFromAnywhereUntilAShortTapLetsGo) {
    drag(onStage({550, 250}), onStage({580, 240}));
    expectNear(placeOf(sticker()), {580, 240});
    // Starts on the sentence, yet the selected sticker takes the move of 100, from 580 to 480.
    drag(onStage({562, 562}), onStage({462, 562}));
    expectNear(placeOf(sticker()), {480, 240});
    EXPECT_EQ(placeOf(sentence()), QPointF(562, 562));

    // A touch that is cut off frees the unit for the next.
    press(onStage({480, 240}));
    stage().cancelTouches();
    release(onStage({480, 240}));
    drag(onStage({480, 240}), onStage({500, 240}));
    expectNear(placeOf(sticker()), {500, 240});

    EXPECT_TRUE(showsFrame());
    tapOnce(onStage({100, 800}));
    EXPECT_FALSE(showsFrame());
}

TEST_F(GesturesTest, TheRotateButtonAndTwoFingersTurnAndScale) {
    select(sticker());
    const QPointF centre = placeOf(sticker());
    const QPointF arm(147, 147);
    touch({{1, Began, onStage(centre + arm)}});
    // Seen from the centre, the finger goes from 147, 147 to -294, 294: a quarter turn at twice
    // the distance. The new place is halfway between the finger and the point opposite the button,
    // (-294 - 147) / 2 = -220.5 and (294 - 147) / 2 = 73.5.
    touch({{1, Moved, onStage(centre + QPointF(-294, 294))}});
    advance(300);
    touch({{1, Ended, onStage(centre + QPointF(-294, 294))}});
    EXPECT_NEAR(sticker().rotation(), std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(sticker().scaleX(), 2, 1e-6);
    expectNear(placeOf(sticker()), centre + QPointF(-220.5, 73.5));

    const QPointF before = placeOf(sticker());
    touch({{1, Began, {800, 700}}});
    touch({{2, Began, {900, 700}}});
    // The line between the fingers grows from 100 to 150 and turns back a quarter, so the scale
    // goes from 2 to 3. Their midpoint stays at 850, 700, which keeps the unit in place.
    touch({{1, Moved, {850, 775}}, {2, Moved, {850, 625}}});
    EXPECT_NEAR(sticker().rotation(), 0, 1e-6);
    EXPECT_NEAR(sticker().scaleX(), 3, 1e-6);
    expectNear(placeOf(sticker()), before);

    // Fingers that meet give no factor.
    touch({{1, Moved, {850, 700}}, {2, Moved, {850, 700}}});
    touch({{1, Moved, {840, 700}}, {2, Moved, {860, 700}}});
    EXPECT_NEAR(sticker().scaleX(), 3, 1e-6);

    advance(300);
    touch({{2, Ended, {860, 700}}});
    touch({{1, Moved, {600, 700}}});
    expectNear(placeOf(sticker()), before);
}

TEST_F(GesturesTest, AShortTapMirrorsOrClosesAndADoubleTapRaises) {
    const auto view = sticker().getChildAt(0);
    select(sticker());
    drag(button("edmirror"), button("edmirror"));
    EXPECT_EQ(view->scaleX(), 1);
    tapOnce(button("edmirror"));
    EXPECT_EQ(view->scaleX(), -1);
    EXPECT_FALSE(showsFrame());

    select(sentence());
    EXPECT_EQ(canvas().children().back().get(), &sticker());
    // Follows the tap in select() without the wait of 400 ms, so the two make a double tap.
    tap(onStage(placeOf(sentence())));
    EXPECT_EQ(canvas().children().back().get(), &sentence());

    tapOnce(onStage({100, 800}));
    select(sticker());
    tapOnce(button("edclose"));
    // A closed sticker shrinks to 1 by 1, but the saved card still names it.
    EXPECT_EQ(sticker().getrect().size(), QSizeF(1, 1));
    EXPECT_EQ(save().field("air_bubble"), "3002");

    choose("贴纸");
    pickCell("tilelist", 1);
    EXPECT_EQ(sticker().getrect(), QRectF(400, 100, 300, 300));
}

} // namespace
} // namespace heartwords
