/*
 * Checks the two tables of screens: the live one for its exact ids and for having no screen of the
 * older kind, the small one by opening its screens and walking through them. The live test uses
 * AppTest as its fixture and the others SmallStageTest, which is what decides the table under
 * test. The last two tests cross from one screen to another, so they also depend on the routes
 * between them.
 */
#include "support/SmallStageTest.h"

#include "legacy/webview/CWebView.h"
#include "platform/display/TextField.h"
#include "signin/small/CodeAndPasswordStep.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

#include <gmock/gmock.h>

namespace {

using support::SmallTable;
using LiveTableTest = support::AppTest;
using SmallTableTest = support::SmallStageTest;

TEST_F(LiveTableTest, HoldsItsFortyFourIdsAndNoOlderScreen) {
    startAsGuest();
    const QStringList expected =
        QString("bindcardregister bindcard homeland subjectkecheng fenlingkecheng buycourse score webview "
                "enterprise enterprisecheck enterpriseupload circleupload xinyuedit xinyuview reeditxinyu "
                "denglu register password forgetps psreset modifypassword login loginwithmsg adregister "
                "hotcat duzedokecheng onevideo onesound onevideobuy onesoundbuy babyradiokecheng "
                "mydownloaddetail myfavorite personal personaldef personalinfo modifyphone "
                "modifyphonepsreset personalnichen settings achieve feedback personalbabyedit account")
            .split(' ');
    const QStringList ids = shell::CMain::instance()->navigator()->screenIds();
    EXPECT_EQ(ids.size(), 44);
    EXPECT_THAT(ids, testing::UnorderedElementsAreArray(expected));
    for (const QString& id : ids) {
        // The reference matters: typeid then yields the type of the actual screen, not Control.
        // Its name contains the namespace, which is how an older screen would be noticed.
        const platform::Control& registered = *screen(id);
        EXPECT_THAT(typeid(registered).name(), testing::Not(testing::HasSubstr("legacy")));
    }
}

TEST_F(SmallTableTest, EveryScreenOpensWithinTheStage) {
    startSignedIn();
    for (const QString id : {"login", "register", "password", "forgetps", "psreset", "personaldef",
                             "personalinfo", "personalbindphone", "personalpassword", "personalnichen",
                             "settings", "achieve", "feedback", "personalbabyedit"}) {
        // The steps that have a code sent are reached with a phone.
        if (auto* step = screen<signin::CodeAndPasswordStep>(id))
            step->phone = "13912345678";
        show(id);
        advance(600);
        screenshot("small-" + id);
        EXPECT_EQ(activeScreenId(), id);
        EXPECT_FALSE(shownTexts().isEmpty()) << id;
        // A label centred at 640 or beyond would lie off the right edge of the stage. Blank labels
        // are exempt, as nothing of them can be seen.
        for (const auto* label : findAll<platform::TextField>())
            EXPECT_TRUE(label->text().trimmed().isEmpty() || centreOf(label).x() < 640)
                << id << label->text();
    }
}

TEST_F(SmallTableTest, TheNicknameScreenRenamesTheUser) {
    startSignedIn();
    show("personalinfo");
    tapNamed("_txnichen");
    ASSERT_EQ(activeScreenId(), "personalnichen");
    tapText("请输入昵称");
    type("豆豆妈");
    tapText("确认修改");
    settle();
    // The screen goes back by itself after the rename, so time has to pass before the active
    // screen is checked.
    advance(3500);
    // The name is compared with the server's account, which proves that the change was sent and
    // not just displayed.
    EXPECT_EQ(account().nickname, "豆豆妈");
    EXPECT_EQ(activeScreenId(), "personalinfo");
}

TEST_F(SmallTableTest, AnArticleOfTheListOpensInTheOlderWebScreen) {
    startSignedIn();
    show(SmallTable::CommunityList);
    advance(2500);
    settle();
    tap({120, 250});
    ASSERT_EQ(activeScreenId(), SmallTable::OlderWebScreen);

    // The server's page names its article, which the bar needs.
    ASSERT_TRUE(waitUntil([&] { return findTexture("playicon05a") != nullptr; }, 20000));
    advance(3000);
    screenshot("legacy-web-served-article");
    tapNamed("btnback");
    EXPECT_EQ(activeScreenId(), SmallTable::CommunityList);
    // Leaving the screen must also clear the global pointer to its web view.
    EXPECT_EQ(legacy::CWebView::g_webview, nullptr);
}

} // namespace
