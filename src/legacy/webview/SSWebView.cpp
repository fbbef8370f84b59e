/*
 * Surrounds one CWebView with a title row, sliding bars and sheets, and hands the user's actions
 * on to it. setUrl resets the row and bars for a new page, settles title and back target, and only
 * then loads the address. The sheets and the video share one path: coverPage swaps the page for a
 * snapshot and runs the next step, and the closing callback ends in uncoverPage. Until that call,
 * a new setUrl or removal from the stage, m_covered keeps a second sheet from opening.
 */
#include "legacy/webview/SSWebView.h"

#include "baselib/net/CSecret.h"
#include "baselib/net/CShareUtil.h"
#include "baselib/net/CWebUtils.h"
#include "baselib/tween/CTweenUtil.h"
#include "legacy/menus/CDropMenu.h"
#include "legacy/menus/CShareDlg.h"
#include "legacy/webbars/CCommentCtrl.h"
#include "legacy/webbars/CCommentEditCtrl.h"
#include "legacy/webbars/CDeleteCtrl.h"
#include "legacy/webbars/CStoreCtrl.h"
#include "legacy/webview/CWebView.h"
#include "legacy/webview/PageTitles.h"
#include "media/video/CVideoDlg.h"
#include "model/constants/CFMacro.h"
#include "model/user/CUserInfo.h"
#include "platform/runtime/Runtime.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CLog.h"
#include "shell/hubs/CQApp.h"
#include "shell/navigation/CMapHandle.h"
#include "socket/articles/CSKarticle.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"
#include "web/bridge/PageBridge.h"
#include "web/frame/CWebLoading.h"
#include "web/payment/CSelectPaydlg.h"
#include "web/strategies/PageActions.h"

namespace legacy {

using model::CFMacro;
using platform::Event;
using shell::CGlobalData;
using shell::CQApp;
using shell::CQGlobal;
using toolkit::CPosUtil;
using toolkit::MyButtonEx;

namespace {

constexpr int PointsTab = 2;

// Between the snapshot and the sheet that covers it.
constexpr int SheetDelay = 200;

// The share and basket pictures are white, for the coloured title bar of the live screen.
constexpr quint32 IconColor = 0x6E6E6E;

const QString& userId() {
    return CGlobalData::g_userinfo->user_ID;
}

} // namespace

// The web view is the first member declared, so it exists before buildBars registers it as a
// listener.
SSWebView::SSWebView()
    : webview(std::make_unique<CWebView>(*this)),
      m_recordeurl(CQGlobal::SRV_ROOT() + "html/signin_record.html"), m_menu(std::make_shared<CDropMenu>()) {
    createBottomBar(PointsTab);
    buildTitleRow();
    m_loading = _mainLayer->add<web::CWebLoading>();
    CPosUtil::setPos(m_loading, (FullWidth - m_loading->width()) / 2,
                     belowSystemBar((FullHeight - 91 - m_loading->height()) / 2));
    m_imgwebview = _mainLayer->add<toolkit::MyImageEx>(nullptr, true);
    buildBars();
    addEventListener(PageBack, this, &SSWebView::onBack);
}

// Defined here because the header only declares CWebView, and the unique_ptr needs the complete
// type to destroy it.
SSWebView::~SSWebView() = default;

void SSWebView::buildTitleRow() {
    m_titlePicture = _mainLayer->add<toolkit::MyImageEx>();

    // White letters must stay on the picture.
    m_title = addLabel(*_mainLayer, {218, belowSystemBar(21), 206, 40}, CFMacro::TEXTFROMAT_30_5());
    m_title->setAutoScale(true);

    // The buttons get no picture here: addedToStageHandler gives them one on each entry, and
    // removedFromStageHandler cleans them again.
    const auto addButton = [this](const char* name, double margin, auto handler) {
        auto button = _mainLayer->add<MyButtonEx>();
        button->setName(name);
        button->setHitAreaExtra(margin);
        button->addEventListener(MyButtonEx::Triggered, this, handler);
        return button;
    };
    m_btnback = addButton("btnback", 50, &SSWebView::onBack);
    m_btnmore = addButton("btnmore", 20, &SSWebView::onShare);
    m_btncart = addButton("btncart", 0, [this] {
        // The address is signed at the press, not when the button is built, so it is made anew for
        // each visit to the basket.
        webview->setUrlwithexitedweb(shell::CMapHandle::signedPage("cart.php?flag=list&uid="));
    });
    m_btnmore->setColor(IconColor);
    m_btncart->setColor(IconColor);

    m_recorde = addLabel(*_mainLayer, {534, belowSystemBar(26), 74, 40}, CFMacro::TEXTFORMAT_34_1(), "记录");
    m_recorde->setHitAreaExtra(20);
    m_recorde->addEventListener(platform::TouchEvent::Type, this, &SSWebView::onRecordTouch);
}

void SSWebView::buildBars() {
    m_storebar = _mainLayer->add<CStoreCtrl>();
    m_storebar->addEventListener("shopcat", webview.get(), &CWebView::addshopcar);
    m_storebar->addEventListener("buy", webview.get(), &CWebView::dobuy);
    m_storebar->doHide();

    m_commentbar = _mainLayer->add<CCommentCtrl>();
    m_commentbar->addEventListener("commit", this, &SSWebView::oncommitedit);
    m_commentbar->addEventListener("dofav", this, [this] {
        // One event serves two marks: it likes an activity page and bookmarks other pages, by the
        // mode that setUrl took from the address.
        m_commentbar->mode == CCommentCtrl::TYPE_ACTIVE ? webview->dolike() : webview->dofav();
    });
    m_commentbar->doHide();

    m_comeditbar = _mainLayer->add<CCommentEditCtrl>();
    m_comeditbar->addEventListener("sendMessage", this, &SSWebView::onSendMessage);
    m_comeditbar->doHide();

    m_delbar = _mainLayer->add<CDeleteCtrl>();
    m_delbar->addEventListener("delete", this, [this] { webview->submitdelete(m_delbar->id); });
    m_delbar->addEventListener("cancel", webview.get(), &CWebView::submitcancel);
    // Both answers also drop the snapshot, in addition to their own listeners above.
    for (const char* answer : {"delete", "cancel"})
        m_delbar->addEventListener(answer, webview.get(), &CWebView::cleanBitmap);
    m_delbar->doHide();
}

// Runs on each entry to the stage and puts back the first title and the plain share picture and
// hides the loading mark. A setUrl made before it would lose its title and its loading mark.
void SSWebView::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    bottombar()->hidebar();
    showPicture(m_titlePicture, "titlebk", {208, belowSystemBar(20), 226, 44});
    m_title->setText("`vip");
    showPicture(m_btnback, "backgrey", {45, belowSystemBar(25), 25, 32});
    showShareButton("playicon05");
    showPicture(m_btncart, "shopicon01", {542, belowSystemBar(15), 48, 46});
    m_imgwebview->setVisible(false);
    hideloading();
    m_commentbar->create();
    invalidate(FlagSkin);
}

void SSWebView::removedFromStageHandler() {
    clean();
    for (const ButtonPtr& button : {m_btnback, m_btnmore, m_btncart})
        button->clean();
    m_imgwebview->clean();
    m_commentbar->clean();
    // A sheet still open at removal would otherwise leave the flag set, and coverPage would refuse
    // to work on the next visit.
    m_covered = false;
    CMControl7::removedFromStageHandler();
}

void SSWebView::showShareButton(const QString& picture) {
    showPicture(m_btnmore, picture, {552, belowSystemBar(23), 28, 30});
}

// Pages

void SSWebView::setUrl(QString url, const QString& back, bool btnvisible) {
    setbackbtn(btnvisible);
    websizechange();
    m_commentbar->mode = url.contains("active.html") ? CCommentCtrl::TYPE_ACTIVE : CCommentCtrl::TYPE_FAV;
    m_menu->cleardata();
    // The flag is inverted because setstate takes true for the unmarked look.
    m_commentbar->setstate(!CQApp::isfav);
    m_commentbar->doHide();
    m_comeditbar->doHide();
    m_storebar->doHide();
    m_btnmore->setVisible(url.contains("info_detail.html"));
    // Both buttons lie at the right end of the row, so the basket gives way when the share button
    // is shown.
    m_btncart->setVisible(!m_btnmore->visible() && url.contains("info_list.html"));
    m_recorde->setVisible(false);
    m_covered = false;

    shell::CLog::instance().logObject("UI7::SSWebView", "setUrl:" + url);
    if (url.contains("http:") && url.contains('?'))
        url += "&os=" + CQGlobal::OS_NAME;
    showloading();
    // This must come before titleMatch, which fills m_back from the table only when it is empty.
    // Otherwise the previous page's target would stay in force.
    m_back = back;
    // This text remains when the address has neither a title of its own nor a row in the table.
    m_title->setText("在 线");
    titleMatch(url);
    webview->setUrl(url);
}

void SSWebView::showHistory() {
    webview->showHistory();
}

void SSWebView::hide() {
    webview->hide();
}

void SSWebView::titleMatch(const QString& url, QString title, bool finished) {
    if (finished)
        docomMode(url.contains("active_j"));
    // For "a.php?title=X&uid=7" the pieces are "a.php?" and "X&uid=7", and the title is "X".
    // Cutting at '&' before decoding keeps an encoded '&' inside the title. With two "title="
    // there are three pieces, and the address gives no title.
    if (const QStringList pieces = url.split("title="); pieces.size() == 2)
        title = baselib::CWebUtils::UrlDecode(pieces[1].section('&', 0, 0));
    // A page that brings its own title does not reach the table, so it takes no back target from
    // there either.
    if (!title.isEmpty()) {
        m_title->setText(title);
    } else if (const PageTitle* row = findPageTitle(url)) {
        m_title->setText(row->title);
        if (m_back.isEmpty())
            m_back = row->back;
    }
}

void SSWebView::websizechange() {
    m_title->setVisible(true);
    m_titlePicture->setVisible(true);
}

void SSWebView::onBack() {
    // The web view is asked first, and the screen is left only when it returns false.
    if (webview->doback())
        return;
    if (!CQApp::id.isEmpty())
        CGlobalData::g_skkarticle->send(std::exchange(CQApp::id, {}));
    bubble(m_back.isEmpty() ? "back" : m_back);
    webview->hide();
    CQApp::isYEHT = false;
}

void SSWebView::enablerecorde(const QString& url) {
    m_recorde->setVisible(true);
    m_recordeurl = url + baselib::CSecret::getbackparamforKVZ(userId());
}

void SSWebView::onRecordTouch(platform::TouchEvent& event) {
    // The fresh identifier makes the address differ at each tap, so an earlier answer to the same
    // address cannot stand in for a new one.
    if (toolkit::isTap(event, m_recorde.get()))
        webview->setUrl(m_recordeurl + "?uid=" + userId() + '&' + platform::Runtime::createUuid());
}

// Comments and marks

void SSWebView::setFav(bool state) {
    m_commentbar->setstate(state);
}

void SSWebView::docomMode(bool like) {
    m_commentbar->setMode(like);
}

void SSWebView::oncommitedit() {
    m_comeditbar->setprompt(CCommentEditCtrl::DefaultPrompt);
    m_commentbar->doHide();
    m_comeditbar->doShow();
    webview->keepAbove(SlidingBar::Height);
}

void SSWebView::feedback(const QString& name) {
    // The order matters: oncommitedit sets the default prompt, which the reply prompt then
    // replaces.
    oncommitedit();
    m_comeditbar->setprompt("回复" + name + ":");
}

void SSWebView::onSendMessage(Event& event) {
    m_comeditbar->doHide();
    m_commentbar->doShow();
    // No snapshot need be showing here, since oncommitedit does not cover the page; uncoverPage
    // must therefore work on an uncovered page too.
    uncoverPage();
    const QString text = event.field("content").toString();
    // An empty text counts as giving up the comment, so the page is told of a cancel instead of
    // getting a message.
    text.isEmpty() ? webview->cancelMessage() : webview->sendMessage(text);
}

void SSWebView::dodelete(const QString& id) {
    m_delbar->doShow();
    // The bar carries the id until its "delete" event, whose listener reads it back for
    // submitdelete.
    m_delbar->id = id;
    webview->keepAbove(SlidingBar::Height);
}

// What covers the page

void SSWebView::coverPage(int delay, std::function<void()> next) {
    // Without a current page the flag is left alone, as the second test is not reached. With one,
    // the flag is set at once, before the snapshot arrives, so a quick second tap cannot open a
    // second sheet. When this returns early, `next` is not run.
    if (!webview->getcurrent() || std::exchange(m_covered, true))
        return;
    webview->doBitmap(0, [this, delay, next](const QImage& snapshot) {
        // Exactly where the page is, so that nothing jumps.
        const QRectF port = webview->getcurrent()->viewPort();
        // Both corners are converted, not just the origin, so the size also follows if the screen
        // is scaled.
        const QRectF place(globalToLocal(port.topLeft()), globalToLocal(port.bottomRight()));
        m_imgwebview->setSource1(snapshot);
        CPosUtil::setPos_def(m_imgwebview, place.x(), place.y(), place.width(), place.height());
        m_imgwebview->setVisible(true);
        webview->doBitampShow();
        baselib::CTweenUtil::callLater(this, next, delay);
    });
}

void SSWebView::uncoverPage() {
    m_covered = false;
    m_imgwebview->setVisible(false);
    webview->cleanBitmap();
}

void SSWebView::checkmenu(bool share, const QString& link, const QString& sharecontent,
                          const QString& shareurl, const QString& sharetitle, const QString& id,
                          const QString& cloumid) {
    showShareButton("playicon05a");
    m_btnmore->setVisible(true);
    // Without `share` only the link changes. The sharing fields keep their values, and onShare
    // tests the address among them.
    if (!share) {
        m_menu->link = link;
        return;
    }
    m_menu->sharecontent = sharecontent;
    m_menu->url = shareurl;
    m_menu->sharetitle = sharetitle;
    m_menu->id = id;
    m_menu->cloumid = cloumid;
}

void SSWebView::onShare() {
    // The button can be visible before there is anything to share, and then a tap does nothing.
    if (m_menu->url.isEmpty())
        return;
    const auto onChosen = platform::guard(this, [this](int choice) {
        const auto& share = baselib::CShareUtil::instance();
        if (choice == CShareDlg::Friend)
            share.dowexinshare(m_menu->url, m_menu->sharetitle, m_menu->sharecontent);
        else if (choice == CShareDlg::Moments)
            share.dowecircleshare(m_menu->url, m_menu->sharetitle, m_menu->sharecontent);
        // Reached for any choice, also one that is neither of the two, so the page returns even if
        // nothing was shared.
        uncoverPage();
    });
    // The callback is captured by value because the sheet opens after the delay, when onShare has
    // already returned.
    coverPage(SheetDelay, [onChosen] { std::make_shared<CShareDlg>()->doModal(false, onChosen); });
}

void SSWebView::sendsharesuccess() {
    // Reports the ids from the last checkmenu call that had `share` set, so they must still be in
    // the menu when sharing succeeds.
    CGlobalData::g_skcount->send(m_menu->cloumid, {}, m_menu->id);
    webview->sharesucess();
}

void SSWebView::paymethod(const QJsonObject& order) {
    // The order is copied into the callback, since the caller's reference may be gone by the time
    // a choice is made.
    const auto onChosen = platform::guard(this, [this, order](int choice) {
        if (choice == web::CSelectPaydlg::WeChat)
            web::payWithWeChat(order);
        else if (choice == web::CSelectPaydlg::Alipay)
            web::payWithAlipay(order);
        uncoverPage();
    });
    coverPage(SheetDelay, [title = web::paymentTitle(order), onChosen] {
        std::make_shared<web::CSelectPaydlg>(title)->doModal(false, onChosen);
    });
}

void SSWebView::dovideoplay(const QString& url) {
    const auto onClosed = platform::guard(this, [this] {
        uncoverPage();
        // The screen may have been taken off its parent while the video was open.
        if (parent())
            parent()->bubble("hidebar");
    });
    coverPage(0, [this, url, onClosed] {
        // If playback cannot start, the page is uncovered here; otherwise onClosed does it.
        if (!media::CVideoDlg::playAddress(url, onClosed))
            uncoverPage();
    });
}

} // namespace legacy
