#include "PersonalTest.h"

#include "platform/display/Bitmap.h"
#include "standin/Demo.h"
#include "toolkit/controls/MyImageEx.h"

namespace {

using namespace platform;
namespace demo = standin::demo;

// Steps shared by the tests. enter() relies on the enterprise number being the first native field
// shown, and openUpload() raises the event on the page it has just opened, which is also where
// publishing returns to.
struct Enterprise : support::PersonalTest {
    void enter(const QString& number) {
        fillNative(0, number);
        use("_btnenter");
    }

    // As a page command would.
    void openUpload(const QString& page, const QString& event, const QString& data) {
        show(page);
        raise(event, {{"data", data}});
    }
};

TEST_F(Enterprise, APhoneOnTheRosterJoinsDirectly) {
    startSignedIn();
    const auto web = record("webview");
    show("enterprise");
    rest();
    use("_btnenter");
    // An empty number is not stopped on the page: it goes to the server, whose refusal is shown.
    EXPECT_EQ(server().lastRequest("updateCommunityUid").parameter("cmp_sid"), "");
    EXPECT_TRUE(showsText("未找到对应企业"));
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "enterprise");

    enter(demo::enterpriseNumber);
    advance(ToastTime);
    EXPECT_TRUE(web->calls.join(' ').contains("html/#/quan?uid=10001&"));
    // Native fields are not part of the display tree, so they have to be taken away explicitly
    // when the screen is left.
    EXPECT_TRUE(NativeTextField::shown().empty());
    show("personal");
    rest();
    EXPECT_TRUE(showsText(demo::enterpriseName));
    screenshot("personal-centre-member");
}

TEST_F(Enterprise, AnotherPhoneJoinsWithTheCodeThatWasSentToIt) {
    const QString phone = "13900139000";
    startSignedIn();
    // Without a phone in the user record the enterprise number alone is not enough, and the check
    // screen follows.
    user().user_phone.clear();
    show("enterprise");
    rest();
    enter(demo::enterpriseNumber);
    advance(ToastTime);
    // From here field 0 is the phone and field 1 the code, which holds only if this screen is
    // open.
    ASSERT_EQ(activeScreenId(), "enterprisecheck");
    rest();

    use("_btnconfirm");
    EXPECT_TRUE(showsText("手机号码不正确！"));
    fillNative(0, phone);
    use("_btnconfirm");
    EXPECT_TRUE(showsText("验证失败:验证码错误！"));
    use("_btncheck");
    EXPECT_TRUE(showsText("验证码已发送到 " + phone));
    EXPECT_TRUE(showsText("99s后重发"));
    screenshot("personal-enterprise-code");

    fillNative(1, "0");
    use("_btnconfirm");
    EXPECT_EQ(activeScreenId(), "enterprisecheck");
    // A wrong code must leave the account as it was, not just keep the screen open.
    EXPECT_EQ(account().enterprise, "");
    fillNative(1, server().smsCode(phone));
    use("_btnconfirm");
    EXPECT_EQ(account().enterprise, demo::enterpriseNumber);
    EXPECT_EQ(activeScreenId(), "duzedokecheng");
}

TEST_F(Enterprise, AHugePhotoIsPreviewedSmallAndPublishedWhole) {
    startSignedIn();
    const auto community = record("homeland");
    openUpload("score", "circlepublish", {});
    use("_txpublish");
    EXPECT_TRUE(showsText("添加一张照片吧！"));

    pickFromAlbum("_imgphoto", picture(5000, 1000, 0x339CD0));
    const auto& preview = dynamic_cast<toolkit::MyImageEx&>(*findNamed("_imgphoto"));
    // The preview texture is limited to 4096 pixels in width, while the upload further down still
    // has all 5000.
    EXPECT_EQ(preview.texture()->width(), 4096);
    EXPECT_DOUBLE_EQ(preview.width(), 640);
    const double top = preview.y();
    // Six characters repeated eight times make 48, enough to wrap, so the input grows and pushes
    // the photo down.
    const QString text = QString("今天去公园玩").repeated(8);
    fill(0, text);
    EXPECT_GT(preview.y(), top);

    // The first attempt fails and the second goes through, without the photo or the text being
    // entered again.
    server().fail("uploadUserImage", {.times = 1});
    use("_txpublish");
    use("_txpublish");
    const standin::Request upload = server().lastRequest("uploadUserImage");
    EXPECT_EQ(bitmap::decode(upload.upload("file")).size(), QSize(5000, 1000));
    EXPECT_EQ(upload.field("title"), text);
    // "1" belongs to circlepublish; the publish event in the next test sends "0".
    EXPECT_EQ(upload.field("outside"), "1");
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "score");
    EXPECT_TRUE(community->calls.contains("refreshurl"));
}

TEST_F(Enterprise, APageThatListsUsersAsksForATimeAndOneOfThem) {
    startSignedIn();
    // The leading number limits how many of the ids after it are offered: with 2, the list has 101
    // and 102 but not 103.
    openUpload("webview", "publish", "2,101,102,103");
    pickFromAlbum("_imgphoto", picture(800, 600, 0xFFB43C));
    // Checks run in the order date, hour, minute, user, and the first failure is the one reported.
    // "2024061" is one digit short, "24" is out of range, "7" lacks its second digit, and "60" is
    // too large. The last row passes all three and fails for want of a user.
    const struct {
        const char *date, *hour, *minute, *refusal;
    } forms[] = {{"2024061", "24", "60", "日期格式不对！"},
                 {"20241301", "24", "60", "小时格式或数值不对！"},
                 {"20241301", "7", "60", "小时格式或数值不对！"},
                 {"20241301", "23", "60", "分钟格式或数值不对！"},
                 {"20241301", "00", "59", "选择一个用户号，再发布！"}};
    for (const auto& form : forms) {
        fillNative(0, form.date);
        fillNative(1, form.hour);
        fillNative(2, form.minute);
        use("_txpublish");
        EXPECT_TRUE(showsText(form.refusal)) << form.refusal;
    }

    choose("选一个用户id");
    screenshot("personal-upload-details");
    EXPECT_FALSE(findText("103"));
    choose("102");
    use("_txpublish");
    const standin::Request upload = server().lastRequest("uploadUserImage");
    // Date, hour and minute are joined into one value, with the seconds filled in as 00.
    EXPECT_EQ(upload.parameter("date"), "2024-13-01 00:59:00");
    EXPECT_EQ(upload.parameter("name"), "102");
    EXPECT_EQ(upload.field("outside"), "0");

    // The details are for one visit, however short.
    openUpload("webview", "publish", "1,101");
    use("_txback");
    // Opened by id, with no event to supply details, so neither the time fields nor the user list
    // may remain from the visit before.
    show("enterpriseupload");
    rest();
    EXPECT_TRUE(NativeTextField::shown().empty());
    EXPECT_FALSE(findNamed("_txuser"));
}

} // namespace
