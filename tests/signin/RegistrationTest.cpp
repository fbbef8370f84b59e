/*
 * Walks the registration, login, password reset, phone change and password change forms as a user
 * would, from guest or signed-in starts, against a server that the tests can question and make
 * fail. The helpers open a form and get past its phone, code and consent step, and the tests then
 * go on to the password form. Each check reads what the user would see, what the server received
 * or what the shared user record holds. Time moves only through the fixture's waits, so native
 * fields, toasts and countdowns have to be waited for before they are checked.
 */
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "signin/SignInFixture.h"
#include "socket/account/CSKLogout.h"

#include <QDirIterator>
#include <QFocusEvent>
#include <QGuiApplication>

namespace {

namespace demo = standin::demo;
using shell::CGlobalData;

struct RegistrationTest : support::SignInTest {
    // The personal screen is shown first so that the form has a screen to go back to; the
    // countdown test ends there. The destinations are blanked after the start, before any form can
    // lead to them.
    void startAt(const QString& screenId, Device device = Device::Guest) {
        device == Device::Guest ? startAsGuest() : startSignedIn();
        blankDestinations();
        show("personal");
        open(screenId);
    }

    // Consent has to be ticked before the push, since the next button leaves the form only with
    // it. On success the stage shows the password form, whose own button is also called
    // _btndenglu.
    void passVerification(const QString& phone) {
        verify(phone);
        tapNamed("_btncheck1");
        push("_btndenglu");
    }

    void logIn(const QString& phone, const QString& password) {
        fillInput(0, phone);
        fillInput(1, password);
        tapNamed("_btncheck");
        push("_btndenglu");
    }

    // Everything that was traced or stored.
    QByteArray records() const {
        // Traces and stored files go into one byte string, so a single search covers both.
        QByteArray all = traced().join('\n').toUtf8();
        for (QDirIterator files(storagePath(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            all += readStorage(QDir(storagePath()).relativeFilePath(files.next()));
        return all;
    }
};

// The first round carries a wrong code to the password form, and the second repeats the trip with
// the right one.
TEST_F(RegistrationTest, RegistersLogsOutAndLogsInAgain) {
    const QString password = "a&b=c#1";
    startAt("register");
    verify(NewPhone);
    EXPECT_TRUE(showsText("验证码已经发送到(14700001111)"));
    // Replaces the code that verify typed. The form still lets it through, because the server
    // judges it only when the password is sent.
    fillField(1, "1");
    tapNamed("_btncheck1");
    push("_btndenglu");
    ASSERT_EQ(activeScreenId(), "password");

    fillInput(0, "12345");
    push("_btndenglu");
    EXPECT_TRUE(showsText("密码必须保证6位或以上！"));
    // The five characters are refused on the form itself, so no request has gone out.
    EXPECT_EQ(server().count("register_mobile"), 0);
    fillInput(0, password);
    push("_btndenglu");
    EXPECT_TRUE(showsText("验证码"));
    EXPECT_FALSE(account().registered);

    push("_btnback");
    passVerification(NewPhone);
    // No password is typed this time. The login further down shows that the one entered before
    // going back was sent.
    push("_btndenglu");
    EXPECT_TRUE(showsText("注册/绑定用户成功  +30积分"));
    EXPECT_EQ(activeScreenId(), "password");
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "duzedokecheng");
    EXPECT_EQ(CGlobalData::g_userinfo->user_phone, NewPhone);

    const QString uid = account().uid;
    CGlobalData::g_sklogout->send(nullptr);
    settle();
    // The logout must really change the user, or the same check after the login would pass without
    // one.
    EXPECT_NE(CGlobalData::g_userinfo->user_ID, uid);
    show("login");
    logIn(NewPhone, password);
    EXPECT_EQ(CGlobalData::g_userinfo->user_ID, uid);

    // Exiting first means that whatever is written on the way out is read as well.
    runtime().requestExit();
    const QByteArray kept = records();
    EXPECT_TRUE(kept.contains("register_mobile"));
    // Looks for the password as typed, for the start of its URL-encoded form, where & becomes %26,
    // and for the code as a parameter value. Finding register_mobile first shows that the request
    // was recorded at all.
    for (const QString& secret : {password, QString("a%26b"), "=" + server().smsCode(NewPhone)})
        EXPECT_FALSE(kept.contains(secret.toUtf8())) << secret.toStdString();
}

TEST_F(RegistrationTest, NextNeedsConsentACodeAndANumberOfThisScreen) {
    startAt("forgetps");
    push("_btncheck");
    EXPECT_TRUE(showsText("手机号码不正确!"));
    verify(demo::phone);
    // Number and code are right here and only the consent is missing, so the form stays.
    push("_btndenglu");
    EXPECT_EQ(activeScreenId(), "forgetps");

    tapNamed("_btncheck1");
    fillField(1, "");
    push("_btndenglu");
    EXPECT_TRUE(showsText(CodeRefused));

    open("register");
    EXPECT_FALSE(showsText(CodeRefused));
    tapNamed("_btncheck1");
    // No code was requested on this screen, so the one asked for on forgetps does not help here.
    fillField(1, "123456");
    push("_btndenglu");
    EXPECT_TRUE(showsText(CodeRefused));

    server().fail("send_sms", {.message = "发送过于频繁"});
    fillField(0, NewPhone);
    push("_btncheck");
    EXPECT_TRUE(showsText("发送过于频繁"));
    // The wait applies even when the server refused to send, so the button stays disabled.
    EXPECT_FALSE(button("_btncheck").enabled());
    push("_btndenglu");
    EXPECT_TRUE(showsText(CodeRefused));
}

TEST_F(RegistrationTest, TheCountdownGoesOnFromWhereItWasLeft) {
    startAt("register");
    const auto request = [this] {
        fillField(0, NewPhone);
        // A bare tap reads the label at once, whereas push would first let 700 ms of the count
        // pass.
        tapNamed("_btncheck");
        return button("_btncheck").text();
    };
    EXPECT_EQ(request(), "90s后重发");
    // The extra 100 ms carries the clock safely past the tick: 45 whole seconds are gone and 90 -
    // 45 = 45 remain.
    advance(45100);
    EXPECT_EQ(button("_btncheck").text(), "45s后重发");

    show("password");
    // These five seconds are spent away from the form and are not counted: the next request
    // resumes at 45, not at 40.
    advance(5000);
    push("_btnback");
    EXPECT_EQ(button("_btncheck").text(), "获取验证码");
    EXPECT_EQ(request(), "45s后重发");
    // After 44 more ticks one second is left and the button is still disabled. The following
    // second ends the count, and a new request starts at 90 again.
    advance(44100);
    EXPECT_FALSE(button("_btncheck").enabled());
    advance(1000);
    EXPECT_EQ(button("_btncheck").textFormat().color, 0xFF5876u);
    EXPECT_EQ(request(), "90s后重发");

    // Back leads to the screen from which the form was opened, not to the password screen visited
    // in between.
    push("_btnback");
    EXPECT_EQ(activeScreenId(), "personal");
}

TEST_F(RegistrationTest, NativeFieldsPromptClearAndKeepOutOfTheWay) {
    startAt("register");
    EXPECT_EQ(fields().at(0)->text(), "手机号码（只支持中国大陆号码）");
    // Twelve digits are typed, and the field keeps only the part that equals the demo phone.
    fillField(0, "138001380009");
    fillField(1, "");
    EXPECT_EQ(fields().at(0)->text(), demo::phone);
    // A focused empty field shows no prompt, while the other field, empty and without focus, shows
    // its own again.
    fillField(0, "");
    EXPECT_EQ(fields().at(0)->text(), "");
    EXPECT_EQ(fields().at(1)->text(), "请输入验证码");

    push("_txprivate");
    // The native fields have to go while the privacy text is open and return when it is closed.
    EXPECT_TRUE(fields().empty());
    push("_btncancel");
    EXPECT_EQ(fields().size(), 2u);

    show("forgetps");
    // Leaves before FieldDelay is over, so fields still due for forgetps must not turn up on the
    // next screen.
    advance(300);
    open("personal");
    EXPECT_TRUE(fields().empty());
}

TEST_F(RegistrationTest, LookingUpTheCodeInAnotherWindowClearsNothing) {
    startAt("register");
    fillField(0, NewPhone);
    QObject* editor = QGuiApplication::focusObject();
    ASSERT_NE(editor, nullptr);
    for (const bool back : {false, true}) {
        // Plays losing and regaining the window, in that order, with the reason Qt gives for a
        // window change. A field that treated this as a fresh tap would lose its number.
        QFocusEvent event(back ? QEvent::FocusIn : QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QGuiApplication::sendEvent(editor, &event);
        runtime().setActive(back);
        advance(FieldDelay);
    }
    EXPECT_EQ(fields().at(0)->text(), NewPhone);
}

TEST_F(RegistrationTest, ResetsAForgottenPassword) {
    startAt("forgetps");
    EXPECT_TRUE(showsText("忘记密码"));
    passVerification(demo::phone);
    EXPECT_EQ(button("_btndenglu").text(), "完成");
    fillInput(0, "123456");
    push("_btndenglu");
    EXPECT_TRUE(showsText("密码修改成功"));
    advance(ToastTime);
    ASSERT_EQ(activeScreenId(), "login");
    logIn(demo::phone, "123456");
    EXPECT_EQ(account().uid, demo::uid);
}

// The reset request must carry the new number and its code, although both were entered on the
// previous form.
TEST_F(RegistrationTest, ThePhoneChangeHandsItsCodeToTheReset) {
    startAt("modifyphone", Device::SignedIn);
    EXPECT_TRUE(showsText("修改手机号"));
    passVerification(NewPhone);
    fillInput(0, "123456");
    push("_btndenglu");
    EXPECT_EQ(server().lastRequest("edit_password").parameter("mobile"), NewPhone);
    EXPECT_EQ(server().lastRequest("edit_password").parameter("smscode"), server().smsCode(NewPhone));
}

TEST_F(RegistrationTest, ChangesThePassword) {
    startAt("modifypassword", Device::SignedIn);
    // Each row holds the old password, the new one and the message expected. The order matters,
    // since the last row changes the password and leaves the form.
    const QStringList attempts[] = {{"12345", "new secret", "密码必须保证6位或以上！"},
                                    {"123456", "new secret", "原密码错误"},
                                    {demo::password, "", "密码应为6-20位"},
                                    {demo::password, "new secret", "密码已经修改完成！"}};
    server().clearRequests();
    for (const QStringList& attempt : attempts) {
        fillInput(0, attempt[0]);
        fillInput(1, attempt[1]);
        push("_btndenglu");
        EXPECT_TRUE(showsText(attempt[2])) << attempt[2].toStdString();
    }
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "personalinfo");
    EXPECT_TRUE(account().hasPassword("new secret"));
    // Requests were cleared before the attempts, so this counts one reload, for the successful
    // change, and none for the refused ones.
    EXPECT_EQ(server().count("initialize"), 1);
}

} // namespace
