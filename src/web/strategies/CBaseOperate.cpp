#include "web/strategies/CBaseOperate.h"

#include "baselib/net/CShareUtil.h"
#include "baselib/tween/CTweenUtil.h"
#include "baselib/values/WebAddress.h"
#include "dialogs/notices/CInfomation.h"
#include "dialogs/notices/CToast.h"
#include "dialogs/photo/CCameraSave.h"
#include "dialogs/sharing/CShareDlg.h"
#include "media/player/SSAudioPlayer.h"
#include "model/catalogues/CGSoundData.h"
#include "model/items/CSoundData.h"
#include "model/user/CUserInfo.h"
#include "platform/clock/Clock.h"
#include "platform/services/NativeServices.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/navigation/CMapHandle.h"
#include "shell/root/CMain.h"
#include "socket/courses/CSKBuyCourse.h"
#include "web/bridge/Addresses.h"
#include "web/bridge/PageCommand.h"
#include "web/payment/CSelectPaydlg.h"
#include "web/screen/CManagerPage.h"
#include "web/screen/CWBCtrl.h"
#include "web/screen/CWebView.h"
#include "web/screen/SSWebView.h"
#include "web/strategies/PageActions.h"

namespace web {

using baselib::CShareUtil;
using baselib::CTweenUtil;
using shell::CExchageInfo;
using shell::CGlobalData;
using shell::CQApp;

namespace {

// Milliseconds that the window gets to come back from another application.
constexpr int ReturnDelay = 1000;

// How long a toast shows. Its own callback will not do, since a newer toast drops it.
constexpr int ToastTime = 2900;

CWBCtrl& controller() {
    return CWBCtrl::getinstance();
}

void goBack() {
    const auto page = controller().webview->getcurrent();
    const QString location = page ? page->location() : QString();
    SSWebView& screen = *controller().parent;
    if (location.contains("#/infoList?"))
        screen.leave("homeland");
    else if (containsAny(location, {"#/comminfo?", "#/quan?"}))
        screen.leave("personal");
    else
        screen.leaveBackwards();
}

void redirect(const QStringList& fields) {
    routeRedirect(*controller().view, fields);
    controller().parent->endPageIfLeft();
}

void openLink(const PageCommand& command, const char* key) {
    if (const auto link = command.link(key)) {
        controller().webview->hide();
        controller().view->bubble("webview", *link);
    }
}

void buy(const PageCommand& command, const char* key, const char* event) {
    if (const auto product = command.purchase(key))
        controller().parent->leave(event, *product);
}

void showPage(bool visible) {
    if (const auto page = controller().webview->getcurrent())
        page->setVisible(visible);
}

void playAlbum(const std::shared_ptr<model::CGSoundData>& album) {
    if (album->aqz.empty()) {
        auto& engine = media::CSoundUtil::instance();
        engine.pause();
        engine.pushdata(album, engine.mode());
        return;
    }

    // The native page would cover the player.
    showPage(false);
    shell::CMain::instance()->audioplayer()->removecallback = [] { showPage(true); };
    media::SSAudioPlayer::startAlbum(album, album->aqz.front()->id);
}

void playVideo(const QString& url) {
    if (isAcceptableAddress(url))
        controller().parent->dovideoplay(url);
}

void savePicture(const QString& url) {
    if (baselib::isWebAddress(url))
        dialogs::CCameraSave::getinstance().savepic(
            url, [](const QString& answer) { controller().webview->callPage("shownotice", {answer}); });
}

// `onBound` runs only when the server has accepted the binding.
void bindWeChat(std::function<void()> onBound) {
    if (!CExchageInfo::instance().loginwithWX())
        return;
    CQApp::wait = dialogs::CInfomation::showWait([onBound = std::move(onBound)](int code) {
        if (code == 1 && CGlobalData::g_userinfo->bindwx)
            onBound();
    });
}

void reportBinding() {
    controller().webview->callPage("bind_wx", {"1"});
    CExchageInfo::instance().alert("信息", "绑定成功", "OK");
}

void redeemCard() {
    if (CGlobalData::g_userinfo->user_type == 1)
        controller().parent->leave("bindcard");
}

} // namespace

void CBaseOperate::doAPI(const QString& text) {
    const PageCommand command(text);
    const auto payRow = [&command](const char* key, std::function<void(const QJsonObject&)> pay) {
        return PageCommand::Row{key, [&command, key, pay] {
                                    if (const auto order = command.object(key))
                                        pay(*order);
                                }};
    };
    command.run({
        {"back:", goBack},
        {"redirect:", [&] { redirect(command.fields("redirect:")); }},
        {"audioClose:", [] { media::CSoundUtil::instance().pause(); }},
        {"signin_share_note:", [&] { shareSignIn(command.fields("signin_share_note:")); }},
        {"personalinfo", [] { leave("personalinfo"); }},
        {"babyinfo", [] { leave("babyinfo"); }},
        {"rateAPP", [] { CExchageInfo::instance().rateAPP(); }},
        {"openWx", [] { platform::NativeServices::current().launcher->open("weixin://"); }},
        {"audioPlay:",
         [&] { CGlobalData::g_skbuycourse->send(command.after("audioPlay:"), {.onSounds = playAlbum}); }},
        {"videoPlay:", [&] { playVideo(command.after("videoPlay:")); }},
        payRow("paydata:", [this](const QJsonObject& order) { openPaymentSheet(order); }),
        payRow("paywechat:", payWithWeChat),
        payRow("payalipay:", payWithAlipay),
        {"buy_video:", [&] { buy(command, "buy_video:", "buyvideoone"); }},
        {"buy_listen:", [&] { buy(command, "buy_listen:", "buysoundone"); }},
        {"inweb:", [&] { openLink(command, "inweb:"); }},
        {"inwebx:", [&] { openLink(command, "inwebx:"); }},
        {"wxbind:", [] { bindWeChat(reportBinding); }},
        {"bindcard:", redeemCard},
        {"publish:",
         [&] {
             leave("publish", {{"data", command.after("publish:")}});
         }},
        {"picsave:", [&] { savePicture(command.after("picsave:")); }},
    });
}

CManagerPage& CBaseOperate::frame() {
    return *controller().view;
}

CWebView& CBaseOperate::owner() {
    return *controller().webview;
}

void CBaseOperate::callPage(const QString& function, const QJsonArray& arguments) {
    owner().callPage(function, arguments);
}

void CBaseOperate::placePage(int top, int bottom) {
    if (const auto stage = controller().getinitRect())
        owner().sizeviewport(stage->adjusted(0, top, 0, -bottom));
}

void CBaseOperate::leave(const QString& event, const QVariantMap& data) {
    controller().parent->leave(event, data);
}

void CBaseOperate::openRedPacket(std::function<void(const QString&)> open) {
    const auto openNow = [open = std::move(open)] {
        open(shell::CMapHandle::signedPage("html/wxhb.html?uid="));
    };
    if (CGlobalData::g_userinfo->bindwx)
        openNow();
    else
        bindWeChat(
            platform::guard(this, [this, openNow] { CTweenUtil::callLater(this, openNow, ReturnDelay); }));
}

// A sheet keeps its strategy alive: the page may be routed anew meanwhile, and must still come back.

void CBaseOperate::openPaymentSheet(const QJsonObject& order) {
    if (std::exchange(m_paying, true))
        return;
    owner().freeze();

    const QString title = paymentTitle(order);
    std::make_shared<CSelectPaydlg>(title)->doModal(false,
                                                    [self = platform::sharedFrom(this), order](int result) {
                                                        self->m_paying = false;
                                                        if (result == CSelectPaydlg::WeChat)
                                                            payWithWeChat(order);
                                                        else if (result == CSelectPaydlg::Alipay)
                                                            payWithAlipay(order);
                                                        else
                                                            callPage("CancePayStatus", {"0"});
                                                        owner().cleanBitmap();
                                                    });
}

void CBaseOperate::doBackResult(const QString& type, const QString& data) {
    CPageBridge* page = controller().webview ? owner().getcurrent().get() : nullptr;
    if (type != "pay" || !page)
        return;
    const auto report = [page, data] { page->call("showPayStatus", nullptr, {data}); };
    CTweenUtil::callLater(page, report, ReturnDelay);
}

bool CBaseOperate::takeShareData(const PageCommand& command) {
    const QStringList fields = command.fields("share:");
    const auto link = decodeURI(fields.value(2));
    if (!link)
        return false;

    // A title such as "100% 纯棉" may have been escaped only once.
    const auto readable = [](const QString& text) { return decodeURI(text).value_or(text); };
    CQApp::id = id = fields.value(0);
    cloumid = fields.value(1);
    url = *link;
    sharetitle = readable(fields.value(3));
    sharecontent = readable(fields.value(4));
    return true;
}

void CBaseOperate::openShareSheet() {
    if (url.isEmpty() || std::exchange(m_sharing, true))
        return;
    owner().freeze();
    dialogs::CShareDlg::showDLG(*controller().parent,
                                [self = platform::sharedFrom(this)](const QVariant& choice) {
                                    self->onShareChosen(choice.toString());
                                });
}

void CBaseOperate::onShareChosen(const QString& choice) {
    CQApp::id206 = "-1";
    if (choice == dialogs::CShareDlg::CopyLink) {
        platform::NativeServices::current().clipboard->setText(url);
        dialogs::CToast::show(shell::CMain::instance(), "链接已复制到剪贴板！");

        // The live page would cover the toast.
        platform::Clock::after(ToastTime, &owner(),
                               [self = platform::sharedFrom(this)] { self->endShare(); });
        return;
    }
    if (choice == dialogs::CShareDlg::Chat)
        CShareUtil::instance().dowexinshare(url, sharetitle, sharecontent);
    else if (choice == dialogs::CShareDlg::Moments)
        CShareUtil::instance().dowecircleshare(url, sharetitle, sharecontent);
    endShare();
}

void CBaseOperate::endShare() {
    m_sharing = false;
    if (!m_paying)
        owner().cleanBitmap();
}

} // namespace web
