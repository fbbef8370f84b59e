/*
 * Opens the dialogs that live inside a screen and checks the result that each control hands to the
 * close handler. A table lists the dialogs with their ways out, and one routine walks through it
 * on a tall and on a short stage. The other tests cover what the table can't show: screens that
 * leave the stage while a dialog is open, drags, texts and the hand-over to WeChat. Results gather
 * in the fixture's list, and a touch counter on the screen shows whether a dialog let a touch
 * through.
 */
#include "DialogTest.h"
#include "baselib/settings/Settings.h"
#include "dialogs/consent/CLicenseContentDlg.h"
#include "dialogs/consent/CLicenseDlg.h"
#include "dialogs/notices/CAlertDlg.h"
#include "dialogs/promotions/CNewComerDlg.h"
#include "dialogs/sharing/CShareDlg.h"
#include "dialogs/sharing/WeChatAccountDlg.h"
#include "dialogs/sheets/CPBirthdayDlg.h"
#include "dialogs/sheets/CPhotomenudlg.h"
#include "dialogs/sheets/CSelectSexDlg.h"
#include "platform/services/DesktopLauncher.h"
#include "support/Desktop.h"

using namespace dialogs;
using namespace platform;
using shell::CExchageInfo;

namespace {

class InScreenDialogsTest : public DialogTest {
protected:
    using DialogTest::DialogTest;

    bool isOpen() const { return !findAll<CBaseDlg>().empty(); }

    // Opens each WeChat account dialog and presses "去粘贴", which copies its account.
    void pasteEachWeChatAccount(const std::function<void(const QString& account)>& then) {
        const auto& settings = baselib::Settings::current();
        for (const auto& [open, account] : {std::pair{&CWxCustomerDlg::showDLG, settings.weChatCustomerId},
                                            {&CWxGzhDlg::showDLG, settings.weChatOfficialId}}) {
            open(*screen, nullptr);
            finishOpening();
            tapText("去粘贴");
            EXPECT_EQ(services().clipboard.text, account);
            then(account);
        }
    }

    // Opens each dialog once for every way out of it.
    void checkEveryWayOut(const QString& screenshotSuffix) {
        using Handler = CBaseDlg::CloseHandler;
        // One dialog with its ways out. The name goes into traces and screenshot names, and
        // resultByControl maps the name of a control to the value its press must deliver. An empty
        // value means that the handler is still called, but with an invalid QVariant.
        struct Case {
            const char* name;
            std::function<void(Container&, Handler)> open;
            QVariantMap resultByControl;
        };
        const Case cases[] = {
            {"alert",
             [](Container& on, Handler done) {
                 CAlertDlg::showDLG(on, "确定要立刻开始清理吗？", "取消", "清理", done);
             },
             {{"_btnok", "1"}, {"_btncancel", "0"}, {"_btnclose", "0"}}},
            {"consent", CLicenseDlg::showDLG, {{"_btnok", true}}},
            {"privacy",
             [](Container& on, Handler done) { CLicenseContentDlg::showDLG(on, false, done); },
             {{"_btncancel", {}}}},
            {"newcomer", CNewComerDlg::showDLG, {{"_btnclose", {}}}},
            {"photomenu",
             CPhotomenudlg::showDLG,
             {{"_btnphotograph", "camera"}, {"_btnAlbum", "cameraroll"}, {"_btnCancel", {}}}},
            {"sex",
             [](Container& on, Handler done) { CSelectSexDlg::showDLG(on, true, done); },
             {{"_txconfirm", true}, {"_btncancel", ""}}},
            {"birthday", CPBirthdayDlg::showDLG, {{"_txconfirm", "2021 年 05 月 09 日"}, {"_btncancel", ""}}},
            {"share",
             CShareDlg::showDLG,
             {{"_wxcircle", "wxcircle"}, {"_txwx", "wechat"}, {"_copy", "copy"}, {"_btnclose", ""}}},
            {"wxcustomer", CWxCustomerDlg::showDLG, {{"_btncancel", {}}, {"_btnclose", {}}}},
            {"wxgzh", CWxGzhDlg::showDLG, {{"_btnok", {}}}},
        };
        // The birthday sheet starts from this date, so confirming it untouched gives "2021 年 05 月
        // 09 日". It is opened twice, and the date must outlast the first round, which cancels.
        CExchageInfo::instance().dataString = "2021-05-09";
        for (const auto& [name, open, ways] : cases) {
            for (const QString& control : ways.keys()) {
                SCOPED_TRACE(name + (' ' + control.toStdString()));
                open(*screen, noting());
                finishOpening();
                // QMap hands out its keys in sorted order, so firstKey() is the first round and
                // each dialog is pictured once. For the alert that is "_btncancel".
                if (control == ways.firstKey())
                    screenshot("dialog-" + (name + screenshotSuffix));
                // A touch beside the controls must neither close the dialog nor reach the screen
                // below. If it closed the dialog, the control would be gone for the next tap; if
                // it got through, screenTaps would no longer be 0 at the end.
                tap({20, 20});
                tapNamed(control);
                // Comparing the whole list proves that the handler ran exactly once. The exchange
                // empties it for the next round.
                EXPECT_EQ(std::exchange(results, {}), QVariantList{ways[control]});
                EXPECT_FALSE(isOpen());
            }
        }
        EXPECT_EQ(screenTaps, 0);
    }
};

struct InScreenDialogsOnAShortStageTest : InScreenDialogsTest {
    InScreenDialogsOnAShortStageTest() : InScreenDialogsTest({1080, 1920}) {}
};

TEST_F(InScreenDialogsTest, EveryControlGivesItsResult) {
    checkEveryWayOut("");
}

TEST_F(InScreenDialogsOnAShortStageTest, EveryControlGivesItsResult) {
    checkEveryWayOut("-1920");
}

TEST_F(InScreenDialogsTest, ADialogComesBackWithItsScreenAndItsHandlerMayOpenAnother) {
    CAlertDlg::showDLG(*screen, "第一问", "否", "是",
                       [this](auto&) { CAlertDlg::showDLG(*screen, "第二问"); });
    // The screen leaves and returns before the dialog has finished opening. The question must then
    // be there once, not twice, and its button must still work.
    screen->removeFromParent();
    stage().addChild(screen);
    finishOpening();
    EXPECT_EQ(shownTexts().count("第一问"), 1);
    tapText("是");
    // The handler opens the second alert while the first is closing, so the closing must not take
    // the new dialog with it.
    EXPECT_FALSE(showsText("第一问"));
    EXPECT_TRUE(showsText("第二问"));
}

TEST_F(InScreenDialogsTest, TheConsentShowsItsTextsAndStaysOpenWhenDeclined) {
    // Replaces the exit hook with one that notes its argument. As this hook does not quit, the
    // test can see that declining asks to forget the device and leaves the dialog open.
    CExchageInfo::instance().appexit = [this](bool forgetDevice) { results << QVariant(forgetDevice); };
    CLicenseDlg::showDLG(*screen);
    finishOpening();
    EXPECT_TRUE(showsText("存储和相机权限"));
    tapText("《隐私政策》");
    EXPECT_TRUE(showsText("云豚乐园隐私政策"));
    tapText("《用户协议》");
    EXPECT_TRUE(showsText("云豚乐园用户协议"));
    tapText("不同意");
    EXPECT_EQ(results, QVariantList{true});
    EXPECT_TRUE(isOpen());
    // A text that is not there reads as an empty string and raises no error.
    EXPECT_EQ(CLicenseData("absent.txt").read(), "");
}

TEST_F(InScreenDialogsTest, TheNewcomerDialogMayLeadAwayFromItsScreen) {
    for (const auto& [caption, event] : {std::pair{"注册", "register"}, {"登录", "denglu"}}) {
        // The listener takes the screen off the stage while the dialog is still handling the tap,
        // so the dialog must cope with losing its parent in the middle of its own event.
        screen->addEventListener(event, screen.get(), [this] { screen->removeFromParent(); });
        CNewComerDlg::showDLG(*screen);
        finishOpening();
        tapText(caption);
        EXPECT_EQ(screen->stage(), nullptr);
        // The screen goes back first, so that a dialog still attached to it would show up in the
        // check that follows.
        stage().addChild(screen);
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(InScreenDialogsTest, TheSexWheelFollowsADrag) {
    // Start, drag distance and expected choice, where true stands for "男". Dragging up by 300
    // moves from "男" to "女" and dragging down moves back. The last case drags down from "男", where
    // the wheel has nothing further and must stay.
    const std::tuple<bool, double, bool> cases[] = {
        {true, -300, false}, {false, 300, true}, {false, 0, false}, {true, 300, true}};
    for (const auto& [boy, distance, chosen] : cases) {
        CSelectSexDlg::showDLG(*screen, boy, noting());
        finishOpening();
        drag({540, 2000}, {540, 2000 + distance});
        // The wheel shifts by 100 between its two positions, so "男" rests at 385 when chosen and
        // at 285 when not; the name that is not chosen is half transparent.
        EXPECT_EQ(findText("男")->y(), chosen ? 385 : 285);
        EXPECT_EQ(findText("女")->alpha(), chosen ? 0.5 : 1);
        tapNamed("_txconfirm");
        EXPECT_EQ(std::exchange(results, {}), QVariantList{chosen});
    }
}

TEST_F(InScreenDialogsTest, AShareIconCountsWhereverItIsReleased) {
    CShareDlg::showDLG(*screen, noting());
    finishOpening();
    press(centreOf(findText("微信")));
    EXPECT_EQ(findNamed("_wechat")->scaleX(), 0.9);
    // The finger leaves the icon before it lifts, yet the press alone decides: the result is still
    // "wechat".
    moveTo({10, 10});
    release({10, 10});
    EXPECT_EQ(results, QVariantList{"wechat"});
}

TEST_F(InScreenDialogsTest, TheWeChatDialogsCopyTheirAccounts) {
    pasteEachWeChatAccount([](const QString&) {});
    // One launch for each of the two dialogs, both with the same address; the account travels only
    // by clipboard.
    EXPECT_EQ(services().launcher.opened, QStringList(2, "weixin://"));
}

// With the services simulated, a sheet stands in for WeChat and says what there is to paste.
TEST_F(InScreenDialogsTest, ASimulatedWeChatSaysWhichAccountWasCopiedAndOpensNothing) {
    // Created before the dialogs are opened, so that it can note whatever they would open on the
    // desktop during the test.
    const support::DesktopOpens desktopOpens;
    runtime().services().launcher = std::make_shared<DesktopLauncher>(true);
    int dialog = 0;
    pasteEachWeChatAccount([&](const QString& account) {
        finishOpening();
        EXPECT_FALSE(isOpen());
        screenshot(QString("dialogs-wechat-simulated-%1").arg(++dialog));
        EXPECT_EQ(support::wordsOnScreen(),
                  QStringList({"模拟 · 微信",
                               "将打开微信\n已复制账号：" + account + "\n（这是模拟，不会真的打开微信。）",
                               "知道了"}));
        // The sheet has to be dismissed within the callback, or it would still be up when the
        // second dialog is opened.
        tapNativeButton("知道了");
        frame();
        EXPECT_THAT(support::wordsOnScreen(), testing::IsEmpty());
    });
    EXPECT_THAT(desktopOpens.opened, testing::IsEmpty());
}

} // namespace
