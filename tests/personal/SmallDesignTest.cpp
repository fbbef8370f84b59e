/*
 * Plays the personal screens of the small design on the small stage. Each test registers the
 * screens it needs with addScreen, giving a table that maps the names of a screen's exits to
 * screen ids, and then walks through them by taps. Exits that lead out of the tested area go to a
 * recorded or empty screen, so that arriving there can be checked by id alone. Results are read
 * from the server's account, the clipboard, the native text fields and the positions of display
 * objects.
 */
#include "PersonalTest.h"

#include "baselib/settings/Settings.h"
#include "personal/centre/SSPersonal_def.h"
#include "personal/feedback/SSFeedBack.h"
#include "personal/phone/SSBindPhone.h"
#include "personal/phone/SSPersonalps.h"
#include "personal/profile/SSModifyNiChen.h"
#include "personal/profile/SSPersonBabyEdit.h"
#include "personal/profile/SSPersonalInfo.h"
#include "personal/settings/CExchangeCtrl.h"
#include "personal/settings/SSSettings.h"
#include "shell/hubs/CQApp.h"
#include "support/SmallStageTest.h"

namespace {

using namespace personal;
using support::SmallTable;

struct SmallDesign : support::PersonalFixture<support::SmallStageTest> {
    // Rests before the screenshot so that the picture doesn't catch a movement halfway.
    void look(const QString& id) {
        show(id);
        rest();
        screenshot("personal640-" + id);
    }

    // Links four screens into a loop: from the info screen to the phone number, on to the code and
    // password, and back to the info screen. The nickname screen hangs off the info screen.
    void addPhoneBinding() {
        addScreen<SSPersonalInfo>("personalinfo",
                                  {{"bindphone", "personalbindphone"}, {"nichen", "personalnichen"}});
        addScreen<SSModifyNiChen>("personalnichen", {{"back", "personalinfo"}});
        // Hands the typed number from the leaving screen's event to the password screen, which
        // needs it to name the phone and bind it.
        const auto takePhone = [](auto& screen, auto& event) {
            screen.phone = event.field("phone").toString();
        };
        addScreen<SSBindPhone>("personalbindphone",
                               {{"back", "personalinfo"},
                                {"next", SmallTable::prepare<SSPersonalps>("personalpassword", takePhone)}});
        addScreen<SSPersonalps>("personalpassword",
                                {{"back", "personalbindphone"}, {"next", "personalinfo"}});
    }

    void askForCode(const QString& phone) {
        fill(0, phone);
        use("_btngetpasswrod");
    }
};

TEST_F(SmallDesign, AGuestMayShareAndGiveFeedbackButMustLogInForTheRest) {
    startAsGuest();
    // A recorder takes the place of the login screen; the test only asks whether its id becomes
    // active.
    record("login");
    addScreen<SSPersonal_def>("personaldef", {{"login", "login"}, {"feedback", "feedback"}});
    addScreen<SSFeedBack>("feedback", {{"back", SmallTable::toBackId()}});
    look("personaldef");
    for (const char* caption : {"我的订单", "我的收藏", "我的下载", "点击登录"}) {
        tapText(caption);
        EXPECT_EQ(activeScreenId(), "login") << caption;
        show("personaldef");
    }

    choose("意见反馈");
    auto& message = fill(0, "很好用");
    fill(1, "13800138000");
    screenshot("personal640-feedback");
    // The first attempt fails and must keep the text; the second succeeds and must empty the
    // field.
    server().fail("feedback", {.times = 1});
    use("_btnok");
    services().alert.answer("确定");
    EXPECT_EQ(message.text(), "很好用");
    use("_btnok");
    EXPECT_EQ(message.text(), "");
    use("_btnback");

    choose("分享给好友");
    screenshot("personal640-share");
    use("_copy");
    EXPECT_EQ(services().clipboard.text, baselib::Settings::current().downloadPage);
}

TEST_F(SmallDesign, APhoneIsBoundWithTheCodeThatWasSentToIt) {
    const QString phone = "13900139000";
    startAsGuest();
    addPhoneBinding();
    look("personalnichen");
    look("personalinfo");
    use("_txreward");
    screenshot("personal640-bindphone");
    // Ten digits and a full-length number starting with 169 are refused with different messages,
    // so the length and the pattern are told apart.
    askForCode("1390013900");
    EXPECT_TRUE(showsText("手机号码不正确!"));
    askForCode("16900139000");
    EXPECT_TRUE(showsText("手机号码格式有误!"));
    askForCode(phone);
    EXPECT_TRUE(showsText("验证码已发送到" + phone));
    EXPECT_EQ(server().lastRequest("send_sms").parameter("type"), "2");
    screenshot("personal640-password");

    // With all fields still empty the complaint is about the code, which is therefore looked at
    // before the passwords.
    use("_btndenglu");
    EXPECT_TRUE(showsText("验证失败:验证码错误！"));
    // Any code that isn't empty gets as far as the password comparison. Once the passwords match,
    // the wrong code still must not bind the phone.
    fillNative(0, "0");
    fill(0, "abcdef");
    fill(1, "abcdeg");
    use("_btndenglu");
    EXPECT_TRUE(showsText("请保证设置密码一致！"));
    fill(1, "abcdef");
    use("_btndenglu");
    EXPECT_EQ(account().phone, "");

    // The code comes from the server's record for this phone; the passwords typed before are still
    // in their fields.
    fillNative(0, server().smsCode(phone));
    use("_btndenglu");
    EXPECT_TRUE(showsText("手机已绑定！"));
    advance(ToastTime);
    EXPECT_EQ(account().phone, phone);
    EXPECT_EQ(activeScreenId(), "personalinfo");
    // A bound phone shows its mark where the invitation to bind one stood.
    EXPECT_TRUE(findNamed("_imgphone"));
    EXPECT_FALSE(findNamed("_txreward"));
}

TEST_F(SmallDesign, ARefusedCodeLeadsBackWhileTheCountdownRunsOn) {
    startAsGuest();
    addPhoneBinding();
    server().fail("send_sms", {.times = 1});
    show("personalbindphone");
    askForCode("13900139000");
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "personalbindphone");
    // Native fields lie outside the display tree, so the code field has to be taken down when its
    // screen is left.
    EXPECT_TRUE(platform::NativeTextField::shown().empty());

    use("_btngetpasswrod");
    EXPECT_TRUE(showsText("s后重发"));
    // Time has passed since the first request, so the count must have moved on from 99 instead of
    // beginning anew.
    EXPECT_FALSE(showsText("99s后重发"));
}

TEST_F(SmallDesign, TheBabyEditorSavesThePickedDateAndSex) {
    startSignedIn();
    addScreen<SSPersonBabyEdit>("personalbabyedit");
    shell::CGlobalData::csv_data = "2024-06-15";
    // Without a birthday the row shows the prompt that is tapped below.
    user().ababy.front().birthday.clear();
    show("personalbabyedit");
    choose("请输入宝宝年龄");
    services().datePicker.pick("2022-03-04");
    use("_boy");
    screenshot("personal640-babyedit");
    EXPECT_TRUE(showsText("2022 年 03 月 04 日"));
    // Opening the photo menu and cancelling it must not lose the date and sex picked before; both
    // are saved afterwards.
    use("_imgmask");
    screenshot("personal640-photomenu");
    choose("取消");
    use("_btn_enter");
    EXPECT_EQ(account().babyBirth, "2022-03-04");
    // The boy button is stored as "2".
    EXPECT_EQ(account().babySex, "2");
}

TEST_F(SmallDesign, TheSettingsSwitchesSlideAndTheLastRowLogsOut) {
    startSignedIn();
    addScreen<SSSettings>("settings", {{"personaldef", EmptyScreen}});
    // Starts switched on, so that the tap below has to switch it off.
    shell::CQApp::bnetworkflag = true;
    look("settings");
    for (auto* control : findAll<CExchangeCtrl>()) {
        // The point is in the control's own coordinates and is turned into a stage position for
        // the tap.
        tap(control->localToGlobal({60, 24}));
        rest();
        // The third child is the part that slides: it rests at 69 when selected and at 0
        // otherwise.
        EXPECT_EQ(control->getChildAt(2)->x(), control->bselect() ? 69 : 0);
    }
    EXPECT_FALSE(shell::CQApp::bnetworkflag);
    EXPECT_TRUE(account().skipsOpenings);

    use("_txexit");
    screenshot("personal640-logout");
    use("_btnok");
    EXPECT_EQ(activeScreenId(), EmptyScreen);
}

} // namespace
