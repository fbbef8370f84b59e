/*
 * Drives the forms that come after or beside the sign-in: redeeming a card, the quick registration
 * that leads to it, and the switches that bind other accounts. Each test works through the visible
 * controls and then compares the screen with the state of the test server or of g_userinfo. Most
 * replace the destinations with blank ones after the start, as only the id of the screen reached
 * matters.
 */
#include "baselib/settings/Settings.h"
#include "dialogs/notices/CInfomation.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "signin/SignInFixture.h"
#include "signin/account/CExchangeCtrl.h"

namespace {

namespace demo = standin::demo;
using shell::CGlobalData;

using CardTest = support::SignInTest;

TEST_F(CardTest, RedeemsACard) {
    startSignedIn();
    blankDestinations();
    show("bindcard");
    const int before = account().storedValue;
    // The first number has 15 characters but only 14 digits, and the second password has 8. Both
    // are refused in the form; the third pair gets past these checks and is refused by the server.
    const QStringList refusals[] = {{"88002024000000x", "1", "云豚卡号必须是15位!"},
                                    {demo::cardNumber, "12345678", "密码必须是9位!"},
                                    {demo::cardNumber, "1234567890", "卡号或密码"}};
    for (const QStringList& refusal : refusals) {
        fillInput(0, refusal[0]);
        fillInput(1, refusal[1]);
        push("_btnbind");
        EXPECT_TRUE(showsText(refusal[2])) << shownTexts().join('|').toStdString();
    }
    // Only the last of the three refusals cost a request.
    EXPECT_EQ(server().count("check_point"), 1);

    fillInput(1, demo::cardPassword);
    push("_btnbind");
    EXPECT_GT(account().storedValue, before);
    // The form stays until its message has been read and only then gives way to "personal".
    EXPECT_EQ(activeScreenId(), "bindcard");
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "personal");

    show("bindcard");
    // A form shown again starts empty, so the redeemed card cannot be sent twice by accident.
    EXPECT_EQ(input(0).text() + input(1).text(), "");
}

TEST_F(CardTest, TheQuickRegistrationLeadsToTheCard) {
    startAsGuest();
    blankDestinations();
    open("bindcardregister");
    push("_btnconfirm");
    EXPECT_TRUE(showsText("手机号码不正确！"));
    // The phone number passes now, so the missing code is the next thing refused.
    fillField(0, NewPhone);
    push("_btnconfirm");
    EXPECT_TRUE(showsText(CodeRefused));

    tapNamed("_btncheck");
    EXPECT_EQ(button("_btncheck").text(), "99s后重发");
    EXPECT_TRUE(showsText("验证码已发送到 14700001111"));
    // Leaves the form during the countdown to see whether it goes on unseen.
    show("personal");
    EXPECT_EQ(server().lastRequest("send_sms").parameter("type"), "1");
    advance(9300);
    // On return the button carries its plain label until the next tick. 9300 and 1000 milliseconds
    // hold ten full seconds, and 99 - 10 = 89.
    show("bindcardregister");
    EXPECT_EQ(button("_btncheck").text(), "获取验证码");
    advance(1000);
    EXPECT_EQ(button("_btncheck").text(), "89s后重发");

    // Typed again, because the form was left in between.
    fillField(0, NewPhone);
    fillField(1, server().smsCode(NewPhone));
    push("_btnconfirm");
    EXPECT_EQ(activeScreenId(), "bindcard");
    // This form asks for no password, so the new account gets the default one. It must not appear
    // as a value in the trace.
    const QString password = baselib::Settings::current().defaultPassword;
    EXPECT_TRUE(account().hasPassword(password));
    EXPECT_FALSE(traced().join('\n').contains("=" + password));
}

TEST_F(CardTest, WeChatLeadsFromTheQuickRegistrationToTheCard) {
    startAsGuest();
    open("bindcardregister");
    tapNamed("_weixin");
    grantWeChat();
    EXPECT_EQ(activeScreenId(), "bindcard");
    EXPECT_TRUE(showsText("登陆成功！"));
    // Moving on by this way must also take the form's input fields off the screen.
    EXPECT_TRUE(fields().empty());
}

// The account screen has two switches of the same class, so the helpers tell them apart by
// position and judge their state by what is drawn.
struct AccountTest : support::SignInTest {
    enum Service { WeChat, Weibo };

    // The name goes into the server's state before the sign-in, which reads it: a name means that
    // WeChat is bound, an empty one that it is not.
    void start(const QString& weChatName = {}) {
        server().editState([&](standin::State& state) { state.accounts[demo::uid].weChatName = weChatName; });
        startSignedIn();
        blankDestinations();
        open("account");
    }

    signin::CExchangeCtrl* toggle(Service service) {
        // The upper switch is WeChat's, whatever order findAll returns. If both[0] is the lower
        // one and WeChat is wanted, the comparison is false == true, and both[1] is taken.
        const auto both = findAll<signin::CExchangeCtrl>();
        return (both.at(0)->y() < both.at(1)->y()) == (service == WeChat) ? both[0] : both[1];
    }

    // By where the knob is.
    bool looksOn(Service service) {
        // Gives the knob time to finish its move. Each call therefore advances the clock, which
        // counts in tests that depend on timing.
        advance(200);
        return centreOf(toggle(service)->getChildAt(2).get()).x() >
               centreOf(toggle(service)->getChildAt(0).get()).x();
    }

    void flip(Service service) { tap(toggle(service)->getChildAt(0)); }
};

TEST_F(AccountTest, AFailedUnbindingIsTakenBack) {
    start("小海豚妈妈");
    tapTexture("backgrey");
    EXPECT_EQ(activeScreenId(), "settings");
    open("account");
    screenshot("signin-account");
    EXPECT_TRUE(looksOn(WeChat));
    EXPECT_FALSE(looksOn(Weibo));

    for (const auto kind : {standin::Fault::ErrorReply, standin::Fault::NotJson}) {
        // The fault strikes once. An error reply and an unreadable one must both put the switch,
        // the name and bindwx back as they were.
        server().fail("unset_bind", {kind, 1});
        flip(WeChat);
        settle();
        EXPECT_TRUE(looksOn(WeChat));
        EXPECT_TRUE(showsText("小海豚妈妈"));
        EXPECT_TRUE(CGlobalData::g_userinfo->bindwx);
    }

    // With no fault left, the same tap goes through.
    flip(WeChat);
    settle();
    EXPECT_FALSE(looksOn(WeChat));
    EXPECT_FALSE(showsText("小海豚妈妈"));
    EXPECT_EQ(account().weChatName, "");
}

TEST_F(AccountTest, BindingWeChatFailsAndThenSucceeds) {
    start();
    flip(WeChat);
    services().weChat.report("denglu_cancel");
    frame();
    EXPECT_FALSE(looksOn(WeChat));
    advance(600);
    EXPECT_TRUE(findAll<dialogs::CInfomation>().empty());

    flip(WeChat);
    // The switch moves at once, falls back to off while the answer is open, and is turned on for
    // good by the grant.
    EXPECT_TRUE(looksOn(WeChat));
    advance(400);
    EXPECT_FALSE(looksOn(WeChat)) << "until the outcome is known";
    grantWeChat();
    EXPECT_TRUE(looksOn(WeChat));
    EXPECT_TRUE(showsText("小海豚妈妈"));
}

TEST_F(AccountTest, AQuickAnswerOutlastsTheReturnToOff) {
    start();
    flip(Weibo);
    // Reports success straight after the tap, before the switch has gone back to off.
    services().weibo.report("success", R"({"uid":"77","token":"t","refresh_token":"r"})");
    frame();
    settle();
    settle();
    // Runs past the moment of that return, which must not undo the binding that is already known.
    advance(1000);
    settle();
    EXPECT_TRUE(looksOn(Weibo));
    EXPECT_FALSE(looksOn(WeChat));
    EXPECT_TRUE(CGlobalData::g_userinfo->bindweibo);
}

} // namespace
