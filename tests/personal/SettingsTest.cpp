#include "PersonalTest.h"

#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "shell/hubs/CQApp.h"

namespace {

using media::CMainData;
using shell::CQApp;

struct SettingsPage : support::PersonalTest {
    void start() {
        startSignedIn();
        show("feedback");
        // The course home's pictures, which come one by one, must have arrived before the cache is replaced.
        for (int seen = -1; seen != server().count("/");) {
            // Starting at -1 makes the loop run at least once; it ends when a whole rest has
            // brought no further request.
            seen = server().count("/");
            rest();
        }
        CMainData::g_ncacheTable->clear();
    }

    // Writes the file and registers it under a made-up address, since the settings screen measures
    // files while the table only lists them.
    void cache(const QString& file, int size) {
        writeStorage(file, QByteArray(size, 'x'));
        CMainData::g_ncacheTable->pushdata("http://pictures/" + file, file);
    }
};

TEST_F(SettingsPage, ClearingTheCacheAsksFirstAndSparesDownloads) {
    start();
    cache("images/a.jpg", 1024 * 1024);
    cache("images/b.jpg", 512 * 1024);
    writeStorage("mov/qb1.mp3", "sound");
    CMainData::g_dlcacheTable->pushdata("http://media/1.mp3", "mov/qb1.mp3");
    show("settings");
    screenshot("personal-settings-size");

    // 1024 KB and 512 KB make 1.5 MB, so the row reads 1.50M. Tapping that figure opens the
    // question, and cancelling must leave the files alone.
    choose("1.50M");
    choose("取消");
    EXPECT_TRUE(storageHas("images/a.jpg"));

    use("_btnmemory");
    choose("清理");
    EXPECT_TRUE(showsText("清理成功!"));
    EXPECT_FALSE(storageHas("images/a.jpg"));
    EXPECT_TRUE(storageHas("mov/qb1.mp3"));
    // With nothing left, the same row answers with a message instead of the question.
    choose("0.00M");
    EXPECT_TRUE(showsText("没有内容需要清空!"));
}

// The files are looked at while the screen shows, and the table may be emptied after it has been left.
TEST_F(SettingsPage, AMissingFileEmptiesTheCache) {
    start();
    // The first round stays on the settings; the second leaves before anything has settled, so the
    // table is emptied with another screen showing.
    for (const bool leaving : {false, true}) {
        cache("images/a.jpg", 1024 * 1024);
        // This entry has no file behind it and stands between two that do.
        CMainData::g_ncacheTable->pushdata("http://pictures/gone", "images/gone.jpg");
        cache("images/c.jpg", 1024);
        auto& navigator = *shell::CMain::instance()->navigator();
        navigator.showScreen("settings");
        if (leaving)
            navigator.showScreen("feedback");
        settle();
        EXPECT_EQ(CMainData::g_ncacheTable->aCacheTable().size(), 0) << leaving;
        EXPECT_FALSE(storageHas("images/a.jpg")) << leaving;
        // The size label can be found only while the settings are still the shown screen.
        EXPECT_EQ(findText("0.00M") != nullptr, !leaving);
        show("feedback");
    }
}

TEST_F(SettingsPage, OnlyTheIntroSwitchIsSentAndBothAreRemembered) {
    startSignedIn();
    // The first switch must have something to turn on; the other flag is checked as well, to show
    // that this tap leaves it alone.
    CQApp::bmessageplay = false;
    server().clearRequests();
    show("settings");
    use("_imggreyone");
    EXPECT_TRUE(CQApp::bnetworkflag);
    EXPECT_TRUE(CQApp::bmessageplay);
    EXPECT_EQ(server().count("edit_userinfo"), 0);

    use("_imggreytwo");
    EXPECT_TRUE(account().skipsOpenings);
    use("_btnback");
    // Reopening the screen must show the first switch as it was left, and must not send the second
    // one again: the count stays at 1.
    show("settings");
    EXPECT_TRUE(findNamed("_imgredone"));
    EXPECT_EQ(server().count("edit_userinfo"), 1);
    use("_imgredtwo");
    EXPECT_FALSE(account().skipsOpenings);
}

TEST_F(SettingsPage, TheRatingRowThanksAndTheAboutRowOpensItsPage) {
    startSignedIn();
    const auto web = record("webview");
    show("settings");
    use("_txevaluate");
    EXPECT_TRUE(showsText("感谢您的鼓励，谢谢!"));
    use("_txabout");
    // The timestamp differs from run to run, so the address is compared only up to it.
    EXPECT_TRUE(web->calls.join(' ').contains("html/about.html?uid=10001&timestamp="));
    EXPECT_TRUE(web->calls.join(' ').endsWith(" setting"));
}

TEST_F(SettingsPage, LogoutLeadsToTheGuestCentreOnlyWhenTheServerAgrees) {
    startSignedIn();
    show("settings");
    // The refusal covers one request: the first round stays on the settings, the second reaches
    // the guest centre.
    server().fail("logout", {.times = 1});
    for (const char* expected : {"settings", "personaldef"}) {
        use("_btnexit");
        choose("确定");
        EXPECT_EQ(activeScreenId(), expected);
    }
    EXPECT_EQ(user().user_type, model::CUserInfo::USERTYPE_TOURIST);
}

using Feedback = support::PersonalTest;

TEST_F(Feedback, RefusesInOrderThenThanksAndGoesBack) {
    startSignedIn();
    // Showing the settings first gives the feedback screen a place to go back to.
    show("settings");
    show("feedback");
    tap(findNamed("_imgtwogrey")->localToGlobal({180, 30}));
    EXPECT_TRUE(findNamed("_imgtwored")) << "the caption takes taps for its mark";
    use("_txsubmit");
    EXPECT_TRUE(showsText("请在反馈里填一些内容！"));
    fill(0, "想要更多儿歌 & 故事");
    use("_txsubmit");
    EXPECT_TRUE(showsText("请留下联系方式，谢谢！"));
    // In turn: a second digit of 2, ten digits instead of eleven, a country prefix, and a mail
    // address without a dot in its domain.
    for (const char* contact : {"12800138000", "1380013800", "+8613800138000", "mama@home"}) {
        fill(1, contact);
        use("_txsubmit");
        EXPECT_TRUE(showsText("输入的联系方式有误!")) << contact;
    }
    EXPECT_EQ(server().count("feedback"), 0);

    server().fail("feedback", {.times = 1});
    fill(1, "13800138000");
    use("_txsubmit");
    services().alert.answer("确定");
    // Only the contact is typed again, so the message checked below must have survived the failed
    // attempt. Words in front of a mail address are accepted.
    const auto& contact = fill(1, "邮箱 ma.ma@home.example");
    use("_txsubmit");
    // The failed attempt counts too, which makes two.
    EXPECT_EQ(server().count("feedback"), 2);
    EXPECT_EQ(server().lastRequest("feedback").parameter("message"), "想要更多儿歌 & 故事");
    EXPECT_TRUE(showsText("感谢您的意见!"));
    EXPECT_EQ(contact.text(), "");
    advance(ToastTime);
    EXPECT_EQ(activeScreenId(), "settings");
}

} // namespace
