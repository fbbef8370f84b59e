/*
 * Keeps one native page view for a screen and derives from the server's rules which bars surround
 * a page and how much room it gets. load() lets checkbar() prepare the bars and then starts the
 * page; onLoad() and onFinish() settle the layout through checkhidebar(). Commands of the page
 * enter at fnCalledFromJS() and go on to the screen or to the methods near the end. current is
 * null while the view is closed, which callbacks have to check, since they may come late.
 */
#include "legacy/webview/CWebView.h"

#include "baselib/tween/CTweenUtil.h"
#include "baselib/values/Numbers.h"
#include "baselib/values/WebAddress.h"
#include "legacy/webbars/CCommentCtrl.h"
#include "legacy/webbars/CStoreCtrl.h"
#include "legacy/webview/SSWebView.h"
#include "media/audio/CSoundUtil.h"
#include "media/player/SSAudioPlayer.h"
#include "model/home/CHomeData.h"
#include "model/user/CUserInfo.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/NativeServices.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/articles/CSKFavChange.h"
#include "socket/articles/CSKLikeChange.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/bridge/Addresses.h"
#include "web/bridge/PageBridge.h"
#include "web/bridge/PageBridgeEvent.h"
#include "web/bridge/PageCommand.h"
#include "web/lyrics/CWView.h"
#include "web/strategies/PageActions.h"

#include <QUrl>

namespace legacy {

using shell::CGlobalData;
using shell::CQApp;
using shell::CQGlobal;
using toolkit::CPosUtil;
using web::PageBridgeEvent;

namespace {

// The height of the title row.
constexpr int viewtop = 79;
// The x at which init() and checkbar() park the view; checkhidebar() brings it back to 0.
constexpr int Aside = 1200;

// What the server's rules leave of the application around a page.
enum class Frame { Goods, Bare, Title, Article, TabBar, TitleAndTabBar };

// The comment bar's rule counts only when the tab bar is hidden and the title shows: it then parts
// Title from Article. With both hidden, the address itself parts Goods from Bare. The rules must
// be loaded by now, as g_homedata is used unchecked.
Frame frameOf(const QString& url) {
    const auto& rules = CGlobalData::g_homedata;
    const bool titled = !rules->checkapptitlehide(url);
    if (!rules->checkbarhide(url))
        return titled ? Frame::TitleAndTabBar : Frame::TabBar;
    if (titled)
        return rules->checkcommentbarhide(url) ? Frame::Title : Frame::Article;
    return url.contains("goods.php?flag=goods_detail") ? Frame::Goods : Frame::Bare;
}

bool hasTabBar(Frame frame) {
    return frame == Frame::TabBar || frame == Frame::TitleAndTabBar;
}

// The page's top, and all the height that it does not get.
struct Room {
    int top;
    int reserve;
};

// The reserve includes the title row: TitleAndTabBar has 79 + 101 = 180, and Article 79 + 77 =
// 156, where the 77 leaves room for a SlidingBar of 74.
Room roomIn(Frame frame) {
    switch (frame) {
    case Frame::Goods: return {0, 86};
    case Frame::Bare: return {0, 0};
    case Frame::Title: return {viewtop, 79};
    case Frame::Article: return {viewtop, 156};
    case Frame::TabBar: return {0, 101};
    case Frame::TitleAndTabBar: break;
    }
    return {viewtop, 180};
}

// The system bar comes off here, so a reserve must not count it again.
double pageHeight(int reserve) {
    return (FullHeight - reserve - CQGlobal::SYSTEM_BAR) * CPosUtil::scalex;
}

// The full encoding keeps the address valid when the storage path holds spaces or letters beyond
// ASCII.
QString localPage(const QString& name) {
    const QString path = platform::Runtime::current().storagePath() + "/html/" + name;
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

void openOutside(const QString& url) {
    platform::NativeServices::current().launcher->open(url);
}

// An address that is no web address stays inside without a look at the rules.
bool belongsOutside(const QString& url) {
    return baselib::isWebAddress(url) && CGlobalData::g_homedata->checkurljump(url);
}

} // namespace

// Bound by reference to the pointer of web::CWView, so that a change through either class is seen
// by both.
web::PageBridge*& CWebView::g_webview = web::CWView::g_webview;

// The view hangs on the stage's overlay, not on this object, so it has to be taken off explicitly.
CWebView::~CWebView() {
    hide();
}

// The view

void CWebView::init() {
    // Each setUrl() comes through here; the early return keeps one view with one set of listeners.
    if (current)
        return;
    current = platform::Stage::current().overlay().add<web::PageBridge>(
        Aside, viewtop + CQGlobal::SYSTEM_BAR, baselib::toInt(FullWidth * CPosUtil::scalex),
        baselib::toInt(pageHeight(viewtop)));
    current->addCallback("fnCalledFromJS", platform::guard(this, [this](const QJsonArray& arguments) {
                             if (arguments.size() == 1 && arguments[0].isString())
                                 fnCalledFromJS(arguments[0].toString());
                         }));
    current->addEventListener(PageBridgeEvent::DOM_LOADED, this, &CWebView::onLoad);
    current->addEventListener(PageBridgeEvent::ON_DOM_READY, this, &CWebView::onFinish);
    g_webview = current.get();
}

void CWebView::hide() {
    // current is emptied before the removal, so whatever runs during it finds the view closed
    // already, and a second hide() does nothing. The local pointer keeps the view alive meanwhile.
    if (const auto view = std::exchange(current, nullptr)) {
        view->removeFromParent(true);
        g_webview = nullptr;
    }
}

void CWebView::cleanwebview() {
    if (!current)
        return;
    // This comes before the load, so that the blank page's events no longer reach onLoad() and
    // onFinish().
    current->removeEventListenersOf(this);
    current->loadURL(localPage("test.html"));
}

// Loading

void CWebView::setUrl(const QString& url) {
    init();
    // An address that went outside does not become the first page; the former one stays.
    if (load(url))
        backurl = url;
}

void CWebView::setUrlwithexitedweb(const QString& url) {
    if (current)
        load(url);
}

// Both callers make sure of a view, which is used unchecked from here on. False means that the
// address was opened outside and that the view loads nothing.
bool CWebView::load(const QString& url) {
    checkbar(url);
    if (belongsOutside(url)) {
        openOutside(url);
        // The target is taken out as it is read, so it serves for one departure; after that
        // "homeland" is the fallback.
        const QString back = std::exchange(CQApp::webviewback, {});
        parent.bubble(back.isEmpty() ? "homeland" : back);
        return false;
    }
    // Both flags speak of the page being left. Once reset, the history counts again, and
    // cleanBitmap() waits with the layout until onFinish().
    m_pageAskedBack = false;
    bpagefinish = false;
    current->stop();
    current->loadURL(url);
    return true;
}

void CWebView::onFinish(PageBridgeEvent& event) {
    // The event may come after the view was closed or the screen left the stage.
    if (!current || !parent.stage())
        return;
    // At the start of a navigation the view still reports the page that it leaves.
    const QString location = event.address.isEmpty() ? current->location() : event.address;
    bpagefinish = true;
    current->setVisible(true);
    // The page may have been redirected since load(), so the bars are decided anew from the
    // address reported now.
    checkhidebar(location);
    parent.titleMatch(location, {}, true);
}

void CWebView::onLoad(PageBridgeEvent& event) {
    const QString location = event.domLoadedData().toString();
    if (!current || !baselib::isWebAddress(location))
        return;
    if (!belongsOutside(location)) {
        parent.titleMatch(location);
        checkhidebar(location);
        return;
    }
    openOutside(location);
    // Only the parts before "id=" are compared: "a?id=1" and "a?id=2" both give "a?" and match. An
    // address without "id=" is compared whole.
    if (location.section("id=", 0, 0) == backurl.section("id=", 0, 0))
        current->loadURL(location);
    else if (m_pageAskedBack)
        current->loadURL(current->location());
    else
        parent.bubble("homeland");
}

void CWebView::showHistory() {
    if (!current)
        return;
    // Another owner's view may have taken this place in the meantime.
    g_webview = current.get();
    current->setVisible(true);
    const QString location = current->location();
    if (web::containsAny(location,
                         {"monthly", "active.html", "info_list.html", "points.html", "points_earn.html",
                          "my_change.html", "notice.html", "fav.html", "active_my.html", "passport.html"}))
        callPage("init", {"uid=" + CGlobalData::g_userinfo->user_ID});
    checkhidebar(backurl);
    parent.titleMatch(location);
}

// False leaves the step to the screen. Otherwise a first page with "active.html", or a present one
// with "info_list.html", leads to a fresh view at backurl, and other pages go one step back in the
// view's history.
bool CWebView::doback() {
    if (!current || m_pageAskedBack || !current->isHistoryBackEnabled() || backurl.contains("info_list.html"))
        return false;
    if (current->location().contains("info_list.html") || backurl.contains("active.html")) {
        reopenFirstPage();
    } else {
        current->historyBack();
        checkhidebar(backurl);
    }
    return true;
}

void CWebView::reopenFirstPage() {
    CQApp::id.clear();
    parent.backupdatemenu();
    // Closing the view rather than loading into it drops its history too; backurl outlives it, and
    // setUrl() makes the next view.
    hide();
    setUrl(QString(backurl));
}

// The page's place

// Before a load: a page without the tab bar waits beyond the edge until it has begun.
void CWebView::checkbar(const QString& url) {
    if (!parent.stage())
        return;
    const Frame frame = frameOf(url);
    // With a tab bar the view keeps its present place; only the other frames are parked at Aside
    // below.
    if (hasTabBar(frame)) {
        parent.bottombar()->showbar();
        return;
    }
    parent.bottombar()->hidebar();
    if (frame == Frame::Goods)
        parent.getstorebar()->doShow();
    else if (frame == Frame::Bare)
        parent.getstorebar()->doHide();
    else if (frame == Frame::Article)
        parent.getcommentbar()->doShow();
    // A waiting article leaves 165 free; checkhidebar() later reserves 156, so the page grows by 9
    // units when it comes in.
    const Room room = frame == Frame::Article ? Room{viewtop, 165} : roomIn(frame);
    current->setViewPort(QRectF(Aside, room.top, FullWidth, pageHeight(room.reserve)));
}

// Lays out bars and view from the address alone, so it may be repeated at will, and a repeat
// undoes keepAbove(). A bar that a frame does not mention keeps its state: Title touches neither
// the store bar nor the comment bar, and Bare leaves the comment bar alone.
void CWebView::checkhidebar(const QString& url) {
    if (!current || !parent.stage())
        return;
    const Frame frame = frameOf(url);
    hasTabBar(frame) ? parent.bottombar()->showbar() : parent.bottombar()->hidebar();
    if (frame == Frame::Goods)
        parent.getstorebar()->doShow();
    else if (frame != Frame::Title)
        parent.getstorebar()->doHide();
    if (frame == Frame::Article)
        parent.getcommentbar()->doShow();
    else if (frame == Frame::Goods || hasTabBar(frame))
        parent.getcommentbar()->doHide();

    const Room room = roomIn(frame);
    current->setViewPort({0, belowSystemBar(room.top) * CPosUtil::scalex, FullWidth * CPosUtil::scalex,
                          pageHeight(room.reserve)});
    // The screen is told after the view has its new place, so that it can go by the new size.
    parent.websizechange();
    parent.invalidate(SSWebView::FlagSkin);
}

void CWebView::keepAbove(double barHeight) {
    if (!current)
        return;
    QRectF port = current->viewPort();
    // Only the bottom edge moves, and only upwards: a page that already ends above the bar keeps
    // its height.
    port.setBottom(std::min(port.bottom(), (FullHeight - barHeight) * CPosUtil::scalex));
    current->setViewPort(port);
}

// Snapshots

void CWebView::doBitmap(int delay, std::function<void(const QImage&)> callback) {
    parent.hideloading();
    // There is room for one callback, so a second request replaces the one that still waits.
    m_callback = std::move(callback);
    const auto photograph = [this] {
        // The view may be closed during the delay; no snapshot is asked for then, and the callback
        // is not run.
        if (!current)
            return;
        // The old picture is dropped and the listener added before the request, so that an early
        // answer is neither missed nor mistaken.
        current->bitmapData = {};
        current->addEventListener(PageBridgeEvent::ON_GET_SNAPSHOT, this, &CWebView::onSnapshot);
        current->getSnapShot();
        checkhidebar(current->location());
    };
    baselib::CTweenUtil::callLater(this, photograph, delay);
}

void CWebView::onSnapshot() {
    // Each request adds its own listener, so it goes with the first answer; otherwise later
    // snapshots would call back again.
    current->removeEventListener(PageBridgeEvent::ON_GET_SNAPSHOT, this, &CWebView::onSnapshot);
    platform::callOnce(m_callback, QImage(current->bitmapData));
}

void CWebView::doBitampShow() {
    if (current)
        current->setVisible(false);
}

void CWebView::cleanBitmap() {
    if (!current)
        return;
    current->setVisible(true);
    // A page that is still loading gets its layout from onFinish() instead.
    if (bpagefinish)
        checkhidebar(current->location());
}

// To the page and the server

void CWebView::callPage(const QString& function, const QJsonArray& arguments) {
    if (current)
        current->call(function, nullptr, arguments);
}

void CWebView::sendMessage(const QString& text) {
    if (current)
        web::submitComment(*current, text);
}

void CWebView::dofav() {
    CGlobalData::g_skFavChange->send(CQApp::id, platform::guard(this, &CWebView::onMarked));
}

void CWebView::dolike() {
    CGlobalData::g_skLikeChange->send(CQApp::id, platform::guard(this, &CWebView::onMarked));
}

void CWebView::onMarked(const QString& state, const QString&, const QString&, const QString&) {
    // The argument is true for an unmarked item: state "1" gives false. takeMark() keeps to the
    // same sense, with "0" for true.
    parent.setFav(state != "1");
}

// From the page

void CWebView::fnCalledFromJS(const QString& received) {
    const web::PageCommand command(received);
    // A message that has "inited:" but neither "url:" nor "init:" is dropped whole, whatever else
    // it holds.
    if (!current || (command.has("inited:") && !command.has("url:") && !command.has("init:")))
        return;

    // Passes on what follows the equals sign, so "id=5" runs the action with "5"; a pair without
    // the sign is ignored.
    const auto withValue = [this](const QString& pair, void (SSWebView::*action)(const QString&)) {
        if (pair.contains('='))
            (parent.*action)(web::partAfter(pair, "="));
    };
    // The handlers hold references to this call's locals, so they must not be kept after it
    // returns.
    command.run({
        {"url:", [&] { parent.checkmenu(false, command.after("url:"), {}); }},
        {"init:", [&] { takeMark(command); }},
        {"reply:", [&] { withValue(web::partAfter(command.text(), "&"), &SSWebView::feedback); }},
        {"del:", [&] { withValue(command.text(), &SSWebView::dodelete); }},
        {"share:", [&] { takeShareData(received); }},
        {"active:",
         [this] {
             setUrl(localPage("active.html"));
             CGlobalData::g_skcount->send(sockets::CSKCount::TYPE_ITEMFLHD);
         }},
        {"comment:", [this] { parent.oncommitedit(); }},
        {"videoPlay:",
         [&] {
             if (const QString url = command.after("videoPlay:"); web::isAcceptableAddress(url))
                 parent.dovideoplay(url);
         }},
        {"audioPlay:", [] { media::SSAudioPlayer::instance()->setVisible(true); }},
        {"redirect:", [&] { redirect(command.fields("redirect:")); }},
        {"audioClose:", [] { media::CSoundUtil::instance().pause(); }},
        {"record:",
         [&] {
             if (const QString url = command.after("record:"); baselib::isWebAddress(url))
                 parent.enablerecorde(url);
         }},
        {"signin_share_note:",
         [&] {
             if (const auto fields = web::partAfter(received, "signin_share_note:").split(',');
                 fields.size() > 1)
                 web::shareSignIn(fields);
         }},
        {"back:", [this] { goBack(); }},
        {"paydata:",
         [&] {
             if (const auto order = command.object("paydata:"))
                 parent.paymethod(*order);
         }},
        {"showAppBar:", [this] { showAppBar(); }},
        {"personalinfo", [this] { leaveFor("personalinfo"); }},
        {"babyinfo", [this] { leaveFor("babyinfo"); }},
        {"rateAPP", [] { shell::CExchageInfo::instance().rateAPP(); }},
        {"openWx", [] { openOutside("weixin://"); }},
    });
}

// For "init:x&like=0" the pair is "like" and "0", and setFav() gets true; "like=1" gives false.
// Another name, or a missing value, changes nothing.
void CWebView::takeMark(const web::PageCommand& command) {
    const QStringList pair = web::partAfter(command.after("init:"), "&").split('=');
    if (pair.size() > 1 && pair[0] == "like")
        parent.setFav(pair[1] == "0");
}

// Split before decoding, since a title may hold commas.
void CWebView::takeShareData(const QString& received) {
    const QStringList fields = web::partAfter(received, "share:").split(',');
    if (fields.size() < 5)
        return;
    // A field that cannot be decoded is used as it came, so one bad title does not lose the whole
    // share.
    const auto decoded = [&](int index) { return web::decodeURI(fields[index]).value_or(fields[index]); };
    parent.checkmenu(true, {}, decoded(4), decoded(2), decoded(3), fields[0], fields[1]);
    // The first field becomes the current item, the one that dofav() and dolike() send.
    CQApp::id = fields[0];
}

void CWebView::redirect(const QStringList& fields) {
    if (fields.value(0).isEmpty())
        return;
    // The address is read before hide(), after which there is no view to ask.
    CQApp::backwebviewUrl = current->location();
    hide();
    web::routeRedirect(parent, fields);
}

void CWebView::goBack() {
    if (current->location().contains("cart.php?")) {
        reopenFirstPage();
        parent.setbackbtn(false);
    } else {
        // Set before the event goes out, so that a doback() called in answer returns false and the
        // screen leaves.
        m_pageAskedBack = true;
        parent.dispatchEventWith(SSWebView::PageBack);
    }
}

void CWebView::showAppBar() {
    constexpr int Reserve = 100;
    const double top = belowSystemBar(0);
    // The top is taken off the height again, so the page ends at FullHeight - 100, scaled,
    // wherever it begins.
    current->setViewPort({0, top * CPosUtil::scaley, FullWidth * CPosUtil::scalex,
                          (FullHeight - Reserve - top) * CPosUtil::scaley});
    parent.bubble("showbar");
    parent.invalidate(SSWebView::FlagSkin);
}

void CWebView::leaveFor(const char* event) {
    // The event goes first, while listeners can still reach the view.
    parent.dispatchEventWith(event);
    hide();
}

} // namespace legacy
