/*
 * Drives the basic controls through a simulated finger and direct calls, and checks their events,
 * bounds, hit areas and texture lifetimes. The fixture puts a captioned button on the stage and
 * records two event types that reach the stage, in order of arrival, so that a case can compare
 * the record with an expected list. The image, label, text area and outline cases build their own
 * objects.
 */
#include "support/StageTest.h"
#include "toolkit/controls/CTextArea.h"
#include "toolkit/controls/CTextFieldTextEditorViewPort.h"
#include "toolkit/controls/DisplayCtrlAux.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"

#include "platform/core/Trace.h"

using namespace platform;
using namespace toolkit;

namespace {

QImage picture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

class ControlsTest : public support::StageTest {
protected:
    ControlsTest() {
        button->setPosition(200, 200);
        button->setSize(200, 100);
        for (const char* type : {ButtonEx::Triggered, ButtonEx::FingerState})
            stage().addEventListener(type, &listener, [this](Event& event) { heard << event.type(); });
    }

    // StageTest's constructor has already run when this initialiser does, so stage() can be used
    // here.
    std::shared_ptr<MyButtonEx> button = stage().add<MyButtonEx>(nullptr, "取消");
    Object listener;
    QStringList heard;
};

// A pressed button shrinks to nine tenths about its centre: 200 wide becomes 180, and the left
// edge moves from 200 to 210. The release limit is still counted from the full bounds, whose right
// edge is 400, so 449 fires and 452 does not. Going out to 600 adds a second fingerstate, yet
// coming back before the release still triggers.
TEST_F(ControlsTest, AButtonFiresOnlyWhenReleasedWithinFiftyPixels) {
    const std::pair<std::vector<QPointF>, QStringList> cases[] = {
        {{{449, 250}}, {"fingerstate", "triggered"}},
        {{{452, 250}}, {"fingerstate", "fingerstate"}},
        {{{600, 250}, {300, 250}}, {"fingerstate", "fingerstate", "triggered"}},
    };
    for (const auto& [way, expected] : cases) {
        heard.clear();
        press({300, 250});
        EXPECT_NEAR(button->bounds().left(), 210, 0.01);
        EXPECT_NEAR(button->width(), 180, 0.01);
        for (const QPointF& point : way)
            moveTo(point);
        release(way.back());
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(button->bounds(), QRectF(200, 200, 200, 100));
    }
}

TEST_F(ControlsTest, ACancelledOrDisabledButtonDoesNotFire) {
    press({300, 250});
    stage().cancelTouches();
    EXPECT_EQ(button->state(), "up");
    release({300, 250});

    button->setEnabled(false);
    tap(button);
    EXPECT_EQ(button->state(), "disabled");
    EXPECT_FALSE(heard.contains("triggered"));
    EXPECT_THROW(button->setState("pressed"), Error);
    EXPECT_THROW(std::make_shared<ButtonEx>(nullptr), Error);
}

TEST_F(ControlsTest, ACaptionCoversItsButtonAlsoAfterCleaning) {
    EXPECT_EQ(findText("取消")->boundsIn(nullptr), QRectF(200, 200, 200, 100));
    button->setText("");
    EXPECT_FALSE(showsText("取消"));

    // Cleaning also drops the explicit size, so the next up texture sets it, here 40 by 20.
    button->clean();
    button->setUpState(Texture::fromImage(picture(40, 20)));
    EXPECT_EQ(button->bounds().size(), QSizeF(40, 20));
    button->setSize(300, 60);
    button->setText("确定");
    EXPECT_EQ(findText("确定")->boundsIn(nullptr), QRectF(200, 200, 300, 60));
}

// With a margin of 20, x counts from -20 up to but not including 220. The negative top and the NaN
// bottom both act as no margin, so y 0 and 99 hit while -1 and 100 miss. The label's width of
// 200.9 is cut to 200, or else 220 would hit too.
TEST_F(ControlsTest, MarginsWidenTheHitAreaAndOnlyAButtonKeepsThem) {
    const auto image = std::make_shared<MyImageEx>(Texture::fromImage(picture(200, 100)));
    const auto label = std::make_shared<MyLabelEx>(200.9, 100);
    const auto check = [](auto& control, bool keeps) {
        control.setHitAreaExtra(20);
        control.setHitAreaExtraTop(-5);
        control.setHitAreaExtraBottom(std::nan(""));
        EXPECT_EQ(control.hitTest({-20, 0}), &control);
        EXPECT_EQ(control.hitTest({219, 99}), &control);
        for (const QPointF outside : {QPointF(220, 50), QPointF(50, -1), QPointF(50, 100)})
            EXPECT_EQ(control.hitTest(outside), nullptr);
        control.clean();
        EXPECT_EQ(control.hitTest({-20, 0}) != nullptr, keeps);
    };
    check(*button, true);
    check(*image, false);
    check(*label, false);
}

TEST_F(ControlsTest, AnImageDisposesOnlyTheTexturesThatItOwns) {
    const auto texture = Texture::fromImage(picture(8, 8));
    std::make_shared<MyImageEx>(texture)->clean();
    EXPECT_FALSE(texture->image().isNull());

    const auto owner = std::make_shared<MyImageEx>(texture, true);
    // While the runtime is inactive, setSource() leaves the old texture in place; the same call
    // afterwards replaces it and disposes the owned one.
    runtime().setActive(false);
    owner->setSource(picture(30, 20));
    EXPECT_EQ(owner->texture(), texture);
    runtime().setActive(true);
    owner->setSource(picture(30, 20));
    EXPECT_TRUE(texture->image().isNull());
    EXPECT_EQ(owner->width(), 30);

    owner->setTexture(nullptr);
    EXPECT_EQ(owner->width(), 1);
    owner->clean();
    // The transparent texture is shared, so cleaning an owner must leave it usable.
    EXPECT_FALSE(Texture::transparent()->image().isNull());
}

TEST_F(ControlsTest, ATextAreaShowsItsFactorysPromptWhileEmptyAndCountsLines) {
    const auto area = stage().add<CTextArea>();
    const auto renderer = std::make_shared<TextField>(10, 10);
    area->setSize(360, 300);
    area->setPrompt("想法");
    area->setPromptFactory([&] { return renderer; });
    area->setPromptProperties({{"name", "hint"}});
    frame();
    EXPECT_EQ(findText("想法"), renderer.get());
    EXPECT_EQ(renderer->name(), "hint");

    area->setText(QString(21, u'豚'));
    frame();
    EXPECT_FALSE(showsText("想法"));
    EXPECT_EQ(CTextFieldTextEditorViewPort(*area).getLines(), 3);
}

// Each corner is an arc of 91 points, one for each degree from 0 to 90, and three more points join
// the arcs: 4 * 91 + 3 = 367. The width of 100.6 is cut to 100, so the top edge ends at 100 - 10 =
// 90.
TEST(DisplayCtrlAuxTest, ARoundedOutlineRunsClockwiseFromTheLeft) {
    QPolygonF outline;
    DisplayCtrlAux::createRoundRect(outline, 0, 0, 100.6, 50, 10);
    ASSERT_EQ(outline.size(), 367);
    EXPECT_EQ(outline[0].toPoint(), QPoint(0, 10));
    EXPECT_EQ(outline[90].toPoint(), QPoint(10, 0));
    EXPECT_EQ(outline[91], QPointF(90, 0));
    EXPECT_EQ(outline.last().toPoint(), QPoint(0, 40));
}

} // namespace
