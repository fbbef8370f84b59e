/*
 * Builds small scenes on the test stage and checks what they paint, which object a pointer finds
 * and which events are heard. Painting is judged by single pixels of a screenshot, with stage
 * coordinates multiplied by the window's scale. Touch tests listen on the stage, where events from
 * deeper objects arrive as well, and read the target from there. The remaining tests cover object
 * lifetime during events, the order of stage events, and text layout.
 */
#include "platform/clock/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/FrameAnimation.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/TextArea.h"
#include "platform/runtime/Window.h"
#include "support/StageTest.h"

#include <numbers>

namespace platform {
namespace {

// Fills a circle in a transparent square, so the corners let the background through.
TexturePtr disc(int side, quint32 color) {
    QImage picture = bitmap::transparent({side, side});
    bitmap::fillCircle(picture, {side / 2.0, side / 2.0}, side / 2.0, color);
    return Texture::fromImage(picture);
}

class DisplayTest : public support::StageTest, public Object {
protected:
    // The name of what a tap lands on; the stage's is empty.
    QString hitBy(const QPointF& point) {
        // Stays "nothing" if no event arrives, which sets a lost tap apart from one that lands on
        // the unnamed stage.
        QString name = "nothing";
        stage().addEventListener(TouchEvent::Type, this,
                                 [&](TouchEvent& event) { name = event.touches().front().target()->name(); });
        tap(point);
        // The listener refers to the local name, so it must be gone before this returns.
        stage().removeEventListenersOf(this);
        return name;
    }
};

TEST_F(DisplayTest, DrawsEveryKindOfObjectAndThenRests) {
    stage().add<Quad>(1080, 200, 0xFF5876);
    stage().add<TextField>(1080, 200, "云豚乐园 🐬", TextFormat{.size = 80, .color = 0xFFFFFF, .bold = true});

    const auto pill = stage().add<Image>(disc(120, 0xFFFFFF));
    pill->setColor(0x339CD0);
    // Keeps 60 pixels at each side of the 120 pixel disc and stretches only the one column between
    // them, which turns the disc into a pill.
    pill->setScale9Grid({60, 60, 1, 0});
    pill->setSize(900, 120);
    pill->setPosition(90, 260);

    const auto masked = stage().add<Quad>(300, 300, 0xFF774E);
    // The mask is in the quad's own coordinates, so it moves along with the position set next.
    masked->setMask(Mask::circle({150, 150}, 150));
    masked->setPosition(90, 440);
    const auto turned = stage().add<Quad>(200, 200, 0xFE817F);
    turned->centerPivot();
    turned->setRotation(0.5);
    turned->setPosition(560, 590);
    const auto soft = stage().add<FrameAnimation>(std::vector{disc(200, 0x66BB6A), disc(200, 0xFFCA28)});
    soft->setBlur(12, 12);
    soft->setPosition(780, 490);

    const QString story = "小海豚和朋友们在蓝色的大海里唱歌、跳舞，一起长大。Sing along!";
    stage()
        .add<TextField>(900, 200, story, TextFormat{.size = 48, .horizontalAlign = Align::Start})
        ->setPosition(90, 800);
    const auto shrunk = stage().add<TextField>(900, 50, story, TextFormat{.size = 48, .color = 0xFF5876});
    shrunk->setAutoScale(true);
    shrunk->setShadow(Shadow());
    shrunk->setPosition(90, 1040);

    stage().add<ImageLoader>(disc(80, 0xAAAAAA))->setPosition(90, 1140);
    const auto area = stage().add<TextArea>();
    area->setText(story.repeated(10));
    area->setSize(900, 300);
    area->setPosition(90, 1300);
    stage().overlay().add<Quad>(1080, 100, 0x595757)->setY(2240);

    const QImage picture = screenshot("platform-scene");
    // Turns a stage point into a picture pixel and drops the alpha bits, leaving a plain RGB value
    // to compare.
    const auto colorAt = [&](double x, double y) {
        return picture.pixel((QPointF(x, y) * runtime().window().scale()).toPoint()) & 0xFFFFFF;
    };
    EXPECT_EQ(colorAt(540, 320), 0x339CD0u);
    // This is (60, 15) within the pill, 45 from the centre of its left cap and so inside the
    // radius of 60. Were the disc stretched as a whole, the point would lie outside the flat
    // ellipse and be white.
    EXPECT_EQ(colorAt(150, 275), 0x339CD0u) << "A corner keeps its size";
    EXPECT_EQ(colorAt(95, 265), 0xFFFFFFu);
    EXPECT_EQ(colorAt(240, 590), 0xFF774Eu);
    // The point (10, 10) of the quad lies about 198 from the mask's centre, beyond its radius of
    // 150.
    EXPECT_EQ(colorAt(100, 450), 0xFFFFFFu) << "Outside the mask";
    EXPECT_EQ(colorAt(540, 2300), 0x595757u);
    // The story needs several lines at size 48; scaling has to bring it down to one.
    EXPECT_EQ(shrunk->lines().size(), 1u);

    advance(100);
    // A scene in which nothing changes must not be painted again, while moving one object by a
    // single unit must cause a new painting.
    const int painted = runtime().window().framesPainted();
    for (int count = 0; count < 10; ++count)
        frame();
    EXPECT_EQ(runtime().window().framesPainted(), painted);
    turned->setX(561);
    EXPECT_TRUE(waitUntil([&] { return runtime().window().framesPainted() > painted; }));
}

// A line one unit high can be thinner than a window pixel. Moving it over five neighbouring
// positions lets it fall on different fractions of a pixel, and an image and a quad are tried
// because both can draw such a line.
TEST_F(DisplayTest, AHairlineShowsWhereverItFalls) {
    QImage black(60, 1, QImage::Format_RGB32);
    black.fill(Qt::black);
    const DisplayObjectPtr lines[] = {stage().add<Image>(Texture::fromImage(black)),
                                      stage().add<Quad>(60, 1, 0x000000)};
    lines[1]->setX(100);

    for (int y = 100; y < 105; ++y) {
        for (const auto& line : lines)
            line->setY(y);
        const QImage picture = screenshot("platform-hairlines");
        for (const auto& line : lines) {
            const QPoint at = (centreOf(line.get()) * runtime().window().scale()).toPoint();
            int darkest = 255;
            // Rounding may put the computed centre one row beside the painted line, so the
            // neighbouring rows are looked at too.
            for (const int row : {at.y() - 1, at.y(), at.y() + 1})
                darkest = std::min(darkest, qGray(picture.pixel(at.x(), row)));
            // The background is 255, so a value below 230 means that the line left a visible
            // trace.
            EXPECT_LT(darkest, 230) << line->x() << ',' << y;
        }
    }
}

TEST_F(DisplayTest, TouchesFindTheirObjectAtAnyWindowSize) {
    const auto group = stage().add<Container>();
    group->setScale(2);
    group->setPosition(100, 100);
    const auto bar = group->add<Quad>(200, 40);
    bar->setName("bar");
    bar->centerPivot();
    // The quarter turn about the centre makes the bar upright. With the group's scale and offset
    // it covers x 260 to 340 and y 300 to 700 on the stage.
    bar->setRotation(std::numbers::pi / 2);
    bar->setPosition(100, 200);
    const auto round = group->add<Quad>(100, 100);
    round->setName("round");
    round->setMask(Mask::circle({50, 50}, 50));
    round->setPosition(300, 0);

    // The window's shape changes but the stage coordinates don't, so the same points must give the
    // same objects.
    for (const QSize size : {QSize(432, 936), QSize(900, 500), QSize(200, 900)}) {
        runtime().window().resize(size);
        frame();
        EXPECT_EQ(hitBy({300, 330}), "bar");
        // The bar would cover this point if its rotation were ignored.
        EXPECT_EQ(hitBy({450, 500}), "");
        EXPECT_EQ(hitBy({800, 200}), "round");
        // Within the round quad's square but about 120 from the centre, where the mask reaches
        // only 100.
        EXPECT_EQ(hitBy({715, 115}), "");
    }
}

TEST_F(DisplayTest, APassingPointerFindsTheFrontmostObjectWithoutAskingIt) {
    // Asking this one counts as a press.
    struct Eager : Quad {
        using Quad::Quad;
        // Counts each question before answering as usual, so the test can tell that a hovering
        // pointer was resolved in another way.
        DisplayObject* hitTest(const QPointF& point) override {
            ++asked;
            return Quad::hitTest(point);
        }
        int asked = 0;
    };
    const auto eager = stage().add<Eager>(1080, 1080);
    stage().overlay().add<Quad>(1080, 500)->setName("cover");
    QString hovered;
    stage().addEventListener(TouchEvent::Type, this, [&](TouchEvent& event) {
        if (const Touch* touch = event.getTouch(&stage(), TouchPhase::Hover))
            hovered = touch->target() ? touch->target()->name() : "nothing";
    });
    eager->setName("eager");

    // The cover is 500 high and lies in the overlay, so it wins at y 200, while y 800 is below it
    // and reaches the quad underneath.
    for (const auto& [point, expected] : {std::pair(QPointF(540, 200), "cover"), {{540, 800}, "eager"}}) {
        moveTo(point);
        EXPECT_EQ(hovered, expected);
    }
    EXPECT_EQ(eager->asked, 0);
}

TEST_F(DisplayTest, AHandlerMayDisposeItsTargetAndItsParent) {
    const int before = DisplayObject::liveCount();
    QStringList heard;
    {
        const auto parent = stage().add<Container>();
        const auto button = parent->add<Quad>(200, 200);
        // Captures a plain pointer, because a shared one held by its own listener would keep the
        // button alive for good.
        button->addEventListener(TouchEvent::Type, button.get(), [self = button.get()] {
            // The parent is read before the removal clears it. When the finger lifts there is no
            // parent any more, so the disposal happens once.
            if (Container* holder = self->parent()) {
                self->removeFromParent(true);
                holder->removeFromParent(true);
                // Uses the button after it was disposed: it has to live until its handler has
                // returned.
                self->setName("still here");
            }
        });
    }
    stage().addEventListener(TouchEvent::Type, this, [&](TouchEvent& event) {
        heard << (event.getTouch(&stage(), TouchPhase::Ended) ? "ended" : "began");
    });
    tap({100, 100});
    // The stage must hear both halves of the tap although the target left at the first.
    EXPECT_EQ(heard, QStringList({"began", "ended"}));
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(DisplayTest, DeactivationCancelsEveryFinger) {
    const auto target = stage().add<Quad>(1000, 1000);
    std::vector<Touch> last;
    int events = 0;
    target->addEventListener(TouchEvent::Type, this, [&](TouchEvent& event) {
        last = event.touches();
        ++events;
    });
    // Two fingers in one call make one event, so together with the move below there are two.
    touch({{1, TouchPhase::Began, {100, 100}}, {2, TouchPhase::Began, {500, 500}}});
    touch({{2, TouchPhase::Moved, {520, 500}}});
    EXPECT_EQ(events, 2);
    // An event lists the fingers that didn't move as well, marked as stationary.
    EXPECT_EQ(last.at(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(last.at(1).movement(target.get()), QPointF(20, 0));

    // Going inactive must end both fingers, marked as cancelled so that handlers don't take it for
    // a tap.
    runtime().setActive(false);
    for (const Touch& finger : last)
        EXPECT_TRUE(finger.phase == TouchPhase::Ended && finger.cancelled);
}

TEST_F(DisplayTest, StageEventsReachEveryDescendantOnceParentFirst) {
    QStringList heard;
    const auto listen = [&](const DisplayObjectPtr& object, const QString& name) {
        object->addEventListener(Event::AddedToStage, this, [&heard, name] { heard << "+" + name; });
        object->addEventListener(Event::RemovedFromStage, this, [&heard, name] { heard << "-" + name; });
    };
    const auto parent = std::make_shared<Container>();
    const auto late = std::make_shared<Container>();
    listen(parent, "parent");
    listen(parent->add<Container>(), "child");
    listen(late, "late");
    // Adds a child while the parent is still being told about the stage. It must hear of it once,
    // not again when the parent's children are told.
    parent->addEventListener(Event::AddedToStage, parent.get(), [&] { parent->addChild(late); });

    stage().addChild(parent);
    // Adding it again to the same parent must not raise a second round of events.
    stage().addChild(parent);
    parent->removeFromParent();
    // The late one comes before the child here because it is added inside the parent's own
    // handler; on removal they follow the order of the children.
    EXPECT_EQ(heard.join(' '), "+parent +late +child -parent -child -late");
}

TEST_F(DisplayTest, TextWrapsAndMeasuresAsItIsDrawn) {
    const TextFormat format{.size = 40, .horizontalAlign = Align::Start, .verticalAlign = Align::Start};
    const auto field = std::make_shared<TextField>(200, 110, "一二三四五六七八九十百千\r", format);
    // Five characters of 40 fit into a width of 200, so twelve make lines of 5, 5 and 2. The
    // closing carriage return adds no fourth line.
    ASSERT_EQ(field->lines().size(), 3u);
    EXPECT_EQ(field->lines()[1].start, 5);
    // Two lines of about 52 make 104; a third would exceed the height of 110.
    EXPECT_NEAR(field->textBounds().height(), 104, 1) << "Only the lines that fit are shown";

    field->setText("国国国");
    field->setAutoSize(TextField::AutoSize::Both);
    EXPECT_NEAR(field->width(), 120, 1);
    const QImage picture = field->drawToBitmap(1, QRectF(0, 0, 200, 60));
    int right = 0;
    // Finds the last painted column in a row through the middle of the line. Three characters
    // measure 120, and the glyph's own margin puts its ink slightly short of that.
    for (int x = 0; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, 26)) > 0)
            right = x;
    EXPECT_NEAR(right, 117, 4);
}

} // namespace
} // namespace platform
