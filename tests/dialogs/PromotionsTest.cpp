#include "dialogs/promotions/CAdCompleteDlg.h"
#include "dialogs/promotions/CAdvperdayDlg.h"
#include "dialogs/promotions/CNewerRewardDlg.h"
#include "support/AppTest.h"
#include "toolkit/placement/CPosUtil.h"

using namespace dialogs;
using namespace platform;

namespace {

class PromotionsTest : public support::AppTest {
protected:
    void SetUp() override {
        startSignedIn();
        panel = stage().add<Container>();
        panel->setScale(toolkit::CPosUtil::viewscalex);
    }

    void finishOpening() {
        settle();
        advance(400);
    }

    void openBox() {
        server().offerDailyBox(DeviceId);
        CAdvperdayDlg::showDLG(*panel);
        finishOpening();
    }

    const QPointF middle{540, 1170};
    ContainerPtr panel;
};

TEST_F(PromotionsTest, TwoTapsOnTheBoxOpenOneConfirmation) {
    openBox();
    screenshot("dialog-box");
    // Nothing settles between the taps, so the second comes before the first has been followed
    // through.
    tap(middle);
    tap(middle);
    settle();
    finishOpening();
    screenshot("dialog-box-claimed");
    EXPECT_TRUE(findAll<CAdvperdayDlg>().empty());
    EXPECT_EQ(findAll<CAdCompleteDlg>().size(), 1u);
    EXPECT_GE(server().count("earnPointPrompt"), 1);
    EXPECT_GE(server().count("closeBoxPrompt"), 1);

    tapNamed("_btnclose");
    EXPECT_EQ(panel->numChildren(), 0);
}

TEST_F(PromotionsTest, TheBoxStaysAfterAFailureAndClosesWithoutPointsAfterARefusal) {
    openBox();
    // A reply that is not JSON keeps the box open for another tap, while a content of false is a
    // refusal and closes it without a confirmation.
    server().replaceReply("earnPointPrompt", "<html>");
    tap(middle);
    settle();
    EXPECT_EQ(findAll<CAdvperdayDlg>().size(), 1u);

    server().replaceContent("earnPointPrompt", false);
    tap(middle);
    settle();
    EXPECT_EQ(panel->numChildren(), 0);
}

TEST_F(PromotionsTest, TheRedPacketLeadsToTheCouponsEvenWhenRefused) {
    QString url;
    panel->addEventListener("webview", panel.get(),
                            [&](Event& event) { url = event.field("url").toString(); });
    server().replaceReply("coupon_exchange", R"({"error": 1, "message": "已经领过了"})");
    CNewerRewardDlg::showDLG(*panel);
    finishOpening();
    screenshot("dialog-redpacket");
    tapText("点击领取");
    settle();
    // Compared only up to the timestamp, whose value changes.
    EXPECT_TRUE(url.startsWith(server().webRoot() + "coupon.php?flag=list&uid=10001&timestamp=")) << url;
    EXPECT_EQ(panel->numChildren(), 0);
}

} // namespace
