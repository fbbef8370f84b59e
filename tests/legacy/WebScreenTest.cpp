/*
 * Runs the older web screen with a real page, testing the traffic between page and application in
 * both directions. A test opens an address of the test server, and send() lets the page issue a
 * command the way its own scripts would, by going to a special address. What the application calls
 * in return is recorded by the page's script and read through calls(), while events to other
 * screens gather in m_raised. Both records are emptied by reading them, except where a test looks
 * at m_raised directly. Since pages load in real time, awaitPage() has to succeed before a page is
 * used.
 */
#include "support/SmallStageTest.h"

#include "legacy/menus/CShareDlg.h"
#include "legacy/webbars/CCommentCtrl.h"
#include "legacy/webbars/CStoreCtrl.h"
#include "legacy/webview/CWebView.h"
#include "legacy/webview/SSWebView.h"
#include "media/player/SSAudioPlayer.h"
#include "model/home/CHomeData.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "web/bridge/PageBridge.h"
#include "web/bridge/PageBridgeEvent.h"

#include <QJsonDocument>

#include <gmock/gmock.h>

namespace {

using namespace legacy;
using shell::CGlobalData;
using shell::CQApp;
using testing::ElementsAre;

// Records the calls that it gets.
constexpr const char* Page = R"(<meta charset="utf-8"><meta name="viewport" content="width=device-width">
    <body style="background:#FFF6E8;color:#595757"><h2>宝宝的第一本绘本</h2><p>每天十分钟，和孩子一起读。</p><script>
    calls = [];
    PageBridge = {doCall(text) { const call = JSON.parse(atob(text)); calls.push(call.method + ':' + call.arguments); }};
    </script>)";

class WebScreenTest : public support::SmallStageTest {
protected:
    void SetUp() override {
        startSignedIn();
        // The three lists hold words to be found in an address. The tests put these words into the
        // query to switch off the tabs, the title or the comment bar.
        auto& rules = *CGlobalData::g_homedata;
        rules.app_bar_filter = QStringList{"notabs"};
        rules.app_title_filter = QStringList{"notitle"};
        rules.app_comment_filter = QStringList{"nocomments"};
        std::vector<platform::Route> routes;
        for (const char* type :
             {"back", "personal", "setting", "homeland", "showbar", "personalinfo", "babyinfo", "sbkcindex"})
            routes.emplace_back(type, [this](platform::Event& event) {
                // The id follows the type directly, so "sbkcindex" with id 5 is kept as
                // "sbkcindex5".
                m_raised << event.type() + event.field("id").toString();
            });
        m_screen = &addScreen<SSWebView>("olderweb", std::move(routes));
        show("olderweb");
        m_address = server().serve("/v8/page.html", Page);
    }

    CWebView& owner() const { return m_screen->getwebview(); }
    // Looked up on each call, because the current page changes when another is opened and is null
    // after some commands.
    platform::WebView& view() const { return owner().getcurrent()->nativeView(); }

    void awaitPage(const QString& part) {
        // Three things must hold: the view has arrived at x = 0, the page's script has created
        // calls, and the address is the expected one. Without the script the expression gives
        // undefined, which contains no address.
        ASSERT_TRUE(waitUntil([&] {
            return view().viewPort().x() == 0 &&
                   evaluate(view(), "window.calls && location.href").toString().contains(part);
        }));
        advance(400);
    }

    void open(const QString& query, const QString& back = {}) {
        // Hiding first makes each open() start from a closed screen, so a test can open several
        // pages in turn.
        m_screen->hide();
        m_screen->setUrl(m_address + '?' + query, back);
        awaitPage(query);
    }

    // Has the page go to an address, and waits until the application has heard of it.
    void navigate(const QString& address) {
        bool heard = false;
        platform::Object listener;
        // The listener is added before the script runs, so the change cannot be missed. It refers
        // to locals, which stay alive because the function waits here for the event.
        view().addEventListener(
            platform::WebView::LocationChanging, &listener, [&heard] { heard = true; }, 1);
        view().runScript("location.href = '" + address + "'");
        ASSERT_TRUE(waitUntil([&] { return heard; }));
    }

    void send(const QString& command) {
        // This is the form in which the bridge receives a call: a JSON object with the method and
        // its arguments, in Base64 behind a fixed prefix. The command itself is the single
        // argument.
        const QJsonObject call{{"method", "fnCalledFromJS"}, {"arguments", QJsonArray{command}}};
        navigate("tuoba:[PageData]" + QJsonDocument(call).toJson().toBase64());
        advance(700);
    }

    // "function:arguments" since the last look.
    QStringList calls() { return evaluate(view(), "calls.splice(0)").toStringList(); }

    // Returns the events so far and leaves the list empty, so each check sees only what came after
    // the previous one.
    QStringList takeRaised() { return std::exchange(m_raised, {}); }

    SSWebView* m_screen = nullptr;
    QString m_address;
    QStringList m_raised;
};

TEST_F(WebScreenTest, TitlesAndBackTargetsFollowTheAddress) {
    const struct {
        const char* query;
        const char* givenBack;
        const char* title;
        const char* back;
    } cases[] = {
        {"x", "", "在 线", "back"},
        {"notice", "", "我的消息", "personal"},
        {"notice_detail.html", "", "消息详情", "back"},
        {"about.html", "", "关于云豚乐园", "setting"},
        {"about.html", "homeland", "关于云豚乐园", "homeland"},
        {"goods.php?flag=goods_detail", "", "推荐详情", "back"},
        {"notice&title=%E4%BD%A0%E5%A5%BD&a=1", "", "你好", "back"},
        {"notice&title=a&title=b", "", "我的消息", "personal"},
    };
    // A back target that is passed in beats the one belonging to the address: "about.html" leads
    // to "setting", but to "homeland" when that is given. A title in the address replaces the
    // known one and also resets the target to "back". Two titles count as none, so the notice page
    // keeps its own title and target.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // The title and the target come from the address alone, so there is no wait for the page
        // to load.
        m_screen->setUrl(m_address + '?' + c.query, c.givenBack);
        EXPECT_TRUE(findText(c.title));
        tapNamed("btnback");
        EXPECT_EQ(takeRaised(), QStringList{c.back});
        EXPECT_EQ(CWebView::g_webview, nullptr);
    }
}

TEST_F(WebScreenTest, TheServersRulesChooseTheBarsAndTheViewport) {
    const struct {
        const char* query;
        int top;
        int height;
        bool tabs, comments, shop;
    } cases[] = {
        {"notabs&notitle#goods.php?flag=goods_detail", 0, 1050, false, false, true},
        {"notabs&notitle", 0, 1136, false, false, false},
        {"notabs&nocomments", 79, 1057, false, false, false},
        {"notabs", 79, 980, false, true, false},
        {"notitle", 0, 1035, true, false, false},
        {"info_list.html", 79, 956, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        open(c.query);
        // The page fills what the bars leave of 1136. A title bar takes 79 at the top, so 79 +
        // 1057 reaches the bottom. With comments the page ends at 79 + 980 = 1059, with tabs at
        // 1035 whether or not there is a title, and with the shop bar at 1050.
        EXPECT_EQ(view().viewPort(), QRectF(0, c.top, 640, c.height));
        EXPECT_EQ(m_screen->getbottombar()->visible(), c.tabs);
        EXPECT_EQ(m_screen->getcommentbar()->visible(), c.comments);
        EXPECT_EQ(m_screen->getstorebar()->visible(), c.shop);
    }
    EXPECT_TRUE(view().location().endsWith("&os=android"));
    screenshot("legacy-web-shop");

    open("queryid=5ec4e7");
    // The log has to record that an address was set, but without the value of its queryid.
    EXPECT_THAT(readStorage("application.log").toStdString(),
                testing::AllOf(testing::HasSubstr("setUrl:"), testing::Not(testing::HasSubstr("5ec4e7"))));
}

TEST_F(WebScreenTest, CommentsRepliesAndDeletionsReachThePage) {
    open("notabs&recommend_detail");
    // The share command also tells the application which item the page shows, here item 7 in
    // column 23.
    send("share:7,23,http://a.example/,t,c");
    screenshot("legacy-web-article");
    tapText("评论");
    advance(300);
    tapText("请输入评论内容");
    type("好看?");
    screenshot("legacy-web-comment");
    tapText("发表");
    // The text travels as UTF-8 in Base64, then percent-encoded, so the final "==" arrives as
    // "%3D%3D".
    EXPECT_THAT(calls(), ElementsAre("submitComment:5aW955yLPw%3D%3D"));

    send("reply:id=4&name=%E5%A6%88%E5%A6%88");
    EXPECT_TRUE(findText("回复妈妈:"));
    // A tap beside the input closes it, and the page is told so that it can drop the reply it had
    // begun.
    tap({150, 40});
    EXPECT_FALSE(findText("发表"));
    EXPECT_THAT(calls(), ElementsAre("cancelReply:"));

    send("del:id=41");
    screenshot("legacy-web-delete");
    tapText("删  除");
    send("del:id=42");
    tapText("取  消");
    EXPECT_FALSE(findText("取  消"));
    // Confirming passes on the id of the entry, while cancelling sends no argument. Entry 42 must
    // therefore not appear.
    EXPECT_THAT(calls(), ElementsAre("submitDel:41", "submitCancelDel:"));
}

TEST_F(WebScreenTest, AFullHeightPageMakesRoomForTheInputAndDeleteBars) {
    open("notabs&nocomments");
    for (const auto& [command, answer] : {std::pair{"del:id=41", "取  消"}, {"comment:", "发表"}}) {
        send(command);
        // The open bar takes 74 from the bottom: 1136 - 74 = 1062. Closing it must give the full
        // height back, whether by cancelling or by sending with nothing typed.
        EXPECT_EQ(view().viewPort().bottom(), 1062) << command;
        tapText(answer);
        EXPECT_EQ(view().viewPort().bottom(), 1136) << command;
    }
}

TEST_F(WebScreenTest, APageShownAgainLearnsTheUser) {
    open("fav.html");
    owner().doBitampShow();
    // doBitampShow() comes first so that showHistory() has a page to bring back. The page must
    // then be attached again and be told the user's id exactly once.
    m_screen->showHistory();
    EXPECT_TRUE(view().attached());
    EXPECT_THAT(calls(), ElementsAre("init:uid=" + account().uid));
}

TEST_F(WebScreenTest, FavouritesAndLikesReachTheServer) {
    // The reply is fixed to "1", so the icon's change does not depend on what the server had
    // stored.
    server().replaceContent("fav_change", QJsonObject{{"is_fav", "1"}});
    open("notabs");
    tapText("收藏");
    settle();
    EXPECT_EQ(server().count("fav_change"), 0) << "The page has named no item";

    send("share:7,23,http://a.example/,t,c");
    tapText("收藏");
    settle();
    // A short wait only: the note about the points has to be still on show when it is looked for.
    advance(300);
    EXPECT_EQ(server().lastRequest("fav_change").parameter("item_id"), "7");
    EXPECT_TRUE(findTexture("mainicon08a"));
    ASSERT_TRUE(findText("积分+2"));
    EXPECT_TRUE(QRectF(0, 1062, 640, 74).contains(centreOf(findText("积分+2"))));
    screenshot("legacy-web-favourite");
    // The page can set the state as well, and like=0 takes the filled icon away again.
    send("init:id=7&like=0");
    EXPECT_FALSE(findTexture("mainicon08a"));

    open("notabs&active_j");
    tapText("喜欢");
    tapNamed("btnback");
    settle();
    // This page has named no item itself, so the 7 is still the one from the earlier share
    // command.
    EXPECT_EQ(server().lastRequest("like_change_art").parameter("item_id"), "7");
    EXPECT_EQ(server().lastRequest("update_article_param").parameter("item_id"), "7");
}

TEST_F(WebScreenTest, SharesOverASnapshotOfThePage) {
    open("notabs&info_detail.html");
    tapNamed("btnmore");
    advance(700);
    EXPECT_TRUE(findAll<CShareDlg>().empty()) << "There is nothing to share yet";

    // The title contains an encoded comma, %2C. It must be decoded only after the fields are
    // split, or the title would break in two.
    send("share:7,23,http://a.example/7,%E7%BB%98%E6%9C%AC%2C1,c");
    // Cancelling comes first, so the check for no calls in the second round also proves that it
    // shared nothing.
    for (const char* choice : {"取消", "微信朋友圈"}) {
        tapNamed("btnmore");
        advance(700);
        EXPECT_FALSE(view().attached());
        const QImage shown = screenshot("legacy-web-share");
        const QColor page = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        // The ground #FFF6E8 has red 255 and blue 232, a difference of 23. The shade reduces it,
        // but more than 10 must remain, which a plain grey or black area would not give.
        EXPECT_GT(page.red(), page.blue() + 10) << "The page's cream ground shows through the shade";
        EXPECT_TRUE(services().weChat.calls.empty());
        tapText(choice);
        EXPECT_TRUE(view().attached());
    }
    ASSERT_FALSE(services().weChat.calls.empty());
    const auto share = QJsonDocument::fromJson(services().weChat.calls.back().arguments[0].toUtf8());
    EXPECT_EQ(share["webpageUrl"], "http://a.example/7");
    // The choice of 朋友圈 has to reach the share data as this flag.
    EXPECT_EQ(share["pengyouquan"], true);

    // The success is reported by hand, as no real WeChat answers. It must be counted under column
    // 23 from the share command and passed on to the page.
    m_screen->sendsharesuccess();
    settle();
    EXPECT_EQ(server().lastRequest("stats").parameter("column_id"), "23");
    EXPECT_THAT(calls(), ElementsAre("show_ship_info_form:"));
}

TEST_F(WebScreenTest, BuysAndPays) {
    open("notabs&notitle#goods.php?flag=goods_detail");
    screenshot("legacy-web-goods");
    tapText("加入购物篮");
    tapText("立即购买");
    EXPECT_THAT(calls(), ElementsAre("add2cart:", "add2buy:"));

    // The order carries a prepayid and no method is tapped, so the confirmation goes to WeChat.
    // The order number is logged on the server as well.
    send(R"(paydata:{"ordersn":"A1","prepayid":"P1","timestamp":5})");
    EXPECT_TRUE(findText("需支付"));
    screenshot("legacy-web-pay");
    tapText("确定");
    settle();
    EXPECT_EQ(server().lastRequest("init_pay_notify_log").parameter("ordersn"), "A1");
    ASSERT_FALSE(services().weChat.calls.empty());
    EXPECT_TRUE(services().weChat.calls.back().arguments[0].contains("P1"));
    EXPECT_TRUE(view().attached());

    // Here the method is chosen explicitly, and the text under "alipay" must be handed on
    // unchanged.
    send(R"(paydata:{"ordersn":"A2","alipay":"signed"})");
    tapNamed("check支付宝");
    tapText("确定");
    ASSERT_EQ(services().alipay.calls.size(), 1u);
    EXPECT_EQ(services().alipay.calls[0].arguments.value(0), "signed");
}

TEST_F(WebScreenTest, GoesBackThroughTheBasketAndTheHistory) {
    // The second address needs its own page with the same script, because awaitPage() waits for
    // calls. The type is given as the address ends in .php.
    server().serve("/v8/cart.php", Page, "text/html");
    open("info_list.html");
    tapNamed("btncart");
    awaitPage("cart.php?flag=list&uid=");
    // The page's own back command steps through the history before it leaves the screen. Back at
    // the first page the button is gone.
    send("back:");
    awaitPage("info_list.html");
    EXPECT_FALSE(findNamed("btnback"));

    open("first");
    send("record:" + m_address + "?second#");
    tapText("记录");
    // The timestamp is appended to the recorded address as it stands, so it ends up behind the
    // "#".
    awaitPage("second#&timestamp=");
    tapNamed("btnback");
    awaitPage("first");
    EXPECT_TRUE(takeRaised().isEmpty());
    send("back:");
    // With no history left, the same command now leaves the screen and raises "back".
    EXPECT_EQ(takeRaised(), QStringList{"back"});
}

TEST_F(WebScreenTest, VideoCoversThePageUntilThePlayerCloses) {
    open("x");
    send("videoPlay:http://a.example/1.mp4");
    // The page's view is taken off while the player is open and has to return when the player
    // closes.
    EXPECT_FALSE(view().attached());
    ASSERT_EQ(services().video.queue.size(), 1u);
    services().video.finish();
    advance(100);
    EXPECT_TRUE(view().attached());

    // Without an address no player opens. An alert appears instead and the page stays in place.
    send("videoPlay:");
    ASSERT_EQ(services().alert.open.size(), 1u);
    EXPECT_TRUE(view().attached());
}

TEST_F(WebScreenTest, OtherCommandsHaveTheirEffects) {
    const struct {
        const char* command;
        std::function<bool()> happened;
    } cases[] = {
        {"comment:url:x", [&] { return findTexture("playicon05a") && !findText("发表"); }},
        {"comment:", [&] { return findText("发表") != nullptr; }},
        {"showAppBar:", [&] { return m_raised.contains("showbar") && view().viewPort().height() == 1036; }},
        {"signin_share_note:t,http://a.example/", [&] { return !services().weChat.calls.empty(); }},
        {"openWx", [&] { return services().launcher.opened == QStringList{"weixin://"}; }},
        {"personalinfo", [&] { return m_raised.contains("personalinfo") && !owner().getcurrent(); }},
        {"babyinfo", [&] { return m_raised.contains("babyinfo") && !owner().getcurrent(); }},
        {"redirect:99,,5,",
         [&] { return m_raised.contains("sbkcindex5") && !CQApp::backwebviewUrl.isEmpty(); }},
        {"active:",
         [&] { return waitUntil([&] { return view().location().endsWith("/html/active.html"); }); }},
        {"audioPlay:1", [&] { return media::SSAudioPlayer::instance()->visible(); }},
    };
    for (const auto& c : cases) {
        // Each command gets a freshly opened page, since some of them, such as personalinfo, leave
        // no current page behind. The raised events do pile up from case to case, so the
        // conditions ask whether an event is contained.
        open("x");
        send(c.command);
        EXPECT_TRUE(c.happened()) << c.command;
    }
}

TEST_F(WebScreenTest, MalformedAndForeignCommandsDoNothing) {
    open("x");
    // The texts on show serve as the measure: each command below must leave them, the page and its
    // view as they are.
    const QStringList before = shownTexts();
    // The list covers commands that lack fields, broken JSON and "%E4", a character cut off after
    // its first byte. Others use schemes that are not accepted, file: for a video and javascript:
    // for a record, and one has a known command that is not at the start.
    for (const char* command : {"inited:comment:", "init:id=7", "reply:4", "del:", "share:7,23", "redirect:",
                                "paydata:{", "paydata:null", "comment:%E4", "signin_share_note:t", "rateAPP",
                                "videoPlay:file:///etc/passwd", "record:javascript:alert(1)"}) {
        send(command);
        ASSERT_TRUE(owner().getcurrent() && view().attached()) << command;
        EXPECT_EQ(shownTexts(), before) << command;
    }
    EXPECT_TRUE(CQApp::id.isEmpty() && services().weChat.calls.empty() && services().alert.open.empty());

    // A second server delivers the same page from another origin. The command is well-formed and
    // works in the test above, so only the origin can be why it is ignored. The server has to
    // outlive the page, so it stays a local of the test.
    standin::Server foreign;
    m_address = foreign.serve("/v8/page.html", Page);
    open("foreign");
    send("personalinfo");
    EXPECT_TRUE(m_raised.isEmpty());
}

TEST_F(WebScreenTest, BlacklistedAddressesOpenInTheBrowser) {
    // The target set here is used up by one address: "setting" is raised once, and "homeland"
    // after that.
    CQApp::webviewback = "setting";
    m_screen->setUrl("http://outside.example/a");
    m_screen->setUrl("http://outside.example/b");
    // A file address must not reach the browser, so it is missing from the opened ones below.
    m_screen->setUrl("file:///outside.example/c");

    open("x");
    // The event is dispatched by hand to act as a page that has moved to another address after
    // loading. That address must go to the browser too.
    web::PageBridgeEvent moved(web::PageBridgeEvent::DOM_LOADED, false, "http://outside.example/d");
    owner().getcurrent()->dispatchEvent(moved);
    EXPECT_THAT(
        services().launcher.opened,
        ElementsAre("http://outside.example/a", "http://outside.example/b", "http://outside.example/d"));
    EXPECT_THAT(m_raised, ElementsAre("setting", "homeland", "homeland"));
}

} // namespace
