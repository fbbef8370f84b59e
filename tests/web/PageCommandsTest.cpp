#include "PageScreenTest.h"
#include "media/audio/CSoundUtil.h"
#include "platform/display/Bitmap.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PageCommandsTest : public PageScreenTest {
protected:
    // Plays WeChat's answer to a sign-in request, then lets the app handle it and finish the
    // server requests that follow.
    void answerWeChatSignIn() {
        services().weChat.report("denglu_ok", R"({"code":"grant"})");
        frame();
        settle();
    }

    // Reads the first argument of the latest WeChat call as JSON. A call must have been made
    // before, since back() on an empty list is undefined.
    QJsonObject lastWeChatRequest() {
        return QJsonDocument::fromJson(services().weChat.calls.back().arguments.value(0).toUtf8()).object();
    }
};

TEST_F(PageCommandsTest, RaiseTheirNavigationEvents) {
    struct Row {
        const char* command;
        const char* event;
        QVariantMap data{};
    };
    // Pairs a command with the event it raises and the data it carries. In "redirect:98,x,4,5" the
    // third and fourth fields become id1 and id2. The address with %25E4%25BA%2591 is escaped
    // twice and has to be decoded twice to give the character.
    const Row rows[] = {
        {"back:", "back"},
        {"redirect:98,x,4,5", "fnkcindex", {{"id1", "4"}, {"id2", "5"}}},
        {"personalinfo", "personalinfo"},
        {"inweb:url:http://a/babyinfo", "babyinfo"},
        {"buy_video:cid:12,type_id:3", "buyvideoone", {{"pid", "12"}, {"tid", "3"}}},
        {"buy_listen:cid:13,type_id:4", "buysoundone", {{"pid", "13"}, {"tid", "4"}}},
        {"bindcard:", "bindcard"},
        {"publish:8001", "publish", {{"data", "8001"}}},
        {"editxiaoyu:5", "reeditxingyu", {{"data", "5"}}},
        {"cartmore:left", "cartmore", {{"data", "left"}}},
        {"backhk:", "score"},
        {"inweb:url:https://a/%25E4%25BA%2591", "webview", {{"url", "https://a/云"}}},
        {"inwebx:url:http://b/", "webview", {{"url", "http://b/"}}},
    };
    startSignedIn();

    // The events are stopped short of the screen table, so the page stays unless the command itself ends it.
    QList<std::pair<QString, QVariantMap>> raised;
    platform::Object listener;
    const auto record = [&](platform::Event& event) {
        raised.append({event.type(), event.data().toMap()});
        event.stopImmediatePropagation();
    };
    for (const Row& row : rows)
        screen("webview")->addEventListener(row.event, &listener, record, 1);

    for (const Row& row : rows) {
        // A "webview" row ends the page, so the row after it needs a fresh one.
        if (!controller().webview || !page())
            openBare();
        send(row.command);
        // The exchange empties the list while reading it, so a row is compared with its own events
        // alone, and an extra event fails the row too.
        EXPECT_THAT(std::exchange(raised, {}), ElementsAre(testing::Pair(row.event, row.data)))
            << row.command;
        EXPECT_EQ(page() == nullptr, QString(row.event) == "webview") << row.command;
    }
}

TEST_F(PageCommandsTest, BackDependsOnTheLocationAndEndsThePage) {
    startSignedIn();
    const QString home = activeScreenId();
    QStringList raised;
    platform::Object listener;
    // These listeners merely take notes and let the events pass, so the navigation takes place and
    // the page ends.
    for (const char* type : {"homeland", "personal", "back"})
        screen("webview")->addEventListener(
            type, &listener, [&](platform::Event& event) { raised << event.type(); }, 1);

    // The match is sensitive to case: "#/infoList?" leads to "homeland", while "#/infolist?" is an
    // ordinary "back".
    for (const char* fragment : {"#/infoList?", "#/quan?", "#/infolist?"}) {
        // Returning home first makes it the screen that "back" leads to in the last round.
        show(home);
        openBare(fragment);
        send("back:");
    }
    EXPECT_THAT(raised, ElementsAre("homeland", "personal", "back"));
    EXPECT_EQ(activeScreenId(), home);
    EXPECT_FALSE(page());
}

TEST_F(PageCommandsTest, ReachTheNativeServices) {
    startAsGuest();
    openBare();

    // Neither command may close the page for a guest.
    send("rateAPP");
    send("bindcard:");
    EXPECT_TRUE(pageIsLive());

    // The title is escaped twice, once for the command and once for itself: %25E7 becomes %E7 and
    // then the first byte of the character.
    send("signin_share_note:%25E7%25AD%25BE,http://a/b");
    EXPECT_EQ(lastWeChatRequest()["title"], "签");
    EXPECT_EQ(lastWeChatRequest()["pengyouquan"], true);

    send(R"(paywechat:{"ordersn":"A1","prepayid":"p","noncestr":"n","sign":"s","timestamp":"1700000000"})");
    settle();
    // The page writes "prepayid", but the request to WeChat needs "prepayId", so the key is
    // renamed on the way.
    EXPECT_EQ(lastWeChatRequest()["prepayId"], "p");
    EXPECT_EQ(server().lastRequest("init_pay_notify_log").parameter("type"), "weixinpay");

    send(R"(payalipay:{"ordersn":2,"alipay":"sign=a%2Bb%20c"})");
    settle();
    // The order text has to reach Alipay with its escapes intact; a decoded %2B would change the
    // signed content. The number 2 in ordersn is logged as text.
    EXPECT_EQ(services().alipay.calls.at(0).arguments.value(0), "sign=a%2Bb%20c");
    EXPECT_EQ(server().lastRequest("init_pay_notify_log").parameter("ordersn"), "2");

    send("picsave:" + server().serve("/test/photo.png",
                                     platform::bitmap::encodePng(platform::bitmap::transparent({4, 4}))));
    // The picture has to be fetched first, so the test waits for the notice to the page before it
    // looks in the album.
    ASSERT_TRUE(waitUntil([&] { return calls().join(' ').startsWith("shownotice:"); }));
    EXPECT_EQ(services().album.saved.size(), 1);

    send("videoPlay:http://a/film.mp4");
    EXPECT_EQ(services().video.queue.at(0)["url"], "http://a/film.mp4");
}

TEST_F(PageCommandsTest, AnAlbumPlaysInPlaceOfThePage) {
    startSignedIn();
    openBare();
    // The id belongs to a video course, which audioPlay does not open, so the page stays in front.
    send(QString("audioPlay:") + standin::demo::boughtVideoCourse);
    settle();
    EXPECT_TRUE(pageIsLive());

    send(QString("audioPlay:") + standin::demo::boughtAudioCourse);
    settle();
    // The player takes the place of the page, which is still there and comes back when the player
    // is left.
    advance(1100);
    EXPECT_FALSE(pageIsLive());
    EXPECT_TRUE(media::CSoundUtil::instance().isPlaying());

    tapNamed("playerBack");
    advance(1100);
    EXPECT_TRUE(pageIsLive());
    send("audioClose:");
    EXPECT_FALSE(media::CSoundUtil::instance().isPlaying());
}

TEST_F(PageCommandsTest, AWeChatBindingCountsOnlyOnceTheServerAcceptsIt) {
    startSignedIn();
    openBare();
    // Two failures, one for each command in the loop. Although WeChat agrees both times, the page
    // must not be told and the red packet page must not open.
    server().fail("edit_userinfo_wechat", {.times = 2});
    for (const char* command : {"wxbind:", "wxhb:"}) {
        send(command);
        answerWeChatSignIn();
        advance(1100);
    }
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_FALSE(view().location().contains("wxhb.html"));

    // Clears alerts left from the failed attempts, so that the first entry below belongs to the
    // binding that succeeds.
    services().alert.open.clear();
    send("wxbind:");
    answerWeChatSignIn();
    EXPECT_THAT(calls(), ElementsAre("bind_wx:1"));
    EXPECT_EQ(services().alert.open.at(0).text, "绑定成功");
}

TEST_F(PageCommandsTest, TheRedPacketOpensAfterTheBinding) {
    startSignedIn();
    const QString home = activeScreenId();
    openBare();
    send("wxhb:");
    answerWeChatSignIn();
    ASSERT_TRUE(appears("微信红包"));
    // The red packet page is requested for the user who is signed in.
    EXPECT_EQ(server().lastRequest("/v8/html/wxhb.html").parameter("uid"), standin::demo::uid);

    // Back steps through the page's history before it leaves.
    tapTexture("playicon08");
    // The layout has to go back to that of the test page along with the content, and only the next
    // "back:" leaves for the home screen.
    ASSERT_TRUE(waitUntil([&] { return controller().data.mode == web::CWBCtrl::TYPE_ALLWEBVIEW; }));
    ASSERT_TRUE(pageSays("测试页"));
    send("back:");
    EXPECT_EQ(activeScreenId(), home);
}

} // namespace
