/*
 * Tests the notices that come and go over a screen: toasts, the wait popup, the message box and
 * the base class for popups. Time is moved on by hand, so the tests can look just before and just
 * after a notice should end. Callbacks and close handlers write to results, which shows which of
 * them ran and with what code.
 */
#include "DialogTest.h"
#include "dialogs/base/MDialogBase.h"
#include "dialogs/notices/CInfomation.h"
#include "dialogs/notices/CToast.h"
#include "platform/display/FrameAnimation.h"

using namespace dialogs;
using namespace platform;

namespace {

using NoticesTest = DialogTest;

TEST_F(NoticesTest, ANewToastReplacesTheOldOneAndItsCallback) {
    CToast::show(screen, "第一条", [this] { results << 1; });
    advance(2000);
    CToast::show(screen, "已加入下载列表", [this] {
        results << 2;
        CToast::show(screen, "第三条", [this] { results << 3; });
    });
    // A toast is still up after 2600 ms and gone by 3100. The first one would have ended by now,
    // so the empty results show that its callback was dropped with it.
    advance(2600);
    screenshot("toast");
    EXPECT_EQ(shownTexts(), QStringList{"已加入下载列表"});
    EXPECT_TRUE(results.isEmpty());

    advance(500);
    // The callback of the second toast opens the third, which stays: the old toast must be out of
    // the way before its callback runs.
    EXPECT_EQ(shownTexts(), QStringList{"第三条"});
    CToast::clean(&stage());
    EXPECT_TRUE(showsText("第三条"));
    // Cleaning works on the given parent only, so the call for the stage left this toast alone. It
    // also drops the callback, so 3 never appears in results.
    CToast::clean(screen);
    EXPECT_TRUE(shownTexts().isEmpty());
    advance(3500);
    EXPECT_EQ(results, QVariantList{2});
}

TEST_F(NoticesTest, AToastPlaysAgainWithItsScreenAndOutlivesADisposedOne) {
    CToast::show(screen, "你好", [this] { results << 1; });
    advance(2000);
    screen->removeFromParent();
    advance(2000);
    stage().addChild(screen);
    // Shown for 2000 ms before the screen left, the toast starts over on return: it is still up
    // after another 2600.
    advance(2600);
    EXPECT_TRUE(showsText("你好"));
    EXPECT_TRUE(results.isEmpty());
    advance(500);
    EXPECT_EQ(results.size(), 1);

    CToast::show(screen, "你好");
    // Disposes the screen with its toast still running; the next toast must not trip over the old
    // one.
    screen->removeFromParent(true);
    CToast::show(&stage(), "再见");
    EXPECT_TRUE(showsText("再见"));
}

TEST_F(NoticesTest, TheWaitPopupSpinsAndBlocksUntilItsFirstClose) {
    const auto wait = CInfomation::showWait(noting());
    const FrameAnimation* spinner = findAll<FrameAnimation>().at(0);
    advance(300);
    screenshot("wait");
    EXPECT_EQ(spinner->currentFrame(), 3);
    EXPECT_NEAR(spinner->boundsIn(nullptr).center().x(), 540, 3);
    EXPECT_NEAR(spinner->boundsIn(nullptr).width(), spinner->boundsIn(nullptr).height(), 0.01);
    tap({100, 2200});
    EXPECT_EQ(screenTaps, 0);

    EXPECT_TRUE(wait->closeDialog(0));
    // Only the first close counts. The second returns false and its code 1 never reaches the
    // handler.
    EXPECT_FALSE(wait->closeDialog(1));
    EXPECT_EQ(results, QVariantList{0});

    CInfomation::showWait(nullptr, false);
    tap({100, 2200});
    EXPECT_EQ(screenTaps, 1);
}

TEST_F(NoticesTest, TheMessageBoxClosesWithOne) {
    CInfomation::showDLG("", "", 1, noting());
    screenshot("messagebox");
    tapText("确　定");
    EXPECT_EQ(results, QVariantList{1});
}

TEST_F(NoticesTest, ADeferredCloseKeepsItsFirstCodeAndMayBeAbandoned) {
    // Returning false from onDestroy() holds the close back until closeDialogConfirm(). Meanwhile
    // abandonClosing() decides whether a new doModal() may cancel the pending close or has to
    // throw.
    struct Lingering : MDialogBase {
        Lingering() : MDialogBase(false, true) {}
        bool onDestroy() override { return false; }
        bool abandonClosing() override { return yields; }
        bool yields = false;
    };
    const auto popup = std::make_shared<Lingering>();
    popup->doModal(true, noting());
    popup->closeDialog();
    popup->closeDialog(MDialogBase::IDOK);
    EXPECT_FALSE(popup->isPopuped());
    EXPECT_THROW(popup->doModal(), Error);
    popup->closeDialogConfirm();
    // The code of the first close arrives, although a second one with IDOK came in before the
    // confirmation.
    EXPECT_EQ(results, QVariantList{2u});

    popup->yields = true;
    popup->doModal(true, noting());
    popup->closeDialog();
    popup->doModal(false, noting());
    // The reopening has cancelled the pending close, so this late confirmation must leave the
    // popup up. It is now not modal, and the tap reaches the screen.
    popup->closeDialogConfirm();
    EXPECT_TRUE(popup->isPopuped());
    tap({100, 2200});
    EXPECT_EQ(screenTaps, 1);
}

} // namespace
