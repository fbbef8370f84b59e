/*
 * Exercises the rules that decide which screen an event leads to and what that screen is handed.
 * The fixture starts as a guest, replaces table rows with recording ones and shows "hotcat"; a
 * test then raises an event or calls the root, and compares the active screen id and the calls
 * that screen noted. The last two tests leave the table aside and give CTypeHandle plain
 * containers, checking the return value, the event raised and the statistics request. Hub values
 * such as bFirst and the user are shared state, so a test sets them before the step that depends
 * on them.
 */
#include "model/adverts/CCIdata.h"
#include "model/user/CUserInfo.h"
#include "shell/RecordingScreen.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/maps/CMapBase.h"
#include "shell/navigation/CTypeHandle.h"
#include "socket/startup/CSKInitialize.h"
#include "support/AppTest.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

#include <gmock/gmock.h>

namespace {

using namespace shell;
using support::RecordingScreen;

// Puts recording screens in place of the real ones, so that the rules are tested apart from any screen.
struct RecordingMap : CMapBase {
    // A row pairs event names with the rule that runs when its screen raises them. The second
    // argument of course() ends up as the target's backrecode, and that of purchase() is the
    // record which the purchase screen later hands on to its own web page.
    void doMap() override {
        row<RecordingScreen>("hotcat", {{"webview", page("ybkc")},
                                        {"onevideo", course("onevideo", "fnkc")},
                                        {"buy", purchase("onevideobuy", "buycourse")},
                                        {"scroeindex", pointsTab()},
                                        {"back", shared(&CMapHandle::onpreactiveback)}});
        row<RecordingScreen>("webview", {{"buy", purchase("onevideobuy", "")}, {"back", webBack()}});
        row<RecordingScreen>("onevideo",
                             {{"mydl", downloads("onevideo")}, {"back", root(&CMain::onpreback)}});
        row<RecordingScreen>("onevideobuy", {{"webview", pageWithOwnRecord()}, {"back", purchaseBack()}});
        row<RecordingScreen>("mydownloaddetail", {{"back", toBackId()}});
        // These screens are only reached and raise nothing here, so their rows hold no events.
        // They need rows all the same, or recorded() would not find a RecordingScreen under their
        // ids.
        for (const char* id :
             {"duzedokecheng", "homeland", "score", "subjectkecheng", "fenlingkecheng", "buycourse",
              "personal", "personaldef", "login", "denglu", "modifyphone", "bindcardregister", "bindcard"})
            row<RecordingScreen>(id, {});
    }
};

class NavigationTest : public support::AppTest {
protected:
    // The rows are put in after the start has finished and before "hotcat" is shown, so the screen
    // under test is already a recording one. The map is a temporary, and its rows go on working
    // after it is gone.
    void SetUp() override {
        reachStartScreen(Device::Guest);
        RecordingMap().doMap();
        show("hotcat");
    }

    // The result is dereferenced unchecked, so the id must belong to a row that holds a
    // RecordingScreen.
    RecordingScreen& recorded(const QString& id) { return *screen<RecordingScreen>(id); }
    // Takes the call out of the list, so that a second check cannot match the same call again. At
    // least one call must be waiting, because takeLast() needs a list that is not empty.
    QString lastCall() { return recorded(activeScreenId()).calls.takeLast(); }
    static CMain& root() { return *CMain::instance(); }
};

TEST_F(NavigationTest, RoutesPrepareTheirTargets) {
    // The row of "hotcat" has no entry of this name, so the event must leave the screen as it is.
    raise("gotoybkc");
    EXPECT_EQ(activeScreenId(), "hotcat");

    // Only an id is given, and the missing second value arrives as 0.
    raise("onevideo", {{"id", 101}});
    EXPECT_EQ(lastCall(), "settype_id 101 0");
    EXPECT_EQ(recorded("onevideo").backrecode, "fnkc");

    // The downloads screen learns "onevideo" as its record, and its back rule then follows that
    // record.
    raise("mydl", {{"index", 1}});
    EXPECT_EQ(lastCall(), "setindex 1");
    EXPECT_EQ(recorded("mydownloaddetail").backrecode, "onevideo");
    raise("back");
    EXPECT_EQ(activeScreenId(), "onevideo");

    show("hotcat");
    raise("buy", {{"pid", "903"}, {"tid", "5"}});
    EXPECT_EQ(lastCall(), "setdata 903 5");
    // The record "buycourse" was given to the purchase screen by the row of "hotcat"; the page
    // opened from there receives it as its second argument.
    raise("webview", {{"url", "pay"}});
    EXPECT_EQ(lastCall(), "setUrl pay buycourse");

    show("hotcat");
    // Type 956 raises "scroeindex", whose rule shows the points tab and passes type_f1 on through
    // setparam.
    CTypeHandle::doType(recorded("hotcat"), "2", {.type_id = "956", .type_f1 = "tasks"});
    EXPECT_EQ(lastCall(), "setparam tasks");
}

TEST_F(NavigationTest, BackAlternatesButLeadsOutOfAPurchaseFromAPage) {
    raise("onevideo", {{"id", "101"}});
    raise("back");
    EXPECT_EQ(activeScreenId(), "hotcat");
    // The second back returns to the screen that the first one left: hotcat, onevideo, hotcat,
    // onevideo.
    raise("back");
    EXPECT_EQ(activeScreenId(), "onevideo");

    show("hotcat");
    raise("webview", {{"url", "shop"}});
    raise("buy");
    // A purchase begun on a page goes back to that page and asks it for its history. The next back
    // has to reach "hotcat" and not swing to the purchase again.
    raise("back");
    EXPECT_EQ(activeScreenId(), "webview");
    EXPECT_EQ(lastCall(), "showHistory");
    raise("back");
    EXPECT_EQ(activeScreenId(), "hotcat");
}

TEST_F(NavigationTest, TheLastTabAndTheDailySignInDependOnTheUser) {
    model::CUserInfo& user = *CGlobalData::g_userinfo;
    QStringList shown;
    // 7 lies beyond the tabs and lands where 3 does, on the personal screen for the user's type.
    for (const int tab : {0, 1, 2, 3, 7}) {
        root().onChange(tab);
        shown << activeScreenId();
    }
    EXPECT_EQ(shown, (QStringList{"duzedokecheng", "homeland", "score", "personaldef", "personaldef"}));
    root().onsign();
    EXPECT_EQ(activeScreenId(), "login");

    CGlobalData::setUserType(1);
    root().onChange(3);
    EXPECT_EQ(activeScreenId(), "personal");
    root().onsign();
    // A user of type 1 without a phone number is sent to enter one before the daily sign-in opens.
    EXPECT_EQ(activeScreenId(), "modifyphone");

    user.user_phone = "13800138000";
    root().onsign();
    EXPECT_THAT(
        lastCall().toStdString(),
        testing::MatchesRegex("setUrl " + server().webRoot().toStdString() +
                              "html/#/daily_signin.uid=" + user.user_ID.toStdString() +
                              "&timestamp=.+&queryid=.+&appid=.+&[0-9A-F-]{36}&os=android&systembar=0 "));
}

TEST_F(NavigationTest, ASignInMovesOnFromTheScreenThatBeganIt) {
    const auto after = [&](const QString& from) {
        show(from);
        root().doaccountsuccess(true);
        return activeScreenId();
    };
    // While bFirst is set, a sign-in from "login" goes on to the profile form and no success
    // message appears; a sign-in from another screen, here "score", stays there.
    CExchageInfo::instance().bFirst = true;
    EXPECT_EQ(after("login"), "denglu");
    EXPECT_EQ(after("score"), "score");
    EXPECT_FALSE(showsText("登陆成功！"));

    CExchageInfo::instance().bFirst = false;
    EXPECT_EQ(after("login"), "duzedokecheng");
    EXPECT_EQ(after("bindcardregister"), "bindcard");
    // The message is given time to appear. The same text was checked for absence above, so it can
    // only come from the calls with bFirst cleared.
    advance(300);
    EXPECT_TRUE(showsText("登陆成功！"));
}

TEST_F(NavigationTest, TheInitializeReplyGivesTheResidentPagesTheirAddresses) {
    // Replaces the points route in the reply, so that "score" proves the address is taken from
    // there. The whole list of calls is compared, hence each page must be given its address
    // exactly once and nothing else.
    server().patchContent("initialize", {{"first_interface", "points"}});
    CGlobalData::g_skinitialize->send();
    settle();

    const std::pair<const char*, const char*> pages[] = {{"homeland", "needquan"},
                                                         {"score", "points"},
                                                         {"subjectkecheng", "competitive"},
                                                         {"buycourse", "competlist"},
                                                         {"fenlingkecheng", "courses"}};
    for (const auto& [id, route] : pages)
        EXPECT_EQ(recorded(id).calls,
                  QStringList{"setUrl " + server().webRoot() + "html/#/" + route + "?uid="});
}

TEST_F(NavigationTest, OnlyTheAgeGroupTileAsksANewUserForTheBabysDetails) {
    CExchageInfo::instance().bFirst = true;
    QStringList raised;
    RecordingScreen& tile = recorded("hotcat");
    for (const char* type : {"fnkc", "sbkc", "brkc"})
        tile.addEventListener(type, &root(), [&](platform::Event& event) { raised << event.type(); });

    // Four ids give three events and one alert. 567 is the one that raises no event, as the table
    // of the next test also shows.
    for (const char* typeId : {"99", "100", "567", "98"})
        CTypeHandle::doTypeBtnhandle(tile, typeId);
    EXPECT_EQ(raised, (QStringList{"sbkc", "brkc", "fnkc"}));
    ASSERT_EQ(services().alert.open.size(), 1u);
    services().alert.answer("完善信息");
    frame();
    EXPECT_EQ(activeScreenId(), "personalinfo");
}

TEST_F(NavigationTest, EveryTypeIdRaisesItsEventAndSendsItsCount) {
    // What one type id should cause. An empty event means that none is raised, an empty countedAs
    // that no statistics are sent, and needsFields that the id alone is not enough for doType to
    // accept it.
    struct Case {
        QString type;
        QString event;
        QVariant data;
        QString countedAs;
        bool needsFields;
    };
    const QString url = "https://example.test/";
    const QVariantMap withUrl{{"url", url}};
    const QVariantMap withId{{"id", "5"}};
    std::vector<Case> cases{
        {"956", "scroeindex", "5", "956", false},
        {"370", "personal", {}, "", false},
        {"99", "sbkcindex", withId, "99", true},
        {"100", "brkcindex", withId, "100", true},
        {"98", "fnkcindex", QVariantMap{{"id1", "5"}, {"id2", "6"}}, "98", false},
        {"97", "videoplay", withUrl, "97", true},
        {"107", "", {}, "107", true},
        {"356", "yehtindex", withId, "356", false},
        {"567", "", {}, "", true},
        {"agegroup", "", {}, "", true},
    };
    // All six open a web page and are counted under the one id 106.
    for (const char* type : {"106", "177", "178", "179", "180", "274"})
        cases.push_back({type, "webview", withUrl, "106", true});

    const auto parent = std::make_shared<platform::Container>();
    const auto tapped = parent->add<platform::Container>();
    QString event;
    QVariant data;
    for (const Case& c : cases) {
        // The listeners sit on the parent while doType is given the child, so an event must travel
        // upwards to be seen. Cases that share "webview" register the handler again, which does no
        // harm since it only assigns.
        parent->addEventListener(c.event, parent.get(), [&](platform::Event& raised) {
            event = raised.type();
            data = raised.data();
        });
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // The first call passes the id alone. Its event and its request are cleared away before
        // the full call, or they could pass for results of that one.
        EXPECT_EQ(CTypeHandle::doType(*tapped, "2", {.type_id = c.type}), !c.needsFields);
        settle();
        server().clearRequests();
        event.clear();
        data.clear();

        const bool handled = CTypeHandle::doType(
            *tapped, "2", {.url = url, .type_id = c.type, .type_f1 = "5", .type_f2 = "6", .id = "42"});
        settle();
        // An id counts as handled if it raises an event or is counted: 107 does only the latter,
        // 370 only the former, and 567 and "agegroup" do neither.
        EXPECT_EQ(handled, !c.event.isEmpty() || !c.countedAs.isEmpty());
        EXPECT_EQ(event, c.event);
        EXPECT_EQ(data, c.data);
        const auto count = server().lastRequest("stats");
        EXPECT_EQ(count.parameter("type_id"), c.countedAs);
        // Column "2" and item "42" joined give "242"; without a request both parameters are empty.
        EXPECT_EQ(count.parameter("column_id") + count.parameter("item_id"),
                  c.countedAs.isEmpty() ? "" : "242");
    }
    // Of all the cases only 107 reaches the launcher, and only in the call that carried an
    // address.
    EXPECT_EQ(services().launcher.opened, QStringList{url});
}

TEST_F(NavigationTest, ALinkForTheBrowserLeavesOnlyAsAWebAddress) {
    const QStringList opened{"https://example.test/offer", "HTTP://example.test/Offer"};
    const QStringList refused{"file:///etc/passwd",  "weixin://dl/business/?t=1", "tel:10086",
                              "javascript:alert(1)", "//example.test/offer",      "example.test/offer"};
    const auto parent = std::make_shared<platform::Container>();
    const auto tapped = parent->add<platform::Container>();
    const auto follow = [&](const QString& url) {
        // Forgets the requests of the previous address, so that a count of 0 speaks for this one
        // alone.
        server().clearRequests();
        const bool followed = CTypeHandle::doType(*tapped, "2", {.url = url, .type_id = "107", .id = "42"});
        settle();
        return followed;
    };

    for (const QString& url : refused) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_FALSE(follow(url));
        EXPECT_EQ(server().count("stats"), 0);
    }
    // Each refusal leaves one trace line, so none of the addresses is dropped silently.
    EXPECT_EQ(traced().filter("no web address").size(), refused.size());
    for (const QString& url : opened) {
        EXPECT_TRUE(follow(url));
        EXPECT_EQ(server().lastRequest("stats").parameter("type_id"), "107");
    }
    EXPECT_EQ(services().launcher.opened, opened);
}

} // namespace
