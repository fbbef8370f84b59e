#include "shell/startup/Orvik_KVZ7_APhone.h"

#include "baselib/core/CRootManager.h"
#include "model/storage/CDataManager.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/NativeServices.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CLog.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/root/CMain.h"
#include "shell/startup/CDiskManager.h"
#include "socket/startup/CSKInitialize.h"

namespace shell {

using namespace platform;

namespace {

constexpr int SplashTime = 1000;
constexpr int TallScreenHeight = 2000;

enum class Network { None, WiFi, MobileData };

// Also notes whether mobile data is in use.
Network checkNetwork() {
    for (const NetworkInterface& candidate : NativeServices::current().network->interfaces()) {
        const QString name = candidate.name.toLower();
        const bool mobile = name == "mobile_mms";
        if (candidate.active && (mobile || name == "wifi")) {
            CExchageInfo::instance().b3gflag = mobile;
            return mobile ? Network::MobileData : Network::WiFi;
        }
    }
    return Network::None;
}

QString deviceIdPath() {
    return Runtime::current().storagePath() + "/reg.dat";
}

void writeSaveFile() {
    CGlobalData::g_dataManager->save();
}

} // namespace

Orvik_KVZ7_APhone::Orvik_KVZ7_APhone() {
    CLog::instance().clear();
    CLog::instance().logObject("Orvik_KVZ7_APhone", "==========begin！========");
    CQGlobal::APP = this;
    CQGlobal::SYSTEM_BAR = 0;
    Runtime::current().addEventListener(Runtime::Invoke, this, [](Event& event) {
        trace("Invoked with: " + event.data().toStringList().join(' '));
    });
    addEventListener(Event::AddedToStage, this, &Orvik_KVZ7_APhone::onAttached);
}

Orvik_KVZ7_APhone::~Orvik_KVZ7_APhone() {
    CQGlobal::APP = nullptr;
}

void Orvik_KVZ7_APhone::launch() {
    Stage::current().overlay().add<Orvik_KVZ7_APhone>();
}

Orvik_KVZ7_APhone* Orvik_KVZ7_APhone::instance() {
    return CQGlobal::APP;
}

// Start-up

void Orvik_KVZ7_APhone::onAttached() {
    removeEventListener(Event::AddedToStage, this, &Orvik_KVZ7_APhone::onAttached);
    baselib::CRootManager::register_(*this, baselib::CRootManager::MODE_NORMAL);
    showSplash();
    m_time.start(SplashTime, [this] { startApplication(); });

    CQGlobal::APPTITLE = "云豚乐园";
    CQGlobal::OS_NAME = "android";
    CQGlobal::APPVERSION = "Phone-v0.1";
    CQGlobal::IS_IOS = Runtime::versionText().startsWith("IOS");

    // Made now, since it puts the version at the top of the log.
    CGlobalData::g_dataManager.get();
    CGlobalData::setprefix_url(true);
    CDiskManager::initialize(&Stage::current());
}

void Orvik_KVZ7_APhone::showSplash() {
    const Stage& stage = Stage::current();
    const QString name = stage.stageHeight() >= TallScreenHeight ? "splash-tall" : "splash";
    const QImage picture = bitmap::load(Runtime::packagePath() + "/pictures/" + name + ".png");
    CExchageInfo::instance().advimage = picture;
    add<Image>(Texture::fromImage(picture))->setSize(stage.stageWidth(), stage.stageHeight());
}

void Orvik_KVZ7_APhone::startApplication() {
    CGlobalData::loaddata();
    Stage::current().start();

    CExchageInfo& hub = CExchageInfo::instance();
    m_native.fillSlots();
    hub.appexit = guard(this, &Orvik_KVZ7_APhone::applicationExit);
    hub.clearChildren = guard(this, &Orvik_KVZ7_APhone::clearChildren);
    hub.firstInitComplete = guard(this, &Orvik_KVZ7_APhone::onFirstcomplete);

    listenToRuntime();
    fitDisplay();
    onContextCreated();
    createRoot();
}

void Orvik_KVZ7_APhone::listenToRuntime() {
    Runtime& runtime = Runtime::current();
    runtime.keepAwake = runtime.isActive();
    runtime.addEventListener(Runtime::Activate, this, &Orvik_KVZ7_APhone::onActivate);
    runtime.addEventListener(Runtime::Deactivate, this, &Orvik_KVZ7_APhone::onDeactivate);
    runtime.addEventListener(Runtime::KeyDown, this, &Orvik_KVZ7_APhone::onKeyDown);
    runtime.addEventListener(Runtime::Exiting, this, [] { writeSaveFile(); });
    runtime.addEventListener(Runtime::NetworkChange, this, &Orvik_KVZ7_APhone::onNetworkChange);
}

void Orvik_KVZ7_APhone::fitDisplay() {
    CQGlobal::VIEW_WIDTH = Stage::current().stageWidth();
    CQGlobal::VIEW_HEIGHT = Stage::current().stageHeight();
    Runtime::current().fullScreen = true;
}

void Orvik_KVZ7_APhone::onContextCreated() {
    CheckAGKenChain();
    CGlobalData::onInit();
    CGlobalData::g_skinitialize->send();
}

void Orvik_KVZ7_APhone::createRoot() {
    Stage& stage = Stage::current();
    stage.addChildAt(std::make_shared<CMain>(), 0);
    m_assets.loadAssets(CAuxPhone::checkscaleFactor(stage), guard(this, &Orvik_KVZ7_APhone::startGame));
}

void Orvik_KVZ7_APhone::startGame(const CAuxPhone::StorePtr& assets) {
    const int scaleFactor = CAuxPhone::checkscaleFactor(Stage::current());
    CExchageInfo::instance().setAssets(assets, scaleFactor);
    CAuxPhone::loadAssets2(scaleFactor, assets, [] { CExchageInfo::instance().bAssertFinished = true; });
}

void Orvik_KVZ7_APhone::onFirstcomplete() {
    m_native.start();
    checkNetwork();
}

void Orvik_KVZ7_APhone::clearChildren() {
    removeChildren(true);
}

// The device id

void Orvik_KVZ7_APhone::CheckAGKenChain() {
    if (load()) {
        onFirstcomplete();
    } else if (QString& guid = CExchageInfo::instance().guid; guid.isEmpty()) {
        guid = Runtime::createUuid();
        save();
    }
}

bool Orvik_KVZ7_APhone::load() {
    const auto bytes = files::read(deviceIdPath());
    return bytes && CExchageInfo::instance().load(*bytes);
}

void Orvik_KVZ7_APhone::save() {
    if (!files::write(deviceIdPath(), CExchageInfo::instance().save()))
        trace("save file failed！");
}

void Orvik_KVZ7_APhone::deletefile() {
    if (!files::remove(deviceIdPath()))
        trace("delete  file failed！");
}

// Life cycle

void Orvik_KVZ7_APhone::onActivate() {
    Runtime::current().keepAwake = true;
    Stage::current().start();
    trace("HANDLEACTIVATE TRIGGERED");
}

void Orvik_KVZ7_APhone::onDeactivate() {
    writeSaveFile();
    Runtime::current().keepAwake = false;
    Stage::current().stop();
    trace("HANDLEDEACTIVATE TRIGGERED");
    if (m_native.bvideo())
        Runtime::current().exit();
}

void Orvik_KVZ7_APhone::onKeyDown(Event& event) {
    const int key = event.data().toInt();
    if (key == Runtime::KeyBack || key == Runtime::KeyHome)
        applicationExit();
}

void Orvik_KVZ7_APhone::applicationExit(bool deleteflag) {
    const auto onAnswer = [deleteflag](int index) {
        if (index != 1)
            return;
        if (deleteflag)
            deletefile();
        writeSaveFile();
        Runtime::current().requestExit();
    };
    CExchageInfo::instance().alert("信息", "确定要退出应用吗？", "取消", onAnswer, "确定");
}

void Orvik_KVZ7_APhone::onNetworkChange() {
    const Network network = checkNetwork();
    if (network != Network::None && CMain::instance())
        CMain::instance()->toolstip(network == Network::WiFi ? "已经切换到wifi" : "已经切换到手机流量");
}

} // namespace shell
