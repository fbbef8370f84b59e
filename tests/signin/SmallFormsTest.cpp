/*
 * Drives the small-stage versions of the login, registration and reset forms, wired to each other
 * by a table of events and target screens. The phone step passes its number to the password step,
 * which asks for the code itself as soon as it is shown. Both tests start at the login and follow
 * the whole path, including refused input and a failed SMS, until the server's account or the
 * active screen proves the result.
 */
#include "signin/SignInFixture.h"
#include "signin/small/SSForgetPS.h"
#include "signin/small/SSLogin.h"
#include "signin/small/SSPSReset.h"
#include "signin/small/SSPassword.h"
#include "signin/small/SSRegister.h"

namespace {

namespace demo = standin::demo;
using namespace signin;
using support::SmallTable;

struct SmallFormsTest : support::SignInFixture<support::SmallStageTest> {
    void SetUp() override {
        startAsGuest();
        blankDestinations();
        // Copies the phone from the event that leaves one step into the step about to be shown,
        // which needs it to request the code.
        const auto handPhoneTo = [](const QString& id) {
            return SmallTable::prepare<PasswordStep>(
                id, [](auto& step, auto& event) { step.phone = event.field("phone").toString(); });
        };
        addScreen<SSLogin>("login", {{"back", SmallTable::toBackId()},
                                     {"register", "register"},
                                     {"forget", "forgetps"},
                                     {"homeland", "homeland"},
                                     {"personal", "personal"}});
        addScreen<SSRegister>("register",
                              {{"back", SmallTable::toBackId()}, {"next", handPhoneTo("password")}});
        addScreen<SSPassword>("password", {{"back", "register"}, {"next", "duzedokecheng"}});
        addScreen<SSForgetPS>("forgetps", {{"back", "login"}, {"next", handPhoneTo("psreset")}});
        addScreen<SSPSReset>("psreset", {{"back", "forgetps"}, {"next", "login"}});
        show("login");
    }

    void givePhone(const QString& phone) {
        fillField(0, phone);
        push("_btngetpasswrod");
    }

    // Also serves the login form, where the two inputs are phone and password.
    void finish(const QString& password, const QString& repeated) {
        fillInput(0, password);
        fillInput(1, repeated);
        push("_btndenglu");
    }
};

TEST_F(SmallFormsTest, Registers) {
    screenshot("signin-small-login");
    push("_register");
    screenshot("signin-small-register");
    // One digit too many. Were it cut off, NewPhone would remain and the form would move on
    // instead of complaining.
    givePhone("147000011112");
    EXPECT_TRUE(showsText("手机号码不正确!"));
    givePhone(NewPhone);
    EXPECT_TRUE(showsText("密码设置"));
    EXPECT_TRUE(showsText("验证码已发送到14700001111"));
    EXPECT_EQ(button("_btncheck").text(), "90s后重发");
    screenshot("signin-small-password");

    // Each show asks again, while the count goes on.
    advance(10000);
    push("_btnback");
    givePhone(NewPhone);
    EXPECT_EQ(server().count("send_sms"), 2);
    // Compares text, not numbers: a label such as "79s..." sorts before "80", while "90s..." would
    // not, so a restarted count fails here.
    EXPECT_LT(button("_btncheck").text(), "80");

    // The step was shown anew and its code field is still empty, hence the refusal.
    finish("123456", "123456");
    EXPECT_TRUE(showsText(CodeRefused));
    fillField(0, server().smsCode(NewPhone));
    finish("123456", "654321");
    EXPECT_TRUE(showsText("请保证设置密码一致！"));
    finish("123456", "123456");
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "duzedokecheng");
    EXPECT_EQ(account().phone, NewPhone);
}

TEST_F(SmallFormsTest, ResetsThePasswordAndLogsInWithoutConsent) {
    push("_forgetps");
    screenshot("signin-small-forgetps");
    // Only the first SMS fails, so the second attempt below goes through.
    server().fail("send_sms", {standin::Fault::ErrorReply, 1});
    givePhone(demo::phone);
    EXPECT_EQ(button("_btncheck").text(), "99s后重发");
    // The failure sends the user back once the toast is gone. FieldDelay is added because
    // givePhone needs the native phone field of forgetps.
    advance(ToastTime + FieldDelay);
    ASSERT_EQ(activeScreenId(), "forgetps");

    givePhone(demo::phone);
    EXPECT_EQ(server().lastRequest("send_sms").parameter("type"), "1");
    fillField(0, server().smsCode(demo::phone));
    finish("new secret", "new secret");
    ASSERT_EQ(activeScreenId(), "login");

    finish(demo::phone, "new secret");
    EXPECT_EQ(activeScreenId(), "homeland");
    EXPECT_EQ(account().uid, demo::uid);
}

} // namespace
