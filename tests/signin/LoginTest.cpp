/*
 * Takes a user through each way of signing in, by password, by SMS code and by WeChat, and through
 * the profile form that a first sign-in asks for. Refusals come first and the success last, so one
 * test shows that a refused form remains usable. What was sent is read back from the test server,
 * and the clock is advanced where a message delays the next screen.
 */
#include "dialogs/notices/CInfomation.h"
#include "model/user/CUserInfo.h"
#include "platform/web/WebView.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "signin/SignInFixture.h"

#include <QGuiApplication>
#include <QInputMethodEvent>

namespace {

namespace demo = standin::demo;
using shell::CGlobalData;

struct LoginTest : support::SignInTest {
    // "personalinfo" is shown first so that back from the login has a known screen to return to.
    void startAtLogin() {
        startAsGuest();
        blankDestinations();
        show("personalinfo");
        show("login");
    }

    // A new device signing in by WeChat is led to the profile form. A failed assertion here ends
    // only this helper, not the test that called it.
    void startAtProfile() {
        startAsNewDevice();
        blankDestinations();
        tapNamed("_btnphone");
        tapNamed("_weixin");
        grantWeChat();
        ASSERT_EQ(activeScreenId(), "denglu");
    }

    // As an input method does: first the spelling, then the characters chosen for it.
    void composeNickname(const QString& spelling, const QString& chosen) {
        tap(&input(0));
        ASSERT_NE(QGuiApplication::focusObject(), nullptr);
        // The events live on the stack, which sendEvent permits because it delivers at once and
        // takes no ownership. Each gets its own time to act, so the spelling is on display before
        // the chosen characters replace it.
        QInputMethodEvent spelt(spelling, {});
        QInputMethodEvent committed;
        committed.setCommitString(chosen);
        for (auto* event : {&spelt, &committed}) {
            QGuiApplication::sendEvent(QGuiApplication::focusObject(), event);
            advance(100);
        }
    }

    void pickBirthday(const QDate& date) {
        // A fixed point of the form where the date is shown; it has to follow if the layout moves.
        tap(QPointF(500, 556));
        advance(300);
        ASSERT_TRUE(services().datePicker.isOpen());
        services().datePicker.pick(date.toString("yyyy-MM-dd"));
        frame();
    }
};

TEST_F(LoginTest, ChecksTheInputAndThenSignsIn) {
    startAtLogin();
    // The letter is dropped, leaving 1380013800099, and the field keeps the first 11 digits. The
    // password is cut at 20 characters.
    fillInput(0, "138x0013800099");
    fillInput(1, QString(25, 'p'));
    EXPECT_EQ(input(0).text(), demo::phone);
    EXPECT_EQ(input(1).text().size(), 20);
    push("_btndenglu");
    EXPECT_EQ(server().count("login_phone"), 0) << "without consent";

    // Ticks the consent, without which the push above sent nothing.
    tapNamed("_btncheck");
    const QStringList refusals[] = {{"1380013800", "", "手机号码不正确！"},
                                    {"19900138000", "", "手机号码格式有误!"},
                                    {demo::phone, "12345", "无效的密码！"},
                                    {demo::phone, "123456", "手机号或密码错误"}};
    for (const QStringList& refusal : refusals) {
        fillInput(0, refusal[0]);
        fillInput(1, refusal[1]);
        push("_btndenglu");
        EXPECT_TRUE(showsText(refusal[2])) << refusal[2].toStdString();
    }
    // The first three were refused in the form; only the wrong password was worth a request.
    EXPECT_EQ(server().count("login_phone"), 1);

    fillInput(1, demo::password);
    push("_btndenglu");
    EXPECT_EQ(activeScreenId(), "homeland");
    EXPECT_EQ(CGlobalData::g_userinfo->user_ID, demo::uid);

    show("login");
    // The phone number is kept for the next time, but the button is disabled again.
    EXPECT_EQ(input(0).text(), demo::phone);
    EXPECT_FALSE(button("_btndenglu").enabled());
    tapNamed("_btnback");
    // For a signed-in user back leads to "personal", not to the screen shown before the login.
    EXPECT_EQ(activeScreenId(), "personal");
}

TEST_F(LoginTest, TheCommunityPageBecomesTheNewUsersWhileItShows) {
    startAsGuest();
    const auto showsPageOf = [](const QString& uid) {
        const auto views = platform::WebView::shown();
        // The closing ampersand keeps a uid from matching a longer one that begins with it.
        return !views.empty() && views.back()->pageLocation().contains("needquan?uid=" + uid + '&');
    };
    // Noted before the sign-in, since the page is first expected to carry the visitor's uid.
    const QString visitor = account().uid;
    show("login");
    fillInput(0, demo::phone);
    fillInput(1, demo::password);
    tapNamed("_btncheck");
    // Holding back this reply keeps the page in the state between the two users for long enough to
    // be seen.
    server().fail("initialize", {standin::Fault::Held});
    tapNamed("_btndenglu");
    ASSERT_TRUE(waitUntil([&] { return showsPageOf(visitor); }));

    server().release();
    EXPECT_TRUE(waitUntil([&] { return showsPageOf(demo::uid); }));
    EXPECT_EQ(activeScreenId(), "homeland");
}

TEST_F(LoginTest, BackLeadsOutWhicheverFormsWereVisited) {
    startAtLogin();
    for (const char* link : {"_register", "_forgetps", "_msglogin"}) {
        push(link);
        // Each of the linked forms has two input fields, and none of them may remain over the
        // login afterwards.
        EXPECT_EQ(fields().size(), 2u);
        push("_btnback");
        EXPECT_EQ(activeScreenId(), "login");
        EXPECT_TRUE(fields().empty());
    }
    // After a detour through the password reset, back must still leave the login and not lead into
    // the forms again.
    show("psreset");
    raise("next");
    tapNamed("_btnback");
    EXPECT_EQ(activeScreenId(), "personalinfo");
}

TEST_F(LoginTest, BySmsWithAWrongAndThenTheRightCode) {
    startAtLogin();
    push("_msglogin");
    fillField(1, "123456");
    push("_btndenglu");
    EXPECT_TRUE(showsText(CodeRefused));

    verify(demo::phone);
    // A code for signing in is requested with type 3; the quick registration uses type 1.
    EXPECT_EQ(server().lastRequest("send_sms").parameter("type"), "3");
    fillField(1, "0");
    push("_btndenglu");
    EXPECT_EQ(server().lastRequest("login_code_phone").parameter("smscode"), "0");
    advance(ToastTime);
    // A wrong code leaves the user on the form even after its message has gone.
    EXPECT_EQ(activeScreenId(), "loginwithmsg");

    // The number in the field is changed after the code was sent. The sign-in still counts for the
    // number that received the code, as the uid at the end shows.
    fillField(0, NewPhone);
    fillField(1, server().smsCode(demo::phone));
    push("_btndenglu");
    EXPECT_TRUE(showsText("登录中"));

    // The code is spent by now, and its refusal must not keep the user here.
    push("_btndenglu");
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "homeland");
    EXPECT_EQ(CGlobalData::g_userinfo->user_ID, demo::uid);
}

TEST_F(LoginTest, WeChatIsRefusedAndThenGranted) {
    startAtLogin();
    tapNamed("_weixin");
    EXPECT_EQ(findAll<dialogs::CInfomation>().size(), 1u);
    // The cancelled request must also take down the waiting notice, or it would cover the form.
    services().weChat.report("denglu_cancel");
    advance(600);
    EXPECT_TRUE(findAll<dialogs::CInfomation>().empty());
    EXPECT_EQ(activeScreenId(), "login");

    tapNamed("_weixin");
    grantWeChat();
    EXPECT_EQ(activeScreenId(), "duzedokecheng");
    EXPECT_TRUE(showsText("登陆成功！"));
}

TEST_F(LoginTest, TheFirstWeChatSignInAsksForTheBaby) {
    startAtProfile();
    push("_btn_enter");
    EXPECT_TRUE(showsText("我的昵称不能为空！"));
    fillInput(0, "朵[ ~!@¥%朵&*_#");
    // Blanks and the signs [ ~ ! @ ¥ % are filtered out, while & * _ # stay. Those that stay also
    // have to survive the request, which is checked at the end.
    EXPECT_EQ(input(0).text(), "朵朵&*_#");

    const QDate today = QDate::fromString(CGlobalData::csv_data, Qt::ISODate);
    // A birthday two months ahead and one six years back each raise their own alert, and neither
    // is sent.
    for (const auto& [date, alert] :
         {std::pair{today.addMonths(2), "嘤嘤嘤"}, {today.addYears(-6), "拜拜"}}) {
        pickBirthday(date);
        push("_btn_enter");
        ASSERT_EQ(services().alert.open.size(), 1u);
        EXPECT_TRUE(services().alert.open.front().text.startsWith(alert));
        services().alert.answer("确定");
    }
    EXPECT_EQ(server().count("edit_userinfo"), 0);

    // 71 months is one short of six years and is accepted.
    const QDate birthday = today.addMonths(-71);
    pickBirthday(birthday);
    EXPECT_TRUE(showsText(birthday.toString("yyyy 年 MM 月 dd 日")));
    tapNamed("_girl_unselected");
    server().patchContent("edit_userinfo", {{"prompt", "完善资料 +20积分"}});
    push("_btn_enter");
    EXPECT_TRUE(showsText("完善资料 +20积分"));
    // A prompt in the reply holds the form until the message has run its time.
    EXPECT_EQ(activeScreenId(), "denglu");
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "duzedokecheng");

    const auto saved = server().lastRequest("edit_userinfo");
    EXPECT_EQ(saved.parameter("username"), "云豚粉");
    EXPECT_EQ(saved.parameter("baby_name"), "朵朵&*_#");
    EXPECT_EQ(saved.parameter("baby_birth"), birthday.toString(Qt::ISODate));
    // Choosing the girl sends 1; an untouched choice sends 2, as the next test shows.
    EXPECT_EQ(saved.parameter("baby_sex"), "1");
    EXPECT_TRUE(shell::CExchageInfo::instance().bBirthdayConfirm);
}

TEST_F(LoginTest, TheProfileNeedsABirthdayAndSurvivesARefusal) {
    startAsNewDevice();
    blankDestinations();
    show("denglu");
    composeNickname("doudou", "豆豆");
    EXPECT_EQ(input(0).text(), "豆豆");
    // The nickname is in order, so the missing birthday is what gets reported.
    push("_btn_enter");
    EXPECT_TRUE(showsText("请选择宝宝出生日期！"));

    pickBirthday(QDate::fromString(CGlobalData::csv_data, Qt::ISODate).addYears(-1));
    // Fails once: the form must stay open with its input, so that a second push is enough.
    server().fail("edit_userinfo", {standin::Fault::ErrorReply, 1});
    push("_btn_enter");
    EXPECT_EQ(activeScreenId(), "denglu");

    // An empty prompt leaves nothing to read, and the next screen comes without the wait.
    server().patchContent("edit_userinfo", {{"prompt", ""}});
    push("_btn_enter");
    EXPECT_EQ(activeScreenId(), "duzedokecheng");
    EXPECT_EQ(server().lastRequest("edit_userinfo").parameter("baby_sex"), "2");
}

} // namespace
