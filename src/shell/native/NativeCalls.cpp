/*
 * Connects the program to the device's services: date picker, video, WeChat, Weibo, Alipay and
 * push. fillSlots puts the calls into the CExchageInfo hub, where callers find them, and start
 * listens for push, WeChat and Weibo; Alipay gets its listener with each payment. Sign-in and
 * payment results arrive as status events and go on to CMain or to a registration socket, while a
 * failed sign-in closes the wait popup. m_bvideo is set while a video is on show.
 */
#include "shell/native/NativeCalls.h"

#include "baselib/settings/Settings.h"
#include "baselib/values/LooseJson.h"
#include "baselib/values/Numbers.h"
#include "dialogs/notices/CInfomation.h"
#include "platform/clock/Clock.h"
#include "platform/display/Stage.h"
#include "platform/services/NativeServices.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/native/XGPush.h"
#include "shell/native/XGPushEvent.h"
#include "shell/root/CMain.h"
#include "socket/account/CSKRegisterBabyWithWX.h"
#include "socket/account/CSKRegisterBabyWithWeibo.h"

namespace shell {

using namespace platform;
using baselib::Settings;
namespace json = baselib::json;

namespace {

constexpr const char* AlipayReturnScheme = "zederizir";
constexpr double AlipayPaid = 9000;

NativeServices& services() {
    return NativeServices::current();
}

void alert(const QString& title, const QString& text, const QString& first,
           CExchageInfo::AlertCallback callback, const QString& second) {
    // An empty second text leaves a single button. The callback is copied into the closure because
    // the answer may come after this function has returned, and it may be null.
    QStringList buttons{first};
    if (!second.isEmpty())
        buttons << second;
    services().alert->show(title, text, buttons, [callback](int index) {
        if (callback)
            callback(index);
    });
}

bool requireInstalled(const QString& scheme, const QString& complaint) {
    if (services().launcher->canOpen(scheme))
        return true;
    alert("通知", complaint, "ok", nullptr, {});
    return false;
}

void failWait() {
    dialogs::CInfomation::closeWait(0);
}

void failWeChat() {
    failWait();
    if (CMain* root = CMain::instance())
        root->doaccountfailed(true);
}

void reportPayment(const QString& code) {
    if (CMain* root = CMain::instance())
        root->payresult(code);
}

QJsonObject levelOf(const Event& status) {
    return json::object(json::parse(status.field("level").toString().toUtf8()));
}

void offerNotification(const XGPushEvent& notification) {
    const QString url = json::text(notification.parameters["url"]);
    if (url.isEmpty())
        return;
    // The url is copied for the later answer, and the root is looked up only then. Index 0 stands
    // for the first button, "前往"; any other answer does nothing.
    const auto onAnswer = [url](int index) {
        if (index == 0 && CMain::instance())
            CMain::instance()->onview2(url);
    };
    alert("信息", json::text(notification.parameters["content"]), "前往", onAnswer, "取消");
}

} // namespace

void NativeCalls::fillSlots() {
    CExchageInfo& hub = CExchageInfo::instance();
    hub.dataPickfunc = guard(this, &NativeCalls::startdatapick);
    hub.rmdataPickfunc = guard(this, &NativeCalls::removedatapick);
    hub.videofunc = guard(this, &NativeCalls::showVideoplay);
    hub.videohidefunc = guard(this, &NativeCalls::hideVideoPlay);
    hub.sharecontentwithWX = guard(this, &NativeCalls::sharecontent);
    hub.alert = alert;
    // The method returns nothing, so it is wrapped to give the slot a result. True means only that
    // the request was made: without WeChat, the failure follows later through failWeChat.
    hub.loginwithWX = [signIn = guard(this, &NativeCalls::loginwith_wx_third)] {
        signIn();
        return true;
    };
    hub.loginwithweibo = guard(this, &NativeCalls::loginwith_weibo);
    hub.weixinpay = guard(this, &NativeCalls::dopay);
    hub.zfbpay = guard(this, &NativeCalls::zfbpay);

    // This platform has neither a key chain nor a status bar.
    hub.clearChainKey = [] { return true; };
    hub.output = [](const QString&) {};
    hub.statusBarvisible = [](bool) {};
    hub.setStatusBarStyle = [](int) {};
}

void NativeCalls::start() {
    startPush();
    services().weChat->addEventListener(ExternalService::Status, this, &NativeCalls::onWeChatStatus);
    services().weibo->addEventListener(ExternalService::Status, this, &NativeCalls::onWeiboStatus);
}

// Date picker

void NativeCalls::startdatapick(std::function<void()> callback) {
    services().datePicker->open([callback](const QString& date) {
        // The callback takes no argument, so the date must be in the hub before it runs.
        CExchageInfo::instance().dataString = date;
        if (callback)
            callback();
    });
}

void NativeCalls::removedatapick() {
    services().datePicker->close();
}

// Video

void NativeCalls::showVideoplay(const QString& videos) {
    if (videos.isEmpty())
        return;
    VideoPlayer& player = *services().video;
    // Entries left from an earlier call are cleared, so only the new videos are queued. Each
    // element of the JSON array becomes one entry, as text: [{"a":1},{"b":2}] gives two.
    player.clearQueue();
    for (const QJsonValue& video : json::array(json::parse(videos.toUtf8())))
        player.enqueue(json::stringify(video));
    m_bvideo = true;
    player.show();
    player.addEventListener(Event::Complete, this, &NativeCalls::onVideoComplete);
}

void NativeCalls::hideVideoPlay() {
    m_bvideo = false;
    services().video->hide();
}

void NativeCalls::onVideoComplete() {
    // Each showing adds the listener, so it is removed here before the next one. The flag is
    // cleared before videoQuitfunc, so code run from there finds the video ended.
    services().video->removeEventListener(Event::Complete, this, &NativeCalls::onVideoComplete);
    m_bvideo = false;
    CExchageInfo::instance().videoQuitfunc();
}

// WeChat

void NativeCalls::loginwith_wx_third() {
    sharecontent({{"action", "登陆"}});
    // CQApp::wait is emptied before closeDialog runs, so code that the close sets off finds no
    // popup to close a second time.
    if (const auto wait = std::exchange(CQApp::wait, nullptr))
        wait->closeDialog(0);
}

void NativeCalls::dopay(const QString& prepayId, const QString& nonce, const QString& sign,
                        quint32 timestamp) {
    if (!requireInstalled("weixin://", "未安装微信应用！"))
        return;
    // The time stamp is widened because QJsonValue has no constructor for quint32, and an int
    // would turn values above 2147483647 negative.
    sharecontent({{"action", "支付"},
                  {"partnerId", Settings::current().weChatMerchantId},
                  {"prepayId", prepayId},
                  {"nonceStr", nonce},
                  {"sign", sign},
                  {"timeStamp", qint64{timestamp}}});
}

void NativeCalls::sharecontent(const QJsonObject& message) {
    ExternalService& weChat = *services().weChat;
    if (!weChat.isAvailable()) {
        // Later, because the caller has yet to open the wait popup that this closes.
        Clock::later(this, failWeChat);
        return;
    }
    // The call that carries the app id goes ahead of every message, not just the first. Both use
    // the one function name, and "action" tells them apart.
    const QJsonObject greeting{{"action", "初始化"}, {"appId", Settings::current().weChatAppId}};
    weChat.call("sharecontent", {json::stringify(greeting)});
    weChat.call("sharecontent", {json::stringify(message)});
}

void NativeCalls::onWeChatStatus(Event& status) {
    const QString code = status.field("code").toString();
    // The meaning of "level" depends on the code: for "pay_ok" it is passed on as the payment
    // result, for "denglu_ok" it is JSON whose "code" is the sign-in grant. A sign-in without a
    // grant, like every other code, ends in failWeChat.
    if (code == "pay_ok") {
        reportPayment(status.field("level").toString());
    } else if (code == "share_ok") {
        if (CMain* root = CMain::instance())
            root->passsharesuccess(0);
    } else if (const QString grant = json::text(levelOf(status)["code"]);
               code == "denglu_ok" && !grant.isEmpty()) {
        CGlobalData::g_skregisterwithWx->send(grant);
    } else {
        failWeChat();
    }
}

// Weibo

void NativeCalls::loginwith_weibo() {
    if (services().weibo->isAvailable())
        services().weibo->call("authorize", {Settings::current().weiboAppKey});
    else
        Clock::later(this, failWait);
}

void NativeCalls::onWeiboStatus(Event& status) {
    const QJsonObject grant = levelOf(status);
    // An answer counts only with the code "success" and a JSON object that is not empty; anything
    // else just closes the wait popup.
    if (status.field("code") != "success" || grant.isEmpty()) {
        failWait();
        return;
    }
    CGlobalData::g_skregisterwithWeibo->send(json::text(grant["uid"]), json::text(grant["token"]),
                                             json::text(grant["refresh_token"]));
}

// Alipay

void NativeCalls::zfbpay(const QString& order) {
    ExternalService& alipay = *services().alipay;
    if (!requireInstalled("alipayqr://", "未安装支付宝应用！") || !alipay.isAvailable())
        return;
    alipay.addEventListener(ExternalService::Status, this, &NativeCalls::onAlipayResult);
    alipay.call("pay", {order, AlipayReturnScheme});
}

void NativeCalls::onAlipayResult(Event& status) {
    // Takes the text between "resultStatus=" and the next comma: "resultStatus=9000,memo=x" gives
    // 9000 and reports "0", while 6001 in its place reports "1".
    const QString result = status.field("level").toString().section("resultStatus=", 1).section(',', 0, 0);
    reportPayment(baselib::parseNumber(result) == AlipayPaid ? "0" : "1");
}

// Push

void NativeCalls::startPush() {
    XGPush& push = XGPush::getInstance();
    // This listener is in place before registerPush, so a token that arrives at once still reaches
    // the hub.
    push.addEventListener(XGPushEvent::PERMISSION_GIVEN_WITH_TOKEN_EVENT, this,
                          [](XGPushEvent& event) { CExchageInfo::instance().tokenid = event.token; });
    push.create();
    push.registerPush();
    push.addEventListener(XGPushEvent::APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT, this,
                          [](XGPushEvent& event) { offerNotification(event); });
    push.addEventListener(XGPushEvent::NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT, this,
                          [](XGPushEvent& event) {
                              // Until the stage has started, a notification received in the
                              // foreground is dropped; one that brought the app forward is offered
                              // without this test.
                              if (Stage::current().isStarted())
                                  offerNotification(event);
                          });
}

} // namespace shell
