/*
 * initializeHandler() builds the navigator, the screens and the audio player, then sets m_binit,
 * the flag that lets screen switches and page addresses through. The start screen waits until the
 * assets have arrived. From then on the class mainly relays: handlers pass to the shared map
 * handle with a back record, and results of signing in act according to the screen that is active
 * when they come. Payment results go to the web page, and so do those of shares that began there.
 */
#include "shell/root/CMain.h"

#include "baselib/values/UrlBuilder.h"
#include "coursehome/news/SSNews.h"
#include "dialogs/notices/CInfomation.h"
#include "dialogs/notices/CToast.h"
#include "legacy/community/SSYEHT.h"
#include "media/player/SSAudioPlayer.h"
#include "model/user/CUserInfo.h"
#include "platform/clock/Clock.h"
#include "platform/display/Stage.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/maps/CMapBase.h"
#include "shell/maps/CMapFactory.h"
#include "shell/navigation/Destinations.h"
#include "shell/root/CKVZTheme.h"
#include "shell/startup/CResConfig.h"
#include "signin/account/SSACCount.h"
#include "socket/statistics/CSKShareComplete.h"
#include "toolkit/screens/CScreenNavigatorEx.h"
#include "web/bridge/PageDisk.h"
#include "web/screen/CWBCtrl.h"

namespace shell {

using platform::Event;

namespace {

constexpr int SmallPhoneHeight = 960;
constexpr int AssetCheckInterval = 150;
constexpr const char* PageShare = "-1";

CMain* theRoot = nullptr;

bool signedIn() {
    // Only the user type 1 counts as signed in.
    return CGlobalData::g_userinfo->user_type == 1;
}

} // namespace

CMain::CMain() {
    // The root can be reached from here on, before its screens exist, so methods that touch them
    // have to check m_binit or the navigator first.
    theRoot = this;
}

CMain::~CMain() {
    // The check keeps the end of an older root from clearing the pointer to a newer one.
    if (theRoot == this)
        theRoot = nullptr;
}

CMain* CMain::instance() {
    return theRoot;
}

// Building

void CMain::initializeHandler() {
    platform::Stage& stage = platform::Stage::current();
    // The limit itself still counts as small: a height of 960 gives "4.0" and 961 gives "5.0".
    CQGlobal::PHONEVERSION = stage.stageHeight() > SmallPhoneHeight ? "5.0" : "4.0";
    web::PageDisk::setDebugMode(false);
    web::PageDisk::initialize(&stage);

    setScale(CResConfig::scaleX);
    m_theme = std::make_unique<CKVZTheme>();
    m_navigator = add<toolkit::CScreenNavigatorEx>();
    CMapFactory::init(*m_navigator);
    m_audioplayer = add<media::SSAudioPlayer>();

    // Set before the size, because draw() does nothing without it and the navigator would stay
    // unsized.
    m_binit = true;
    // The stage size is divided by the scale so that the scaled root fills the stage: a width of
    // 1280 at a scale of 2 becomes 640.
    setSize(stage.stageWidth() / scaleX(), stage.stageHeight() / scaleY());
    draw();
    showStartScreen();
    // This has no effect if the user record is not ready yet, and then it has to be called again
    // once the record is there.
    staticwebviewinit();
}

// Sets itself up again after each failed check, with no limit on the tries. Once the assets are
// there no further timer is set.
void CMain::showStartScreen() {
    if (CExchageInfo::instance().hasAssets())
        CMapFactory::doStart(*m_navigator);
    else
        platform::Clock::after(AssetCheckInterval, this, [this] { showStartScreen(); });
}

void CMain::draw() {
    if (m_binit)
        m_navigator->setSize(width(), height());
}

// Switching. What comes before the screens are built, such as an early notification, is dropped.

bool CMain::isActive(const char* screenId) const {
    return m_binit && m_navigator->activeScreenID() == screenId;
}

void CMain::show(const char* screenId) {
    if (m_binit)
        m_navigator->showScreen(screenId);
}

void CMain::openPage(const QString& url, const QString& backRecord) {
    if (m_binit)
        CMapBase::handle().openPage(url, backRecord);
}

bool CMain::checkIntroduce() const {
    return isActive("introduce");
}

void CMain::onChange(int index) {
    // The page is hidden before the index is checked, so an index without a tab hides it too but
    // switches nothing.
    web::CWBCtrl::getinstance().hidePage();
    // The last tab depends on the sign-in state at the moment of the tap, so the list is built
    // anew on each call.
    const std::array tabs{"duzedokecheng", "homeland", "score", signedIn() ? "personal" : "personaldef"};
    if (index >= 0 && index < std::ssize(tabs))
        show(tabs[index]);
}

void CMain::modifyUserInfo() {
    web::CWBCtrl::getinstance().hidePage();
    show("personalinfo");
}

// The resident pages

ResidentPageDestination* CMain::residentPage(const char* screenId) const {
    // Null has two causes, screens not built yet or an unknown id, and callers skip their work for
    // both. A screen that lacks the interface makes the lookup throw.
    return m_binit ? CMapBase::handle().screen<ResidentPageDestination>(screenId) : nullptr;
}

void CMain::setResidentRoute(const char* screenId, const QString& route) {
    if (auto* page = residentPage(screenId))
        page->setUrl(CQGlobal::SRV_ROOT() + "html/#/" + route + "?uid=");
}

void CMain::staticwebviewinit() {
    // The points address is read from the user record, so nothing is set before the record has
    // been filled.
    if (!CGlobalData::g_userinfo->isInit)
        return;
    onCircleLoad();
    setResidentRoute("score", CGlobalData::g_userinfo->baoheaddress);
    initsecondpage();
}

void CMain::initsecondpage() {
    setResidentRoute("subjectkecheng", "competitive");
    setResidentRoute("buycourse", "competlist");
    setResidentRoute("fenlingkecheng", "courses");
}

void CMain::CircleReset() {
    if (auto* page = residentPage("homeland"))
        page->resetuid();
}

void CMain::onCircleLoad() {
    setResidentRoute("homeland", "needquan");
}

void CMain::refreshCircle() {
    if (auto* page = residentPage("homeland"))
        page->refreshurl(true);
}

// Results

void CMain::toast(const QString& text) {
    dialogs::CToast::show(this, text);
}

void CMain::doaccountsuccess(bool) {
    // On a first run, signing in from the login screen leads to "denglu" and shows no toast.
    if (isActive("login") && CExchageInfo::instance().bFirst) {
        show("denglu");
        return;
    }
    if (isActive("login") || isActive("adregister"))
        show("duzedokecheng");
    else if (isActive("bindcardregister"))
        show("bindcard");
    else
        return;
    toast("登陆成功！");
}

void CMain::doaccountfailed(bool wx) {
    // The account screen is looked up only while it is active, so a failure that arrives later
    // does not reach it.
    if (auto* account =
            isActive("account") ? CMapBase::handle().screen<signin::SSACCount>("account") : nullptr)
        account->dofailed(wx);
    if (isActive("account") || isActive("adregister"))
        dialogs::CInfomation::closeWait(0);
}

void CMain::payresult(const QString& code, const QString&, bool) {
    web::CWBCtrl::getinstance().passResult("pay", code);
}

void CMain::passsharesuccess(int code) {
    // A share that did not succeed also leaves id206 as it is.
    if (code != 0)
        return;
    // An id other than "-1" means the share did not come from the web page: it is reported to the
    // server, and the reply is shown as a toast.
    if (CQApp::id206 != PageShare)
        CGlobalData::g_sksharecomplete->send(platform::guard(this, &CMain::toast));
    else
        web::CWBCtrl::getinstance().passResult("share");
    // The id serves for one success only. Unless it is set again, the next share counts as one
    // from the web page.
    CQApp::id206 = PageShare;
}

void CMain::toolstip(const QString& text) {
    if (m_binit && CQApp::bnetworkflag)
        toast(text);
}

void CMain::updatevalue(const std::shared_ptr<model::CPGroupData>& data) {
    if (auto* news =
            m_navigator ? dynamic_cast<coursehome::SSNews*>(m_navigator->activeScreen().get()) : nullptr)
        news->updatevalue(data);
}

void CMain::updatevalue1(const std::shared_ptr<model::CPreviewData>& val) {
    if (auto* list = m_binit ? dynamic_cast<legacy::SSYEHT*>(m_navigator->activeScreen().get()) : nullptr)
        list->updatevalue(val);
}

// Handlers of the screen table

void CMain::onview(Event& event) {
    onview1(event.field("url").toString());
}

void CMain::onkcview(Event& event) {
    onview3(event.field("url").toString());
}

void CMain::onfnview(Event& event) {
    // The second argument is the event raised on leaving the page, so it has to be a name that the
    // screen table handles.
    openPage(event.field("url").toString(), "fnkc");
}

void CMain::onyeview(Event& event) {
    openPage(event.field("url").toString(), "yeht");
}

void CMain::onsettingview(Event& event) {
    openPage(event.field("url").toString(), "setting");
}

void CMain::personalonview(Event& event) {
    openPage(event.field("url").toString(), "personal");
}

void CMain::onyuerview(Event& event) {
    openPage(event.field("url").toString(), "homeland");
}

void CMain::onview1(const QString& url) {
    openPage(url, {});
}

void CMain::onview2(const QString& url) {
    openPage(url, {});
}

void CMain::onview3(const QString& url) {
    openPage(url, "ybkc");
}

void CMain::onpreback() {
    onpreactiveback();
}

void CMain::onpreactiveback() {
    CMapBase::handle().onpreactiveback();
}

void CMain::onpreactivebackYBKC() {
    if (CQApp::backwebviewUrl.isEmpty())
        onYBKC();
    else
        onview1(std::exchange(CQApp::backwebviewUrl, {}));
}

void CMain::onHomeLand() {
    show("homeland");
}

void CMain::onYBKC() {
    CMapBase::handle().onYBKC();
}

void CMain::onBRKC() {
    CMapBase::handle().onBRKC();
}

void CMain::onSBKC() {
    CMapBase::handle().onSBKC();
}

void CMain::onFNKC() {
    CMapBase::handle().onFNKC();
}

void CMain::onvideoplay(Event& event) {
    CMapBase::handle().onvideoplay(event);
}

void CMain::onsign() {
    // The checks run in order: a guest is sent to sign in, a user without a phone number has to
    // add one, and only then is the signed address built.
    if (!signedIn())
        show("login");
    else if (CGlobalData::g_userinfo->user_phone.isEmpty())
        show("modifyphone");
    else
        onview1(baselib::UrlBuilder(CMapHandle::signedPage("html/#/daily_signin?uid="))
                    .addUuid()
                    .add("os", CQGlobal::OS_NAME)
                    .add("systembar", CQGlobal::SYSTEM_BAR)
                    .text());
}

} // namespace shell
