/*
 * Checks web pages that stay loaded behind their screens: where they lie between the application's
 * own bars, what they keep while out of view, when they load again and which events their commands
 * raise. A test starts a session, shows a screen by its id and waits with pageSays() before it
 * measures or taps, because pages load and bars move in their own time. The helpers look up the
 * active screen and the page in view afresh at each call, so their answers change with every
 * switch. The last test also hands commands straight to the frame, with the route choosing which
 * strategy answers.
 */
#include "ResidentPageTest.h"

#include "model/user/CUserInfo.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "web/resident/CStaticPage.h"
#include "web/resident/CStaticWeb.h"
#include "web/resident/SSStaticWeb.h"

using shell::CMain;
using web::SSStaticWeb;

namespace {

class ResidentPagesTest : public ResidentPageTest {
protected:
    using ResidentPageTest::ResidentPageTest;

    // Call this only while the active screen is an SSStaticWeb, because the pointer is
    // dereferenced without a check. tabBar() goes through it and has the same condition.
    SSStaticWeb& resident() { return *screen<SSStaticWeb>(activeScreenId()); }
    shell::CBottomBar& tabBar() { return *resident().ctrl.view->bottombar(); }
    // Takes the requests for the bridge script as the measure of page loads: if the number stays
    // the same across a switch, no page fetched it again.
    int loads() { return int(server().requests("/v8/assets/bridge.js").size()); }

    // Looks at the centre of the control only, so one whose edge runs under the page still passes.
    // A failed ASSERT leaves this helper but not the test that called it.
    void expectUncovered(const platform::DisplayObject* control) {
        ASSERT_TRUE(control && pageInView());
        const QPointF centre = centreOf(control);
        EXPECT_TRUE(stage().localBounds().contains(centre));
        EXPECT_FALSE(pageInView()->viewPort().contains(centre));
    }

    // A section counts as open once the document has an element whose id is the section's name.
    bool inSection(const QString& name) {
        return waitUntil([&] { return inPage("!!document.getElementById('" + name + "')").toBool(); });
    }

    // The suffix goes into the screenshot names, so that the runs on the two stages don't write to
    // the same ones. The last two screens share tab 0.
    void checkTheFourTabs(const QString& suffix) {
        const struct {
            const char* screen;
            const char* says;
            const char* topControl;
            int top;
            int tab;
        } pages[] = {
            {"homeland", "大家在聊", "+发布", 143, 1},
            {"score", "全积分兑换", "宝盒", 143, 2},
            {"subjectkecheng", "为宝贝精选", "精品", 148, 0},
            {"fenlingkecheng", "主题课程", "看看", 148, 0},
        };
        startSignedIn();
        for (const auto& page : pages) {
            SCOPED_TRACE(page.screen);
            show(page.screen);
            ASSERT_TRUE(pageSays(page.says));
            const QRectF place = pageInView()->viewPort();
            // The page fills what the bars leave. On a stage 2340 high, homeland starts at 143 and
            // is 2340 - 143 - 143 = 2054 high, so it ends at 2197, where the tab bar begins.
            EXPECT_EQ(place, QRectF(0, page.top, 1080, stage().stageHeight() - page.top - 143));
            EXPECT_TRUE(tabBar().visible());
            EXPECT_NEAR(tabBar().localToGlobal({0, 0}).y(), place.bottom(), 2);
            EXPECT_EQ(tabBar().nindex(), page.tab);
            expectUncovered(findText(page.topControl));
            look(QString("resident-") + page.screen + suffix);
        }
        // This page has no bars around it and takes the whole stage, so it stands outside the
        // table.
        show("buycourse");
        ASSERT_TRUE(pageSays("已购课程"));
        EXPECT_EQ(pageInView()->viewPort(), stage().localBounds());
        look("resident-buycourse" + suffix);
    }
};

// Runs the same table on ShortStage. The tops stay fixed, and the expected heights follow from
// stageHeight().
class ShortResidentPagesTest : public ResidentPagesTest {
protected:
    ShortResidentPagesTest() : ResidentPagesTest(ShortStage) {}
};

TEST_F(ResidentPagesTest, PagesSitBetweenTheirBars) {
    checkTheFourTabs("");
}

TEST_F(ShortResidentPagesTest, PagesSitBetweenTheirBars) {
    checkTheFourTabs("-short");
}

TEST_F(ResidentPagesTest, TabsKeepTheirPageSectionAndScrollPosition) {
    startSignedIn();
    show("homeland");
    ASSERT_TRUE(pageSays("大家在聊"));
    // A tap waits until the page takes input.
    tapInPage(*pageInView(), "h2");
    drag({540, 1800}, {540, 600});
    // 1200 stage pixels, at 375 CSS pixels to the stage's width.
    constexpr double Dragged = 1200 * 375 / 1080.0;
    // The page scrolls some time after the drag, so wait for it. The drag comes to about 416.7 CSS
    // pixels, and the wait ends above 412.7, the same tolerance of 4 as in the check after the
    // return.
    ASSERT_TRUE(waitUntil([&] { return inPage("scrollY").toDouble() > Dragged - 4; }));

    // The argument is the tab's index as in checkTheFourTabs(): 2 is score and 1 is homeland.
    CMain::instance()->onChange(2);
    ASSERT_TRUE(pageSays("全积分兑换"));
    tapText("优选");
    ASSERT_TRUE(inSection("cinfolist"));
    inPage("scrollTo(0, 250)");
    // Both counts are taken before leaving score, so that whatever the two switches cause shows up
    // as a difference.
    const int loadsBefore = loads();
    const int profilesBefore = server().count("/v8/data/profile");

    CMain::instance()->onChange(1);
    ASSERT_TRUE(pageSays("大家在聊"));
    // The page that was left must no longer be among the shown views, even though it keeps its
    // document.
    EXPECT_EQ(platform::WebView::shown().size(), 1u);
    EXPECT_NEAR(inPage("scrollY").toDouble(), Dragged, 4);

    CMain::instance()->onChange(2);
    ASSERT_TRUE(pageSays("优选好物"));
    // Coming back asks for the profile again, while the scroll position and the unchanged loads()
    // show that the document itself stayed.
    EXPECT_TRUE(waitUntil([&] { return server().count("/v8/data/profile") > profilesBefore; }));
    EXPECT_NEAR(inPage("scrollY").toDouble(), 250, 1);
    EXPECT_TRUE(findTexture("youxu")) << "The bar is still on the page's section";
    EXPECT_EQ(loads(), loadsBefore);
    // This counts from the start of the test, so the return to homeland must not have fetched the
    // community a second time.
    EXPECT_EQ(server().count("/v8/data/community"), 1);
}

TEST_F(ResidentPagesTest, SectionsSwitchAndTheCartReturns) {
    startSignedIn();
    show("score");
    ASSERT_TRUE(pageSays("全积分兑换"));
    EXPECT_FALSE(findTexture("youxu"));

    tapText("优选");
    ASSERT_TRUE(pageSays("优选好物"));
    expectUncovered(findTexture("youxu"));
    expectUncovered(findTexture("mallicon06"));
    look("resident-score-goods");
    // The texture belongs to the goods section's bar, and tapping it opens a menu inside the page,
    // which is why the wait looks into the document.
    tapTexture("youxu");
    ASSERT_TRUE(waitUntil([&] { return inPage("!!document.querySelector('menu')").toBool(); }));
    look("resident-score-menu");

    tapText("宝盒");
    ASSERT_TRUE(pageSays("每日惊喜宝盒"));
    EXPECT_FALSE(findTexture("youxu"));
    look("resident-score-box");

    tapTexture("mallicon06");
    ASSERT_TRUE(pageSays("购物车还是空的"));
    look("page-cart-empty");
    // Back returns to the section that was left, here the box. The link #more, tapped below, leads
    // to the goods section instead.
    tapOnPage(".back");
    ASSERT_TRUE(reaches("score"));
    ASSERT_TRUE(pageSays("每日惊喜宝盒"));

    tapTexture("mallicon06");
    ASSERT_TRUE(pageSays("购物车还是空的"));
    tapOnPage("#more");
    ASSERT_TRUE(reaches("score"));
    ASSERT_TRUE(pageSays("优选好物"));
    // The page's text and the bar's texture need not change in the same moment, so the texture
    // gets a wait of its own.
    EXPECT_TRUE(waitUntil([&] { return findTexture("youxu"); }));
}

TEST_F(ResidentPagesTest, OpensOnTheSectionThatWasAskedForBeforeThePageHadLoaded) {
    startSignedIn();
    screen<SSStaticWeb>("score")->setparam("treasure");
    show("score");
    EXPECT_TRUE(inSection("treasure"));

    show("homeland");
    // The section is asked for while another screen is active, so the request has to last until
    // score is shown again and replace the section from the first round.
    screen<SSStaticWeb>("score")->setparam("needallpoint");
    show("score");
    EXPECT_TRUE(inSection("needallpoint"));
}

TEST_F(ResidentPagesTest, AnotherUsersPageLoadsAtOnceAndTheSameUsersAtTheNextShow) {
    startAsGuest();
    show("score");
    ASSERT_TRUE(pageSays("全积分兑换"));
    const QString guestAddress = pageInView()->location();
    // The pattern fixes the order of the parameters and, with its final $, the end of the address.
    // The query id has to be 32 hexadecimal digits.
    EXPECT_THAT(
        guestAddress.toStdString(),
        testing::ContainsRegex("needallpoint\\?uid=[0-9]+&timestamp=[0-9]+&queryid=[0-9a-f]{32}&appid=[^&]+"
                               "&[^&=]{36}&os=android&systembar=0&stagewidth=1080$"));
    const QByteArray log = readStorage("application.log");
    EXPECT_TRUE(log.contains("needallpoint?uid="));
    // Takes the 32 characters after "queryid=" and expects them nowhere in the log, although the
    // address up to its uid is there.
    EXPECT_FALSE(log.contains(guestAddress.section("queryid=", 1).left(32).toUtf8()));

    // The mark lives on the document's window and is lost when the page loads again, which makes
    // it a test for a reload.
    inPage("window.kept = true");
    CMain::instance()->staticwebviewinit();
    EXPECT_TRUE(inPage("window.kept").toBool());
    // Another screen has to come between, so that score is shown anew. That show loads the page,
    // with the very address it had before, timestamp included.
    show("adregister");
    show("score");
    ASSERT_TRUE(pageSays("全积分兑换"));
    EXPECT_FALSE(inPage("window.kept").toBool());
    EXPECT_EQ(pageInView()->location(), guestAddress);

    // No show() follows this change of user, so the new text has to come from a load that
    // staticwebviewinit() starts at once.
    shell::CGlobalData::g_userinfo->user_ID = standin::demo::uid;
    CMain::instance()->staticwebviewinit();
    EXPECT_TRUE(pageSays("1280"));
}

TEST_F(ResidentPagesTest, AnAddressBeyondThisMachineIsSecured) {
    startAsGuest();
    auto& page = *screen<SSStaticWeb>("homeland");
    page.resetuid();
    page.setUrl("http://pages.example/html/#/needquan?uid=");
    // The log tells which address was taken, so the host never has to answer.
    EXPECT_TRUE(readStorage("application.log").contains("setUrl:https://pages.example/"));
}

TEST_F(ResidentPagesTest, APageThatCannotLoadLeavesAWayOutAndLoadsAtTheNextShow) {
    startSignedIn();
    server().stop();
    for (const char* id : {"buycourse", "homeland"}) {
        SCOPED_TRACE(id);
        show(id);
        bool failed = false;
        platform::Object listener;
        // Added straight after show(), because a failure that came before the listener would go
        // unheard and the wait below would run out.
        resident().webview->getcurrent()->nativeView().addEventListener(platform::Event::Failed, &listener,
                                                                        [&] { failed = true; });
        ASSERT_TRUE(waitUntil([&] { return failed; }));
        advance(1000);
        EXPECT_FALSE(pageInView());
        EXPECT_TRUE(findTexture("loading"));
        // The tab bar is the way out, even for buycourse, whose page covers the whole stage once
        // it has loaded.
        EXPECT_TRUE(tabBar().visible());
    }
    screenshot("resident-loading");

    server().start();
    // Showing the screen again is enough to load the page; nothing else asks for another try.
    show("buycourse");
    EXPECT_TRUE(pageSays("已购课程"));
    EXPECT_FALSE(findTexture("loading"));
}

TEST_F(ResidentPagesTest, TheTopicPageFollowsItsBar) {
    startSignedIn();
    // Shown first so that the back button at the end has a screen to return to.
    show("score");
    show("homeland");
    ASSERT_TRUE(pageSays("大家在聊"));
    // Replaces the page's function by one that records the index it gets. Changing only the hash
    // keeps the same document, so the replacement is still there when the topic is tapped.
    inPage("window.letway = index => window.topic = index; location.hash = location.hash.replace('needquan', "
           "'encyclopedias')");
    ASSERT_TRUE(waitUntil([&] { return findText("宝贝健康"); }));
    ASSERT_TRUE(pageSays("大家在聊"));
    // This page starts below a taller bar and runs down to the stage's edge, 2340 - 293 = 2047
    // high.
    EXPECT_EQ(pageInView()->viewPort(), QRectF(0, 293, 1080, 2340 - 293));
    expectUncovered(findText("+发布"));
    look("resident-topics");

    tapText("宝贝健康");
    EXPECT_TRUE(waitUntil([&] { return inPage("window.topic").toInt() == 1; }));
    settle();
    EXPECT_EQ(server().lastRequest("stats").parameter("type_id"), "52");
    EXPECT_FALSE(findText("+发布"));
    tapTexture("backgrey");
    EXPECT_EQ(activeScreenId(), "score");
}

// The frame's events are kept from the screen here, so that no command leads away.
TEST_F(ResidentPagesTest, EveryStrategyAnswersItsOwnCommands) {
    startSignedIn();
    show("homeland");
    ASSERT_TRUE(pageSays("大家在聊"));
    shell::CGlobalData::g_userinfo->bindwx = true;

    QStringList raised;
    platform::Object listener;
    web::CStaticPage& frame = *resident().ctrl.view;
    for (const char* type :
         {"webview", "back", "yeht", "circle", "hotcat", "xinyu", "jfstore", "personal", "sbkcindex",
          "brkcindex", "fnkcindex", "onevideo", "buyvideoone", "buysoundone", "videoplay", "circlepublish"}) {
        frame.addEventListener(type, &listener, [&](platform::Event& event) {
            event.stopPropagation();
            raised << event.type();
            const QVariantMap data = event.data().toMap();
            // Cuts each value at its first question mark and removes the server's root, so the
            // expected texts need neither signature nor port. A QVariantMap gives its keys sorted,
            // which fixes the order, as in "pid=12 tid=3".
            for (const QString& key : data.keys())
                raised << key + '=' + data[key].toString().section('?', 0, 0).remove(server().webRoot());
        });
    }

    tapText("圈子");
    tapText("心语");
    tapText("广场");
    tapText("+发布");
    // Four taps raise three events. Data that is empty leaves a bare "data=".
    EXPECT_EQ(raised.join(' '), "xinyu hotcat circlepublish data=");

    // An empty last column means that the command raises nothing on that route. One command can
    // differ by route: "fnkc:7,2" raises fnkcindex on competitive and onevideo on courses.
    // Addresses are decoded twice, %25E4%25BA%2591 to %E4%BA%91 and then to 云, while the lone byte
    // %E4 is no complete character and raises nothing.
    const struct {
        const char* route;
        const char* command;
        const char* raises;
    } cases[] = {
        {"competitive", "inweb:url:http://a/%25E4%25BA%2591", "webview url=http://a/云"},
        {"competitive", "inwebx:url:http://a/video:b", "webview url=http://a/video:b"},
        {"competitive", "yeht:hotcat:", ""},
        {"competitive", "back:", ""},
        {"competitive", "hotcat:", "hotcat"},
        {"competitive", "jfstore:", "jfstore"},
        {"competitive", "personal:", "personal"},
        {"competitive", "sbkc:typef1:99", "sbkcindex id=99"},
        {"competitive", "mmdt:", "brkcindex id="},
        {"competitive", "fnkc:7,2", "fnkcindex id1=7 id2=2"},
        {"competitive", "buy_video:cid:12,type_id:3", "buyvideoone pid=12 tid=3"},
        {"competitive", "buy_listen:12,type_id:3", "buysoundone pid= tid=3"},
        {"competitive", "buy_video:cid:12", ""},
        {"competitive", "video:url:https://a/b.mp4", "videoplay url=https://a/b.mp4"},
        {"competitive", "video:url:file:///etc/passwd", ""},
        {"competitive", "inweb:url:javascript:alert(1)", ""},
        {"competitive", "hotcat:%E4", ""},
        {"competitive", "personalinfo", ""},
        {"courses", "fnkc:7,2", "onevideo id=7"},
        {"courses", "yeht:", "yeht"},
        {"competlist", "back:inwebx:url:http://a/", "back"},
        {"competlist", "buy_listen:cid:1,type_id:2", "buysoundone pid=1 tid=2"},
        {"needquan", "buy_video:cid:12,type_id:3", "videoplay url="},
        {"needquan", "circlepublish:2,5,6", "circlepublish data=2,5,6"},
        {"needquan", "outweb:circlepublish:", ""},
        {"encyclopedias", "back:", "back"},
        {"treasure", "buy_video:cid:12,type_id:3", "buyvideoone pid=12 tid=3"},
        {"treasure", "hotcat:", ""},
        {"daily_signin", "wxhb:", "webview url=html/wxhb.html"},
        {"daily_signin", "back:", "back"},
        {"home?daily_signin", "yeht:", "circle"},
        {"home", "back:", ""},
    };
    for (const auto& each : cases) {
        raised.clear();
        // Has to come before getoperate(), which returns the strategy for the mode set last.
        resident().ctrl.updatemode(QString("html/#/") + each.route);
        frame.getoperate()->doAPI(each.command);
        EXPECT_EQ(raised.join(' '), each.raises) << each.route << ' ' << each.command;
    }
    // Route names are matched by case: this spelling has no strategy, and getoperate() returns
    // null.
    resident().ctrl.updatemode("html/#/NeedQuan");
    EXPECT_FALSE(frame.getoperate());
}

} // namespace
