/*
 * Tests the guide overlay and the drop-down menu on the empty screen, without the screens that
 * normally host them. The overlay announces each step by a Next event and waits until its host has
 * scrolled and called doNext(), a part that the test's listener plays. The menu answers each
 * opening with one event, whose data is an entry's index or empty.
 */
#include "support/SmallStageTest.h"

#include "baselib/tween/CTweenUtil.h"
#include "legacy/guide/CTeacherDlg.h"
#include "legacy/menus/CDropMenu.h"
#include "toolkit/events/MyEventTypes.h"

namespace {

using namespace legacy;
using platform::Event;
using OverlayAndMenuTest = support::SmallStageTest;

TEST_F(OverlayAndMenuTest, TheOverlayLeadsThroughThreeStepsAndClosesOnce) {
    startSignedIn();
    const auto content = screen(EmptyScreen)->add<platform::Container>();
    int closings = 0;
    const auto overlay = CTeacherDlg::showDLG([&] { ++closings; });

    // The host scrolls between the steps.
    QList<int> heard;
    // Index -1 starts no scroll, so the test calls doNext() itself after the first tap. Indices 0,
    // 1 and 2 pick the targets -645, -970 and 0, and the end of each scroll calls doNext().
    overlay->addEventListener(CTeacherDlg::Next, content.get(), [&](Event& event) {
        heard << event.field("index").toInt();
        if (heard.back() >= 0)
            baselib::CTweenUtil::to(content.get(), 1000, {{"y", std::array{-645, -970, 0}[heard.back()]}},
                                    {.onComplete = [&] { overlay->doNext(); }});
    });
    tap({320, 500});
    overlay->doNext();
    screenshot("legacy-overlay");

    for (const auto& [top, bottom] : {std::pair{374, 676}, {340, 710}, {394, 656}}) {
        ASSERT_TRUE(findTexture("10mask01"));
        EXPECT_EQ(findTexture("10mask01")->boundsIn(nullptr), QRectF(0, top, 640, bottom - top));
        tap({320, 100});
        EXPECT_FALSE(findTexture("10mask01"));
        EXPECT_EQ(closings, 0);
        // The scroll takes 1000 ms, so its onComplete has run by the end of this wait and the next
        // step, or the closing, is reached.
        advance(1100);
    }
    EXPECT_EQ(heard, (QList<int>{-1, 0, 1, 2}));
    // The last doNext() has already closed the overlay, so another close returns false and does
    // not call the callback again.
    EXPECT_FALSE(overlay->closeDialog());
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(OverlayAndMenuTest, TheMenuReportsAnEntryOrATapBesideIt) {
    startSignedIn();
    const auto menu = screen(EmptyScreen)->add<CDropMenu>();
    menu->setPosition(400, 70);
    QVariantList heard;
    menu->addEventListener(toolkit::MyEventTypes::ITEM_SELECTED, menu.get(),
                           [&](Event& event) { heard << event.data(); });
    const auto extend = [&] {
        advance(300);
        menu->doExtension();
        advance(300);
    };

    extend();
    EXPECT_FALSE(findText("直达链接"));
    // Without a link the share entry moves up into the first slot but still reports 1. Once a link
    // is set, the same point reports 0.
    const QPointF firstSlot = centreOf(findText("分享"));
    tap(firstSlot);

    menu->link = "http://example.com/";
    extend();
    screenshot("legacy-menu");
    tap(firstSlot);
    extend();
    tap({100, 900});
    advance(300);

    // Retracted, it takes no touches.
    tap({100, 900});
    tap(firstSlot);
    EXPECT_EQ(heard, (QVariantList{1, 0, QVariant()}));
}

} // namespace
