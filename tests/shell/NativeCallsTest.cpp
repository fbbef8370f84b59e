#include "dialogs/notices/CInfomation.h"
#include "model/user/CUserInfo.h"
#include "shell/RecordingScreen.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/root/CMain.h"
#include "support/AppTest.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

#include <QJsonDocument>

namespace {

using namespace shell;

CExchageInfo& hub() {
    return CExchageInfo::instance();
}

class NativeCallsTest : public support::AppTest {
protected:
    void SetUp() override { startAsGuest(); }

    QJsonObject weChatMessage(size_t index) {
        // A call without arguments gives an empty object, so the comparison fails with a readable
        // message.
        return QJsonDocument::fromJson(services().weChat.calls.at(index).arguments.value(0).toUtf8())
            .object();
    }

    // Opens the wait popup, lets `provoke` end it, and gives its result.
    std::optional<int> waitResult(const std::function<void()>& provoke) {
        // Shared with the callback, which the popup may hold longer than this call lasts if
        // nothing ends the wait. The result is then empty, not 0.
        const auto result = std::make_shared<std::optional<int>>();
        CQApp::wait = dialogs::CInfomation::showWait([this, result](int code) {
            *result = code;
            // Noted at the moment of closing, since a later look would miss an account that was
            // marked as bound too early.
            m_boundAtClose = CGlobalData::g_userinfo->bindwx;
        });
        // Runs after CQApp::wait is set, because the answer ends the wait through that popup.
        provoke();
        frame();
        settle();
        return *result;
    }

    bool m_boundAtClose = false;
};

TEST_F(NativeCallsTest, PayingNeedsTheOtherApplication) {
    // The time lies above 2147483647, the largest signed 32-bit number, and must reach the message
    // undamaged.
    hub().weixinpay("prepay", "nonce", "sign", 4000000000u);
    ASSERT_EQ(services().weChat.calls.size(), 2u);
    // The application is initialised with its id before the payment is sent.
    EXPECT_EQ(weChatMessage(0), (QJsonObject{{"action", "初始化"}, {"appId", "standin-wechat-app"}}));
    EXPECT_EQ(weChatMessage(1), (QJsonObject{{"action", "支付"},
                                             {"partnerId", "standin-wechat-merchant"},
                                             {"prepayId", "prepay"},
                                             {"nonceStr", "nonce"},
                                             {"sign", "sign"},
                                             {"timeStamp", 4000000000LL}}));
    hub().zfbpay("order");
    EXPECT_EQ(services().alipay.calls.at(0).arguments, (QStringList{"order", "zederizir"}));

    // With neither application installed, both payments must stop at an alert: the call counts
    // stay at 2 and 1.
    services().launcher.installed.clear();
    hub().weixinpay("prepay", "nonce", "sign", 1);
    hub().zfbpay("order");
    EXPECT_EQ(services().weChat.calls.size(), 2u);
    EXPECT_EQ(services().alipay.calls.size(), 1u);
    ASSERT_EQ(services().alert.open.size(), 2u);
    EXPECT_EQ(services().alert.open[0].text, "未安装微信应用！");
    EXPECT_EQ(services().alert.open[1].text, "未安装支付宝应用！");
}

TEST_F(NativeCallsTest, EveryFailedSignInEndsTheWait) {
    auto& weChat = services().weChat;
    auto& weibo = services().weibo;
    EXPECT_EQ(waitResult([&] { weChat.report("cancel"); }), 0);
    // A success code with unreadable details is a failure too, and must not leave the user
    // waiting.
    EXPECT_EQ(waitResult([&] { weChat.report("denglu_ok", "not JSON"); }), 0);
    EXPECT_EQ(waitResult([&] { weibo.report("failure"); }), 0);
    EXPECT_EQ(waitResult([&] { weibo.report("success", "not JSON"); }), 0);
    // None of these four answers holds a usable grant, so nothing may be sent to the server.
    EXPECT_EQ(server().count("edit_userinfo_wechat") + server().count("edit_userinfo_weibo"), 0);

    for (const auto kind : {standin::Fault::ErrorReply, standin::Fault::HttpError, standin::Fault::NotJson}) {
        // Here the grant is good and the server's reply is not. The wait must end with 0, and the
        // account may not be marked as bound by then.
        server().fail("edit_userinfo_wechat", {kind});
        EXPECT_EQ(waitResult([&] { weChat.report("denglu_ok", R"({"code":"grant"})"); }), 0);
        EXPECT_FALSE(m_boundAtClose) << kind;
    }

    weChat.available = weibo.available = false;
    // Called before the wait opens, so `provoke` has nothing left to do. The 0 shows that the
    // refusal is delivered later, when there is a popup to end.
    hub().loginwithWX();
    EXPECT_EQ(waitResult([] {}), 0);
    hub().loginwithweibo();
    EXPECT_EQ(waitResult([] {}), 0);
}

TEST_F(NativeCallsTest, WeiboHandsItsGrantToTheServer) {
    const auto grant = [&] {
        // The uid comes as a number and has to be sent as the text "7".
        services().weibo.report("success", R"({"uid":7,"token":"a","refresh_token":"b"})");
    };
    EXPECT_EQ(waitResult(grant), 1);
    const auto request = server().lastRequest("edit_userinfo_weibo");
    EXPECT_EQ(request.parameter("weibo_uid"), "7");
    EXPECT_EQ(request.parameter("access_token"), "a");
    EXPECT_EQ(request.parameter("refresh_token"), "b");
}

TEST_F(NativeCallsTest, AnItemsShareIsReportedOnce) {
    CQApp::id206 = "10101";
    // Holding back the reply shows that the id is reset when the request goes out, not when it is
    // answered.
    server().fail("update_share_status", {standin::Fault::Held});
    services().weChat.report("share_ok");
    frame();
    EXPECT_EQ(CQApp::id206, "-1");
    server().release();
    settle();

    // The id is "-1" by now, so a second success must not send another report.
    services().weChat.report("share_ok");
    frame();
    settle();
    ASSERT_EQ(server().count("update_share_status"), 1);
    EXPECT_TRUE(server().lastRequest("update_share_status").target.contains("=10101"));
}

TEST_F(NativeCallsTest, OnlyTheLatestVideoAndDateAreAnswered) {
    int quits = 0;
    hub().videoQuitfunc = [&] { ++quits; };
    // An empty request must not open the player.
    hub().videofunc({});
    EXPECT_FALSE(services().video.shown);
    hub().videofunc(R"([{"url":"old"}])");
    // The new list replaces the one before it, so "old" is gone from the queue and the single
    // finish gives one quit.
    hub().videofunc(R"([{"url":"a"},{"url":"b"}])");
    EXPECT_EQ(services().video.queue, (std::vector<QJsonObject>{{{"url", "a"}}, {{"url", "b"}}}));
    services().video.finish();
    frame();
    EXPECT_EQ(quits, 1);

    QStringList picked;
    hub().dataPickfunc([&] { picked << "first"; });
    // The second request takes over from the first, whose callback must stay silent. dataString
    // already holds the date when the callback runs.
    hub().dataPickfunc([&] { picked << hub().dataString; });
    services().datePicker.pick("2023-4-5");
    frame();
    EXPECT_EQ(picked, QStringList{"2023-4-5"});
}

TEST_F(NativeCallsTest, EachNotificationOpensItsOwnAddress) {
    const auto page = std::make_shared<support::RecordingScreen>();
    CMain::instance()->navigator()->addScreen("webview", page);
    auto& push = services().push;

    // A device that the server has forgotten is asked to agree again, which must not double the alerts.
    hub().firstInitComplete();
    push.report("TOKEN_SUCCESS", "push-token");
    push.report("SHOW_RESULT", R"({"content":"新故事","url":"https://example.test/one"})");
    push.report("CLICKED_RESULT", R"({"content":"新儿歌","url":"https://example.test/two"})");
    // Without an address there is nothing to open, so this message and the unreadable one are
    // dropped.
    push.report("CLICKED_RESULT", R"({"content":"没有网址"})");
    push.report("CLICKED_RESULT", "not JSON");
    frame();
    EXPECT_EQ(hub().tokenid, "push-token");
    ASSERT_EQ(services().alert.open.size(), 2u);
    EXPECT_EQ(services().alert.open.front().text, "新故事");

    // The answers go to the alerts in the order they were opened: the first address is visited and
    // the second declined.
    services().alert.answer("前往");
    services().alert.answer("取消");
    frame();
    EXPECT_EQ(activeScreenId(), "webview");
    EXPECT_EQ(page->calls, QStringList{"setUrl https://example.test/one "});

    // While the application is inactive, a message must not open an alert.
    runtime().setActive(false);
    push.report("SHOW_RESULT", R"({"content":"新故事","url":"https://example.test/one"})");
    frame();
    EXPECT_TRUE(services().alert.open.empty());
}

} // namespace
