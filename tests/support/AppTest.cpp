#include "support/AppTest.h"

#include "baselib/settings/Settings.h"
#include "baselib/values/BigEndian.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/root/CMain.h"
#include "shell/startup/Orvik_KVZ7_APhone.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

namespace support {

namespace {

constexpr const char* StartScreen = "adregister";
constexpr qint64 SplashTime = 1000;
constexpr qint64 DialogTime = 800;
constexpr int MaxLoadingFrames = 200;

// Null until the application's root exists.
platform::Navigator* navigator() {
    const shell::CMain* root = shell::CMain::instance();
    return root ? root->navigator().get() : nullptr;
}

} // namespace

// The server member is already built here, so its addresses are known. They must be in the
// settings before launch().
AppTest::AppTest(QSize stageSize) : StageTest(stageSize) {
    baselib::Settings& settings = baselib::Settings::current();
    settings.apiBase = m_server.apiBase();
    settings.webRoot = m_server.webRoot();
    settings.stage = stageSize;
}

AppTest::~AppTest() = default;

void AppTest::startAsGuest() {
    reachStartScreen(Device::Guest);
    skipAdvert();
}

void AppTest::startSignedIn() {
    reachStartScreen(Device::SignedIn);
    skipAdvert();
}

void AppTest::startAsNewDevice() {
    reachStartScreen(Device::New);
    acceptAgreement();
}

void AppTest::startAsNewGuest() {
    startAsNewDevice();
    tapNamed("_btnskipregister");
    settle();
    settle();
}

void AppTest::prepare(Device device) {
    // A new device gets no "reg.dat" and stays unknown to the server.
    if (device == Device::New)
        return;
    // The file and the server must hold the same id, or the application would start as a device
    // that the server does not know.
    baselib::BigEndianWriter file;
    file.writeText(DeviceId);
    writeStorage("reg.dat", file.bytes());
    if (device == Device::Guest)
        m_server.makeKnown(DeviceId);
    else
        m_server.signInAsDemo(DeviceId);
}

void AppTest::launch() {
    shell::Orvik_KVZ7_APhone::launch();
}

void AppTest::launchToStartScreen() {
    launch();
    advance(SplashTime);

    // The assets load a few files to a turn, so this takes a few frames on any machine.
    const bool& loaded = shell::CExchageInfo::instance().bAssertFinished;
    // loaded is a reference, so each pass sees the current flag. The limit turns a start that
    // never finishes into a failed test instead of an endless loop.
    for (int frames = 0; frames < MaxLoadingFrames && !loaded; ++frames)
        frame();
    ASSERT_TRUE(loaded) << "Start-up did not finish";
    frame();
}

void AppTest::reachStartScreen(Device device) {
    prepare(device);
    launchToStartScreen();
    settle();
}

void AppTest::acceptAgreement() {
    advance(DialogTime);
    tapNamed("_btnok");
    advance(DialogTime);
}

void AppTest::skipAdvert() {
    // The advert may already have given way to another screen, which has no such button to tap.
    if (activeScreenId() == StartScreen)
        tapNamed("_btnskip");
    settle();
}

void AppTest::show(const QString& screenId) {
    // Also guards the next line: on failure the function returns before it uses a navigator that
    // may be null.
    ASSERT_NE(screen(screenId), nullptr) << "No screen has the id " << screenId;
    navigator()->showScreen(screenId);
    frame();
    settle();
}

QString AppTest::activeScreenId() const {
    return navigator() ? navigator()->activeScreenID() : QString();
}

platform::Control* AppTest::screen(const QString& screenId) const {
    return navigator() ? navigator()->getScreen(screenId).get() : nullptr;
}

void AppTest::raise(const QString& type, const QVariantMap& data) {
    platform::Control* active = screen(activeScreenId());
    ASSERT_NE(active, nullptr);
    active->bubble(type, data);
    frame();
}

void AppTest::writeStorage(const QString& relative, const QByteArray& bytes) {
    ASSERT_TRUE(platform::files::write(storagePath(relative), bytes));
}

QByteArray AppTest::readStorage(const QString& relative) const {
    return platform::files::read(storagePath(relative)).value_or(QByteArray());
}

bool AppTest::storageHas(const QString& relative) const {
    return platform::files::exists(storagePath(relative));
}

// Looks up the id that the application holds now, not DeviceId, so it also works for a new device.
standin::Account AppTest::account() const {
    return m_server.account(shell::CExchageInfo::instance().guid);
}

} // namespace support
