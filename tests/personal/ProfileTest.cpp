#include "PersonalTest.h"

#include "baselib/settings/Settings.h"
#include "model/storage/CDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"
#include "socket/startup/CSKInitialize.h"
#include "standin/Demo.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace {

using namespace platform;
using shell::CGlobalData;
using Profile = support::PersonalTest;

// A stage position inside the head picture on the centre page, where colorAt() samples it.
constexpr QPointF Avatar(540, 280);

// Bounds instead of an exact match, because the head picture is stored as JPEG, which shifts
// colours slightly.
bool isBlue(const QColor& color) {
    return color.blue() > 240 && color.red() < 16;
}

TEST_F(Profile, ANewHeadPictureIsCroppedUploadedShownAndSaved) {
    startSignedIn();
    // Both rounds store under the same file name, so the second fails if the blue picture is still
    // shown from memory.
    for (const QRgb color : {0x0000FF, 0x00FF00}) {
        show("personal");
        use("_txnichen");
        pickFromAlbum("_imgmask", picture(900, 600, color));
        choose("选取");
        const standin::Request upload = server().lastRequest("edit_icon");
        EXPECT_EQ(upload.parameter("type"), "0");
        // The 900 by 600 picture is cropped to a square before it is uploaded.
        EXPECT_EQ(bitmap::decode(upload.upload("user_icon")).size(), QSize(421, 421));
        // FF D8 opens a JPEG file, so the content is JPEG despite the png in the name.
        EXPECT_TRUE(readStorage("images/mamapic.png").startsWith("\xFF\xD8"));

        use("_btnback");
        EXPECT_NEAR(colorAt(Avatar).green(), qGreen(color), 8);
        EXPECT_NEAR(colorAt(Avatar).blue(), qBlue(color), 8);
    }

    // Saving must write the path of the picture, not just the picture file, or a later start could
    // not find it.
    CGlobalData::g_dataManager->save();
    EXPECT_TRUE(readStorage("QDXY.dat").contains("images/mamapic.png"));
    EXPECT_FALSE(account().icon.isEmpty());
}

// The second start of the test below, in a process of its own.
TEST_F(Profile, DISABLED_Restarted) {
    // Puts a link to the first process's storage in place of this one's. The old path has to go
    // first, since QFile::link does not replace an existing file, and both this and the server
    // address must be set before the app launches.
    ASSERT_TRUE(files::remove(storagePath()) &&
                QFile::link(qEnvironmentVariable("KEPT_STORAGE"), storagePath()));
    baselib::Settings::current().apiBase = qEnvironmentVariable("KEPT_API");
    launchToStartScreen();
    settle();
    tapNamed("_btnskip");
    // Nothing signs in here, so the nickname and picture can come only from the kept storage or
    // the first process's server.
    show("personal");
    EXPECT_TRUE(showsText("昵称：豆豆妈"));
    EXPECT_TRUE(waitUntil([this] { return isBlue(colorAt(Avatar)); }));
}

TEST_F(Profile, HeadPictureAndNicknameAreThereAfterARestart) {
    startSignedIn();
    show("personalinfo");
    pickFromAlbum("_imgmask", picture(600, 600, 0x0000FF));
    choose("选取");
    use("_txnichen");
    fill(0, "豆豆妈");
    use("_btnmodify");
    // Exit is requested before the second process starts, so that it finds the storage as an exit
    // leaves it.
    runtime().requestExit();

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KEPT_STORAGE", storagePath());
    environment.insert("KEPT_API", server().apiBase());
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=Profile.DISABLED_Restarted"});
    // The -1 lifts QProcess's default limit of 30 seconds. A process that never started makes this
    // return false.
    ASSERT_TRUE(second.waitForFinished(-1));
    const QByteArray output = second.readAll();
    // The summary line is checked because a filter that matches no test would report 0 tests and
    // by default still exit with success.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST_F(Profile, ALateDownloadOfTheOldPictureDoesNotReplaceANewOne) {
    startSignedIn();
    const QByteArray red = bitmap::encodePng(picture(100, 100, 0xFF0000));
    user().user_pic = server().serve("/old.png", red);

    show("feedback");
    // Both replies are held before the page opens, so the old picture is still on its way while
    // the new one is chosen and uploaded.
    server().fail("/old.png", {standin::Fault::Held});
    server().fail("edit_icon", {standin::Fault::Held});
    services().gallery.next = {PickedPicture::Outcome::Picked, picture(600, 600, 0x0000FF)};
    shell::CMain::instance()->modifyUserInfo();
    ASSERT_TRUE(waitUntil([this] { return server().count("/old.png") == 1; }));
    tapNamed("_imgmask");
    // Only the clock moves between these taps; choose() would also call settle() while the old
    // picture's reply is held.
    for (const char* caption : {"从相册中选择", "选取"}) {
        advance(600);
        tapText(caption);
    }
    ASSERT_TRUE(waitUntil([this] { return server().count("edit_icon") == 1; }));
    // Lets both replies go at once, so the old picture arrives after the new one was chosen.
    server().release();
    rest();
    use("_btnback");
    EXPECT_TRUE(isBlue(colorAt(Avatar)));
}

TEST_F(Profile, ARefusedUploadStillChangesTheRecordAndACancelledPickDoesNot) {
    startSignedIn();
    const QString before = user().user_pic;
    show("personalinfo");
    use("_imgmask");
    choose("拍照");
    // The camera was asked once but no picture was set up for it, so the record has to stay as it
    // was.
    EXPECT_EQ(services().camera.picks, 1);
    EXPECT_EQ(user().user_pic, before);

    server().fail("edit_icon");
    pickFromAlbum("_imgmask", picture(500, 500, 0x0000FF));
    choose("选取");
    // The record points to the local file even though the server refused the upload.
    EXPECT_EQ(user().user_pic, "images/mamapic.png");
    use("_btnback");
    EXPECT_EQ(activeScreenId(), "personal");
}

TEST_F(Profile, TheRowsShowThePhoneAndLeadOn) {
    startSignedIn();
    const auto web = record("webview");
    record("modifyphone");
    record("modifypassword");
    // Control names are no guide to the target: _txreward opens the phone screen and _txaddress a
    // web page.
    const std::pair<const char*, const char*> rows[] = {
        {"_txreward", "modifyphone"}, {"_btnpassword", "modifypassword"}, {"_txaddress", "webview"}};
    for (const auto& [name, id] : rows) {
        show("personalinfo");
        EXPECT_TRUE(showsText(standin::demo::phone));
        tapNamed(name);
        EXPECT_EQ(activeScreenId(), id);
    }
    EXPECT_TRUE(web->calls.join(' ').contains("shipping_address.php?flag=list&uid=10001&"));

    // A number this short makes the page leave out both the phone icon and its text.
    user().user_phone = "12345";
    show("personalinfo");
    EXPECT_FALSE(findNamed("_imgphone"));
    EXPECT_FALSE(findNamed("_txphonenum"));
}

TEST_F(Profile, TheNicknameIsCheckedFilteredAndKeptByTheServer) {
    startSignedIn();
    show("personalinfo");
    use("_txnichen");
    use("_btnmodify");
    EXPECT_TRUE(showsText("我的昵称不能为空！"));
    // The input cuts 21 letters to 20 while they are typed.
    EXPECT_EQ(fill(0, QString(21, 'a')).text().size(), 20);
    // The opening bracket, the space and ~ ! @ ¥ % are dropped, while & and the closing bracket
    // stay.
    EXPECT_EQ(fill(0, "[豆 豆~!@¥%&]妈").text(), "豆豆&]妈");

    // One failure keeps the editor open with the name still in it, so the second tap needs no new
    // input.
    server().fail("edit_userinfo", {.times = 1});
    use("_btnmodify");
    EXPECT_EQ(activeScreenId(), "personalnichen");
    use("_btnmodify");
    EXPECT_EQ(activeScreenId(), "personalinfo");
    EXPECT_TRUE(showsText("豆豆&]妈"));

    // With the local copy gone, the name can only come back from the server's reply.
    user().nichen.clear();
    CGlobalData::g_skinitialize->send();
    settle();
    EXPECT_EQ(user().nichen, "豆豆&]妈");
}

TEST_F(Profile, TheBabyEditorAcceptsAgesUpToFive) {
    startSignedIn();
    user().ababy.clear();
    // Serves as the current day for the age check, which keeps the dates below valid whenever the
    // test runs.
    CGlobalData::csv_data = "2024-06-15";
    show("personalbabyedit");
    server().clearRequests();
    use("_txfinish");
    EXPECT_TRUE(showsText("我的昵称不能为空！"));
    fill(0, "果果");

    const auto saveWith = [this](const QString& date) {
        tapNamed("_txbirthday");
        services().datePicker.pick(date);
        frame();
        use("_txfinish");
    };
    // A date without its day counts as no choice at all.
    saveWith("2024-06");
    EXPECT_TRUE(showsText("请选择宝宝出生日期！"));
    // The first date is one day ahead of the current day, the second exactly six years before it.
    // 2018-06-16, used further down, is a day short of six years and is accepted.
    for (const auto& [date, reason] : {std::pair("2024-06-16", "嘤嘤嘤"), std::pair("2018-06-15", "拜拜")}) {
        saveWith(date);
        ASSERT_EQ(services().alert.open.size(), 1u) << date;
        EXPECT_TRUE(services().alert.open.front().text.startsWith(reason));
        // The alert has to be answered, or the next round would not find exactly one open.
        services().alert.answer("确定");
    }
    // None of the refused attempts may have reached the server. Requests from before the editor's
    // first tap were cleared above.
    EXPECT_EQ(server().count("edit_userinfo"), 0);

    saveWith("2018-06-16");
    EXPECT_TRUE(showsText("2018 年 06 月 16 日"));
    EXPECT_TRUE(showsText("修改完成！加宝宝头像---看宝宝成就！"));
    EXPECT_EQ(account().babyName, "果果");
    EXPECT_EQ(account().babyBirth, "2018-06-16");
    // The sex was never chosen here, so "1" is what a new baby starts with.
    EXPECT_EQ(account().babySex, "1");

    server().fail("edit_userinfo");
    saveWith("2024-06-15");
    EXPECT_TRUE(showsText("修改失败！"));
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "personalbabyedit");
}

TEST_F(Profile, ABabyWithAPhotoLeadsToTheAchievements) {
    startSignedIn();
    user().ababy.front().sex = model::CBabyData::Boy;
    show("personalbabyedit");
    use("_btnsex");
    choose("取消");
    // Cancelling the choice must leave the boy set above, which the server later receives as "2".
    EXPECT_TRUE(findText("男"));

    pickFromAlbum("_imgmask", picture(500, 700, 0xFFB43C));
    choose("选取");
    // Type "1" marks the baby's picture; the user's own head picture goes out as "0".
    EXPECT_EQ(server().lastRequest("edit_icon").parameter("type"), "1");
    use("_txfinish");
    EXPECT_EQ(account().babySex, "2");
    // With a photo, finishing leads straight to the achievements, whereas the baby without one in
    // the test before stayed in the editor.
    EXPECT_EQ(activeScreenId(), "achieve");
    EXPECT_TRUE(showsText("修改完成！"));

    use("_btnback");
    screenshot("personal-centre-baby");
    EXPECT_FALSE(findNamed("_imgbaby"));
    // Once there is a photo, _imgbaby is gone from the page, so the entry is tapped by position.
    tap(QPointF(155, 545));
    EXPECT_EQ(activeScreenId(), "achieve");
}

} // namespace
