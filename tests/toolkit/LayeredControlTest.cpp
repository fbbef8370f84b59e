/*
 * Moves controls, panels, scroll bars and a window on the test clock and checks where they end up.
 * Small subclasses supply what the cases need: a panel whose scroll bar can be reached, a caption
 * with a label property and a window with a title strip. Animated cases stop the clock between and
 * after the expected phases, while the range and placement cases call the code directly.
 */
#include "platform/core/Property.h"
#include "platform/display/Quad.h"
#include "support/StageTest.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/layers/MControl7.h"
#include "toolkit/layers/MyTween.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/views/UScreen.h"
#include "toolkit/window/CScrollBar.h"
#include "toolkit/window/MControl.h"

namespace toolkit {
namespace {

using platform::AnimationClock;
using platform::Quad;
using LayeredControl = support::StageTest;

constexpr int Vertical = MControl7::SBAR_TYPE_VERT;

struct Panel : MControl7 {
    explicit Panel(int policy) {
        setSize(400, 600);
        sbarEnable(Vertical, true, policy);
        sbarSetRange(Vertical, 0, 1000);
    }
    using MControl7::_vertScrollBar;
};

// The window reads and writes its title through the "label" property, so a plain Quad is refused
// as a title control. Being untouchable, the caption does not take the press meant for the title
// background.
struct Caption : Quad {
    Caption() : Quad(10, 10) { setTouchable(false); }

    const platform::PropertyTable& properties() const override {
        static const platform::PropertyTable table(&Quad::properties(),
                                                   {platform::property("label", &Caption::label)});
        return table;
    }

    QString label = "Untitled";
};

struct Window : MControl {
    Window() : MControl("window", true, false, true) {
        setSize(400, 600);
        _backgroundTitle = add<Quad>(1, 1);
        _backgroundTitleHeight = 80;
        _backgroundTitle->addEventListener(platform::TouchEvent::Type, this, &Window::onTouchTitleBackground);
    }
};

// The first moveTo() returns false because the control already stands at 0, 0. The chained legs
// end after 0.2, 0.5 (with a pause of 0.1) and 0.7 seconds, so 600 ms falls within the last leg
// and 800 ms after it. A move of zero duration sets the position at once.
TEST_F(LayeredControl, MoveChainAnnouncesItsEndOnceAndThenHides) {
    const auto control = stage().add<MControlFeasEx>();
    int moved = 0;
    control->addEventListener(MyEventTypes::OBJ_MOVED, control.get(), [&moved] { ++moved; });
    EXPECT_FALSE(control->moveTo(1, 0, 0));

    control->moveTo(0.2, 100, 0);
    control->moveNextTo(0.2, 0.1, 100, 200);
    control->moveNextTo(0.2, 0, 300, 200, 0.5, false);
    advance(600);
    EXPECT_EQ(control->y(), 200);
    EXPECT_TRUE(control->visible());
    EXPECT_EQ(moved, 0);

    advance(200);
    EXPECT_EQ(control->x(), 300);
    EXPECT_FALSE(control->visible());
    EXPECT_FALSE(control->moveIsMoving());
    EXPECT_EQ(moved, 1);

    control->moveTo(0, 5, 6);
    EXPECT_EQ(control->x(), 5);
    advance(32);
    EXPECT_EQ(moved, 2);
}

TEST_F(LayeredControl, BarRollsBackThenFadesOutUnlessItIsAlwaysOn) {
    const auto automatic = stage().add<Panel>(Panel::SBAR_POLICY_AUTO);
    const auto always = stage().add<Panel>(Panel::SBAR_POLICY_ON);
    // -40 lies before the start of the range at 0, so the bars have to come back on their own.
    // After 2092 ms the automatic one is back and still opaque, and after 2692 ms it has faded.
    for (const auto& panel : {automatic, always})
        panel->sbarSetPosition(Vertical, -40, 0.3, false, 1);
    advance(192);
    EXPECT_NEAR(automatic->sbarVertPosition(), -40, 2);
    advance(1900);
    EXPECT_EQ(automatic->sbarVertPosition(), 0);
    EXPECT_EQ(automatic->_vertScrollBar->alpha(), 1);
    advance(600);
    EXPECT_EQ(automatic->_vertScrollBar->alpha(), 0);
    EXPECT_EQ(always->_vertScrollBar->alpha(), 1);
}

TEST_F(LayeredControl, DisposalInMidFadeLeavesNoTween) {
    const auto panel = stage().add<Panel>(Panel::SBAR_POLICY_AUTO);
    // Holding the bar here keeps its address valid after dispose(), for the search among the
    // tweens.
    const auto bar = panel->_vertScrollBar;
    panel->sbarSetPosition(Vertical, 500);
    advance(100);
    panel->dispose();
    EXPECT_FALSE(AnimationClock::shared().containsTweens(bar.get()));
    EXPECT_FALSE(panel->parent());
    EXPECT_FALSE(panel->sbarEnable(Vertical, true, 0));
}

TEST_F(LayeredControl, WindowIsDraggedByItsTitle) {
    const auto window = stage().add<Window>();
    EXPECT_THROW(window->setTitleCtrl(std::make_shared<Quad>(1, 1)), platform::Error);
    const auto caption = std::make_shared<Caption>();
    window->setTitleCtrl(caption);
    EXPECT_EQ(window->title(), "Untitled");
    window->setTitle("Albums");
    EXPECT_EQ(caption->label, "Albums");

    frame();
    // A press at y 300 is below the title's 80 pixels, so this drag moves nothing. The next starts
    // at y 40 and moves the window by its whole distance, 150 and 300.
    drag({100, 300}, {200, 400});
    drag({100, 40}, {250, 340});
    EXPECT_EQ(QPointF(window->x(), window->y()), QPointF(150, 300));
    EXPECT_FALSE(window->titleDraging());
}

TEST_F(LayeredControl, ThumbOnlyBarPlacesItsThumbAndRefusesReentry) {
    const auto bar = stage().add<CScrollBar>();
    bar->setValue(5);
    EXPECT_EQ(bar->value(), 0);
    bar->setRange(50, 10);
    EXPECT_EQ(bar->maximum(), 50);

    bar->setTxrThumb(platform::Texture::transparent());
    bar->setRange(0, 100);
    bar->setPage(20);
    bar->setSize(10, 100);
    bar->setValueChangedEventEnabled(true);
    // The nested setValue(99) is ignored, so the outer value stands. Capturing a plain pointer
    // keeps the bar from owning itself through its own listener.
    bar->addEventListener(platform::Event::Change, bar.get(), [plain = bar.get()] { plain->setValue(99); });
    // A value outside the range is kept, but the thumb stays on its track: a page of 20 in 100
    // makes it 20 high, so 130 puts its top at 100 - 20 = 80.
    for (const auto& [value, top] : {std::pair{40, 40}, {-10, 0}, {130, 80}}) {
        bar->setValue(value);
        bar->validate();
        EXPECT_EQ(bar->value(), value);
        EXPECT_EQ(bar->getChildAt(0)->bounds(), QRectF(0, top, 10, 20));
    }
}

// Touching counts: a view of zero width at y 100 is in range of a window that ends at 100, which
// QRectF::intersects() would deny.
TEST_F(LayeredControl, ViewIsInRangeOnItsEdgesButNeverWithoutASize) {
    const auto view = std::make_shared<UScreen>();
    const QRectF window(0, 0, 640, 100);
    EXPECT_FALSE(view->inRange(window));
    view->setPageRC({0, 100, 0, 10});
    EXPECT_TRUE(view->inRange(window));
    view->pageRC().moveTop(101);
    EXPECT_FALSE(view->inRange(window));
}

// The scale is 1.7578125. A position of 12.9 is cut to 12 first and gives 21.09375, while a size
// is cut after scaling: 203 becomes 356.8 and then 356. Without a size, setPos() keeps the present
// one.
TEST_F(LayeredControl, PlacementCutsFractionsBeforeItScales) {
    CPosUtil::g_bscale = true;
    CPosUtil::mainscale = 1125.0 / 640;
    const auto quad = std::make_shared<Quad>(1, 1);
    CPosUtil::setPos(quad, 205, 380, 203, 60);
    EXPECT_EQ(quad->bounds(), QRectF(360.3515625, 667.96875, 356, 105));
    CPosUtil::setPos(quad, 12.9, 0);
    EXPECT_EQ(quad->bounds(), QRectF(21.09375, 0, 356, 105));
}

} // namespace
} // namespace toolkit
