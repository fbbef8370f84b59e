/*
 * Checks the display helpers: searches in the tree, sprites that wrap a skin, delayed validation,
 * refusable events, the bitmap cache and frame animations. The fixture supplies a running ticker
 * and a log of event types that several sources can share, which lets a test compare the order of
 * events across objects. Changes are made first, then the clock is moved, and only then are the
 * effects checked.
 */
#include "baselib/display/CGAnimateObject.h"
#include "baselib/display/ComponentEvents.h"
#include "baselib/display/Tools.h"
#include "baselib/tween/CColorUtil.h"
#include "platform/core/Property.h"
#include "platform/display/FrameAnimation.h"
#include "platform/display/Quad.h"
#include "support/StageTest.h"

using namespace baselib;
using platform::Clock;
using platform::Container;
using platform::Quad;

namespace {

class DisplayTest : public support::StageTest {
protected:
    DisplayTest() {
        CTick::instance();
        // Spends the ticker's first frame, which reports no interval, so that a test's own first
        // step already counts.
        Clock::step();
    }

    void record(platform::EventDispatcher& source, const QStringList& types) {
        for (const QString& type : types)
            source.addEventListener(type, &listener,
                                    [this](platform::Event& event) { heard << event.type(); });
    }

    std::shared_ptr<CGAnimateObject> animation() {
        const auto made = GSprite::wrap<CGAnimateObject>(
            std::make_shared<platform::FrameAnimation>(std::vector(6, platform::Texture::transparent())));
        // Ten frames a second make one frame last 100 ms, which is the step that framesShown()
        // takes.
        made->setFrameRate(10);
        record(*made, {CAnimatedEvent::ANIMATEDOVER});
        return made;
    }

    // Moves the clock one frame at a time and writes down the frame shown after each step, counted
    // from 1. Six frames in a loop from the first thus read "234561".
    static QString framesShown(const CGAnimateObject& animation, int ticks) {
        QString shown;
        while (ticks-- > 0) {
            Clock::step(100);
            shown += QString::number(animation.mc()->currentFrame() + 1);
        }
        return shown;
    }

    platform::Object listener;
    QStringList heard;
};

// A container with an ID that can be looked up by name at run time; its table extends the
// container's own, so inherited properties are still found.
struct Panel : Container {
    explicit Panel(QString ownId) : id(std::move(ownId)) {}

    const platform::PropertyTable& properties() const override {
        static const platform::PropertyTable table(&Container::properties(),
                                                   {platform::property("id", &Panel::id)});
        return table;
    }

    QString id;
};

TEST_F(DisplayTest, ToolsSearchUpAndDownTheTree) {
    const auto outer = stage().add<Panel>("outer");
    const auto inner = outer->add<Panel>("inner");
    const auto leaf = inner->add<Container>();

    EXPECT_EQ(Tools::getParentByPrototype<Panel>(leaf.get()), inner.get());
    // The search begins with the object itself, whereas isParent() does not count an object as its
    // own parent.
    EXPECT_EQ(Tools::getParentByPrototype<Panel>(inner.get()), inner.get());
    EXPECT_EQ(Tools::getParentByPrototype<Panel>(leaf.get(), "outer"), outer.get());
    EXPECT_EQ(Tools::getParentByPrototype<Quad>(leaf.get()), nullptr);
    EXPECT_TRUE(Tools::isParent(outer.get(), leaf.get()));
    EXPECT_FALSE(Tools::isParent(leaf.get(), leaf.get()));
    // Without the last argument only direct children are searched, and "inner" lies one level
    // deeper.
    EXPECT_EQ(Tools::getElementByID(&stage(), "inner"), nullptr);
    EXPECT_EQ(Tools::getElementByID(&stage(), "inner", true), inner.get());

    inner->setVisible(false);
    // Only the ancestors matter here: a hidden object with visible parents still gives true.
    EXPECT_TRUE(Tools::isParentVisible(inner.get()));
    EXPECT_FALSE(Tools::isParentVisible(leaf.get()));

    EXPECT_EQ(Tools::getProperty<QString>(inner.get(), "id"), "inner");
    // A text that is no number gives no value, but a property that does not exist gives NaN when
    // read as a number. The fallback of 0 makes the next check fail if it gives no value.
    EXPECT_EQ(Tools::getProperty<double>(inner.get(), "id"), std::nullopt);
    EXPECT_TRUE(std::isnan(Tools::getProperty<double>(leaf.get(), "id").value_or(0)));
}

TEST_F(DisplayTest, ASpriteTakesItsSkinsPlace) {
    const auto holder = stage().add<Container>();
    const auto skin = holder->add<Quad>(10, 10);
    holder->add<Container>();
    skin->setName("skin");
    skin->setPosition(30, 40);

    // Wrapping puts the sprite at the skin's index, with its name and position, and moves the skin
    // to the origin inside it. The overall place on the stage therefore stays the same.
    const auto sprite = GSprite::wrap(skin);
    EXPECT_EQ(holder->getChildAt(0), sprite);
    EXPECT_EQ(sprite->name(), "skin");
    EXPECT_EQ(sprite->bounds(), QRectF(30, 40, 10, 10));
    EXPECT_EQ(skin->bounds(), QRectF(0, 0, 10, 10));

    sprite->setContent<GSprite>();
    EXPECT_EQ(skin->parent(), nullptr);
    sprite->destoryWhenRemove = true;
    // Removing an ancestor is enough to set off the sprite's destruction, which reaches its
    // content and takes the sprite out of its holder.
    holder->removeFromParent();
    EXPECT_TRUE(static_cast<GSprite&>(*sprite->content()).destoryed());
    EXPECT_EQ(sprite->parent(), nullptr);
}

TEST_F(DisplayTest, ManyChangesAreValidatedOnce) {
    const auto component = GSprite::wrap<CGBase>(stage().add<Quad>(10, 10));
    record(*component, {CMoveEvent::MOVE, CResizeEvent::RESIZE});
    record(stage(), {CResizeEvent::CHILD_RESIZE});
    component->delayUpatePosition = true;
    component->setX(5);
    component->setX(8);
    component->setWidth(20);
    component->setHeight(20);
    // The getter gives the latest value at once, while the bounds keep the old position until
    // validation.
    EXPECT_EQ(component->x(), 8);
    EXPECT_EQ(component->bounds().x(), 0);
    EXPECT_TRUE(heard.isEmpty());

    advance(100);
    EXPECT_EQ(component->bounds(), QRectF(8, 0, 20, 20));
    // Two changes of position and two of size give one event each, and the stage hears of the
    // child's new size last.
    EXPECT_EQ(heard, (QStringList{"move", "resize", "child_resize"}));
}

TEST_F(DisplayTest, ListenersCanRefuseHidingAndRemoval) {
    const auto component = stage().add<CGBase>();
    component->setRefreshInterval(50);
    record(*component, {CGEvent::UPDATE_COMPLETE});
    for (const char* type : {CGEvent::HIDE, CGEvent::REMOVE})
        component->addEventListener(type, &listener, [](CGEvent& event) { event.preventDefault(); });
    component->setVisible(false);
    component->destory();
    Clock::step(100);
    EXPECT_TRUE(component->visible() && component->stage() && !component->destoryed());
    // The refresh interval of 50 ms fits twice into the 100 ms step, so the refused destory() has
    // not stopped the updates.
    EXPECT_EQ(heard.size(), 2);

    component->removeEventListeners(CGEvent::REMOVE);
    component->setEnabledTick(true);
    component->destory();
    Clock::step(100);
    EXPECT_EQ(component->stage(), nullptr);
    // After the real removal neither the interval nor the tick may cause another update.
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(DisplayTest, TheBitmapCacheShowsASnapshotUntilRenderedAgain) {
    const auto skin = std::make_shared<Quad>(10, 10, 0xFF0000);
    const auto component = GSprite::wrap<CGBase>(skin);
    component->setAsBitmap(true);
    skin->setColor(0x00FF00);
    // The cached picture still has the old colour, although the skin has already changed.
    EXPECT_EQ(CColorUtil::getColorAtPoint(*component, 5, 5), 0xFF0000u);
    component->reRenderBitmap();
    EXPECT_EQ(CColorUtil::getColorAtPoint(*component, 5, 5), 0x00FF00u);
    component->setAsBitmap(false);
    // The single child is the skin again; the cached picture must be gone.
    EXPECT_EQ(component->numChildren(), 1);
    EXPECT_TRUE(skin->visible());
}

TEST_F(DisplayTest, AnAnimationLoopsOrPlaysARange) {
    const auto clip = animation();
    clip->Play(0, 5);
    // A start of 0 or an end of 7 does not fit six frames counted from 1, and the clip loops over
    // all six instead.
    clip->Play(1, 7);
    // Nothing advances until the tick is enabled.
    EXPECT_EQ(framesShown(*clip, 1), "1");
    clip->setEnabledTick(true);
    EXPECT_EQ(framesShown(*clip, 7), "2345612");
    clip->setPaused(true);
    EXPECT_EQ(framesShown(*clip, 1), "2");
    clip->setPaused(false);

    clip->Play(3, 5);
    EXPECT_EQ(framesShown(*clip, 2), "45");
    EXPECT_TRUE(heard.isEmpty());
    // The clip holds the range's last frame. The event comes on a step after frame 5 was first
    // shown, and only once.
    EXPECT_EQ(framesShown(*clip, 3), "555");
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(DisplayTest, AnAnimationEndsHiddenOrOnItsLastFrame) {
    const auto once = animation();
    const auto waiting = animation();
    once->playOnce = true;
    waiting->playwait = true;
    once->setEnabledTick(true);
    waiting->setEnabledTick(true);
    // One step of 20 frames carries both clips far beyond their end, and each must still report it
    // just once.
    Clock::step(2000);
    EXPECT_EQ(framesShown(*waiting, 10), "6666666666");
    EXPECT_FALSE(once->visible());
    EXPECT_TRUE(waiting->visible());
    EXPECT_EQ(heard.size(), 2);
}

} // namespace
