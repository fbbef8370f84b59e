#include "platform/runtime/Runtime.h"

#include "platform/clock/AnimationClock.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/kit/Control.h"
#include "platform/net/HttpTransfer.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Window.h"
#include "platform/services/DesktopServices.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>
#include <QUuid>

#include <csignal>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace platform {
namespace {

// After a long stall animations go on from where they were, instead of jumping to their ends.
constexpr qint64 LongestAnimationStep = 1000;

Runtime* currentRuntime = nullptr;

// A signal handler may do next to nothing, so it wakes the event loop through a pipe.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    [[maybe_unused]] const auto written = ::write(signalPipe[1], "x", 1);
}

// Pictures of a megabyte or two come and go while a list scrolls. By default each would be handed back to the
// system, and faulting its pages in again takes longer than decoding it.
void keepFreedPictureMemory() {
    ::mallopt(M_MMAP_THRESHOLD, 4 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 16 << 20);
}

// Without a graphics device Qt would load software OpenGL, which is slow to start, large, and never used
// here.
void skipSoftwareOpenGl() {
    constexpr const char* Choice = "QT_XCB_GL_INTEGRATION";
    for (const char* device : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"})
        if (QFile::exists(device))
            return;
    if (!qEnvironmentVariableIsSet(Choice))
        qputenv(Choice, "none");
}

// Adding a variable to the environment may move its array while another thread's getenv() reads it, as the
// media framework's HTTP threads do; replacing a value only swaps a pointer. So what a library adds later is
// there before the first thread, with the value that it would write. Qt's web engine sets this one when it
// makes its first page.
void reserveLibraryVariables() {
    constexpr const char* WebEngineTextureCompression = "force_s3tc_enable";
    if (!qEnvironmentVariableIsSet(WebEngineTextureCompression))
        qputenv(WebEngineTextureCompression, "true");
}

// The application speaks Simplified Chinese whatever the machine's locale, and so must the dialogs and menus
// that Qt draws for it.
void speakChinese(QTranslator& translator) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator.load(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China),
                         "qtbase", "_", folder)) {
        trace("Qt's Chinese texts are missing from " + folder);
        return;
    }
    QCoreApplication::installTranslator(&translator);
}

} // namespace

struct Runtime::Process::State {
    State(int& argc, char** argv) : application(argc, argv) { speakChinese(translator); }

    QApplication application;
    QTranslator translator;
};

Runtime::Process::Process(int& argc, char** argv) {
    // The browser engine refuses to start its sandbox as root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    keepFreedPictureMemory();
    skipSoftwareOpenGl();
    reserveLibraryVariables();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    m_state = std::make_unique<State>(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
}

Runtime::Process::~Process() = default;

Runtime::Runtime(const Options& options)
    : m_options(options), m_stage(std::make_shared<Stage>(options.stageSize)) {
    Q_ASSERT(!currentRuntime);
    currentRuntime = this;
    while (m_options.storagePath.size() > 1 && m_options.storagePath.endsWith('/'))
        m_options.storagePath.chop(1);
    if (files::makeFolder(storagePath())) {
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                            QFile::WriteOther | QFile::ExeOther;
        QFile::setPermissions(storagePath(), QFile::permissions(storagePath()) & ~others);
    }

    m_window = std::make_unique<Window>(*this, options);
    m_services = std::make_unique<NativeServices>(makeDesktopServices(options.simulateServices));
    Clock::start([this](qint64 elapsed) { finishFrame(elapsed); });
    m_window->show();
}

Runtime::~Runtime() {
    HttpTransfer::abandonAll();
    Clock::shutDown();
    AnimationClock::shared().purge();
    m_services.reset();
    m_window.reset();
    m_stage.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    Q_ASSERT(currentRuntime);
    return *currentRuntime;
}

int Runtime::run() {
    std::optional<QSocketNotifier> signalled;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        signalled.emplace(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(&*signalled, &QSocketNotifier::activated, [this] { requestExit(); });
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
    }
    Clock::later(this, [this] { dispatchEventWith(Invoke, false, QCoreApplication::arguments().mid(1)); });
    return m_exited ? 0 : QApplication::exec();
}

void Runtime::exit() {
    m_exited = true;
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void Runtime::requestExit() {
    if (!m_exited)
        dispatchEventWith(Exiting);
    exit();
}

void Runtime::setActive(bool active) {
    if (std::exchange(m_active, active) == active)
        return;
    if (!active)
        m_stage->cancelTouches();
    dispatchEventWith(active ? Activate : Deactivate);
}

void Runtime::finishFrame(qint64 elapsed) {
    if (!m_stage->isStarted())
        return;
    AnimationClock::shared().advanceTime(std::min(elapsed, LongestAnimationStep) / 1000.0);
    Control::validateAll();
    m_window->present();
}

QString Runtime::packagePath() {
    return QCoreApplication::applicationDirPath() + "/package";
}

QString Runtime::documentsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Runtime::defaultStoragePath(const QString& programName) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + programName;
}

QString Runtime::packageVersion() {
    return PACKAGE_VERSION;
}

QString Runtime::createUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace platform
