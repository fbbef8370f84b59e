/*
 * Checks two horizontal strips, a list and a row of tabs, that lie inside a vertically scrolling
 * screen. Tiles and Tabs derive from the two CHListBase classes to fill them with items and to
 * expose protected state. The fixture places a strip in the screen's content and collects the
 * indices it reports; the tests then drag across it and compare the strip's offset with the
 * screen's. One gesture may move the strip or the screen but not both, which is settled through
 * the shared CLock.
 */
#include "ScrollingFixture.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/lists/CHListBase.h"
#include "toolkit/tabs/CHListBase.h"

namespace toolkit::fixture {
namespace {

using platform::Quad;
using platform::TouchEvent;

class Tiles : public lists::CHListBase {
public:
    explicit Tiles(int count) : CHListBase(640, 187, 0xFFFFFF) {
        for (int i = 0; i < count; ++i) {
            const auto tile = std::make_shared<lists::ListItem>();
            tile->add<Quad>(350, 300, 0xFE817F);
            tile->addEventListener(TouchEvent::Type, this, &Tiles::onClick);
            addItem(tile, QRectF(i * 200, 0, 200, 187));
        }
        // The content width sets the end position: six tiles make 1200, so a strip 640 wide stops
        // at 640 - 1200 = -560.
        m_maxwidth = count * 200;
        layout();
    }

    bool isBuilt(int index) const { return m_aupstate[index]->bcreate(); }
};

class Tabs : public tabs::CHListBase {
public:
    explicit Tabs(int count) : CHListBase(640, 187, 0xFFFFFF, 165) {
        for (int i = 0; i < count; ++i) {
            const auto tab = m_aupstate.emplace_back(m_contain->add<Quad>(290, 300, 0xFE817F));
            tab->setX(i * 290);
            tab->addEventListener(TouchEvent::Type, this, &Tabs::onClick);
        }
    }

    double offset() const { return m_contain->x(); }
};

class SidewaysList : public ScrollingFixture {
protected:
    // Lies within a strip that starts at 1000 and is 187 high, so touches at this height land on
    // it.
    static constexpr double Y = 1100;

    // The listener sits on the screen, so a selection has to travel up from the strip to be
    // recorded. The returned reference relies on the content keeping the strip alive.
    template <class Strip>
    Strip& show(int count) {
        const auto strip = screen.content().add<Strip>(count);
        strip->setY(1000);
        screen.addEventListener(MyEventTypes::SELECTED_CHANGED, &screen,
                                [this](platform::Event& event) { selected << event.data().toInt(); });
        return *strip;
    }

    // Runs while the fixture is being constructed, so showRows must need nothing beyond what the
    // base constructor has prepared.
    RowScreen& screen = showRows(20);
    QList<int> selected;
};

TEST_F(SidewaysList, DiagonalSwipeMovesOneAxisAndOpensNothing) {
    auto& tiles = show<Tiles>(10);
    // Goes 400 sideways and 200 up, so the strip takes the gesture; the drag below goes 200
    // sideways and 400 up, so the screen takes it. The loser must not move at all.
    drag({900, Y}, {500, Y - 200});
    advance(1100);
    const double posx = tiles.posx();
    EXPECT_LT(posx, -400);
    EXPECT_EQ(screen.scrolled(), 0);

    drag({900, Y}, {700, Y - 400});
    advance(1100);
    EXPECT_EQ(tiles.posx(), posx);
    EXPECT_NEAR(screen.scrolled(), 400, 1);

    EXPECT_TRUE(selected.isEmpty());
    EXPECT_TRUE(screen.opened.isEmpty());
    EXPECT_TRUE(CLock::instance().checkLock());
}

TEST_F(SidewaysList, ListOvershootsSnapsBackAndBuildsOnlyItsWindow) {
    auto& tiles = show<Tiles>(6);
    // The strip is 640 wide and tile 4 starts at 4 * 200 = 800, out of view and therefore not yet
    // built.
    EXPECT_FALSE(tiles.isBuilt(4));
    press({1000, Y});
    slide({1000, Y}, {100, Y});
    // A drag of 900 is held at 120 past the end: -560 - 120 = -680. After the release the list
    // first runs on a little further and then snaps back to -560.
    EXPECT_EQ(tiles.posx(), -680);
    release({100, Y});
    advance(250);
    EXPECT_LT(tiles.posx(), -680);
    advance(350);
    EXPECT_EQ(tiles.posx(), -560);
    EXPECT_FALSE(tiles.isBuilt(1));
    EXPECT_TRUE(tiles.isBuilt(5));

    // At offset -560 the touch at 200 falls on content position 760, inside the slot of tile 3,
    // which spans 600 to 800.
    tap(QPointF(200, Y));
    EXPECT_EQ(selected, QList<int>{3});
}

TEST_F(SidewaysList, TabsGlideSnapAndSelect) {
    auto& tabs = show<Tabs>(8);
    // A travel of 60 still counts as a tap. The finger goes down at 600 on tab 2, which begins at
    // 580, and lifts over tab 1; the tab that was pressed wins.
    drag({600, Y}, {540, Y});
    EXPECT_EQ(tabs.offset(), 0);
    EXPECT_EQ(selected, QList<int>{2});

    drag({600, Y}, {400, Y});
    advance(2000);
    EXPECT_NEAR(tabs.offset(), -220, 0.01);

    press({1000, Y});
    slide({1000, Y}, {100, Y});
    // The tabs also give way by 120: -780 is that far past their end at -660. Neither this swipe
    // nor the one before adds a selection.
    EXPECT_EQ(tabs.offset(), -780);
    release({100, Y});
    advance(350);
    EXPECT_EQ(tabs.offset(), -660);
    EXPECT_EQ(selected, QList<int>{2});
}

TEST_F(SidewaysList, ListDisposedUnderTheFingerFreesTheLock) {
    auto& tiles = show<Tiles>(10);
    press({900, Y});
    slide({900, Y}, {500, Y});
    EXPECT_TRUE(CLock::instance().checkHLock());
    // The strip goes away in mid-drag while it holds the horizontal lock, and the release that
    // follows must not leave the lock taken.
    tiles.removeFromParent(true);
    release({500, Y});
    EXPECT_TRUE(CLock::instance().checkLock());
}

TEST_F(SidewaysList, NarrowContentReturnsToItsStart) {
    auto& tiles = show<Tiles>(1);
    auto& tabs = show<Tabs>(2);
    tabs.setY(1500);
    // One tile is 200 wide and two tabs are 580, both less than the strip's 640, so there is
    // nowhere to scroll to. A plain tap, a pull left and a pull right must each end at 0.
    for (const double travel : {0.0, -200.0, 200.0}) {
        drag({250, Y}, {250 + travel, Y});
        drag({250, Y + 500}, {250 + travel, Y + 500});
        advance(2000);
        EXPECT_EQ(tiles.posx(), 0) << travel;
        EXPECT_EQ(tabs.offset(), 0) << travel;
    }
}

} // namespace
} // namespace toolkit::fixture
