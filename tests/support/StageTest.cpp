/*
 * Runs the platform's runtime inside the test process on a clock that the test steps, sends it
 * input as a user would, and searches what it shows. The constructor starts the runtime, swaps in
 * the scripted services and waits for the window. From then on the waiting methods alternate event
 * processing with clock steps. Taps become Qt mouse events for the widget under the point, and in
 * web pages a script aims first and reports where the tap landed. Trace lines are gathered
 * throughout and judged in the destructor.
 */
#include "support/StageTest.h"

#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/kit/AssetStore.h"
#include "platform/net/HttpTransfer.h"
#include "platform/runtime/Background.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Window.h"
#include "platform/web/WebView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWindow>

#include <cstdio>

namespace support {

using platform::Clock;
using platform::DisplayObject;
using platform::Window;

namespace {

// Gives an element's centre as parts of the page's size, and watches the next tap.
constexpr const char* AimScript = R"((() => {
    const selector = %1[0];
    const element = document.querySelector(selector);
    if (!element || !element.offsetWidth || document.readyState != 'complete') return null;
    element.scrollIntoView({block: 'nearest'});

    window.tapOutcome = 'awaited';
    window.tapWatch?.abort();
    window.tapWatch = new AbortController();
    const options = {capture: true, once: true, signal: tapWatch.signal};
    addEventListener('mouseup', () => window.tapOutcome = 'missed', options);
    addEventListener('click', event => {
        if (document.querySelector(selector)?.contains(event.target)) {
            window.tapOutcome = 'landed';
        } else {
            event.preventDefault();
            event.stopImmediatePropagation();
        }
    }, options);

    const box = element.getBoundingClientRect();
    return [(box.left + box.right) / 2 / innerWidth, (box.top + box.bottom) / 2 / innerHeight];
})())";

void processEvents() {
    QCoreApplication::processEvents();
    // Objects given to deleteLater() wait for control to return to an event loop, and a test runs
    // none, so they are destroyed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The widget that was pressed hears the rest of the gesture, as under a real mouse.
void sendMouse(QEvent::Type type, const QPointF& stagePoint) {
    // The pointer turns null if the pressed widget is destroyed during the gesture; later events
    // then go to whatever lies under the point.
    static QPointer<QWidget> pressed;
    QWidget& area = Window::current().screenArea();
    // Stage points become widget pixels: at scale 0.5, (320, 568) becomes (160, 284).
    const QPointF point = stagePoint * Window::current().scale();
    if (type == QEvent::MouseButtonPress) {
        pressed = area.childAt(point.toPoint());
        // Qt moves the focus only for real clicks, not for events sent by the program, so the
        // nearest widget that accepts click focus, from the pressed one upwards, gets it here.
        for (QWidget* widget = pressed; widget; widget = widget->parentWidget()) {
            if (widget->focusPolicy() & Qt::ClickFocus) {
                widget->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
    }
    QWidget* target = pressed ? pressed.data() : area.childAt(point.toPoint());
    if (!target)
        return;
    // Cleared before the event is built, so that a release reports no button as still held; target
    // keeps the widget that is to hear it.
    if (type == QEvent::MouseButtonRelease)
        pressed = nullptr;
    QMouseEvent event(type, target->mapFromGlobal(area.mapToGlobal(point)), area.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      pressed ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Both halves of the keystroke go to the focused widget, or to the window when no visible widget
// has the focus.
void sendKey(int key, const QString& text) {
    QWidget* focused = Window::current().focusWidget();
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(focused && focused->isVisible() ? focused : &Window::current(), &event);
    }
}

// Children are visited from last to first and before their parent, so what is drawn on top is
// found first: a container with the children A and B gives B, A, then itself. A hidden or fully
// transparent object ends the search of its whole branch.
void collect(DisplayObject& object, const std::function<bool(DisplayObject&)>& matches,
             std::vector<DisplayObject*>& found) {
    // The qualified call asks the base class's own flag, whatever a derived class makes of
    // visible().
    if (!object.DisplayObject::visible() || object.alpha() <= 0)
        return;
    if (auto* container = dynamic_cast<platform::Container*>(&object))
        for (auto child = container->children().rbegin(); child != container->children().rend(); ++child)
            collect(**child, matches, found);
    if (matches(object))
        found.push_back(&object);
}

// Of several, one that a finger can reach comes before those beyond the stage's edges.
DisplayObject* firstInView(const std::vector<DisplayObject*>& objects) {
    for (auto* object : objects)
        if (platform::Stage::current().localBounds().contains(object->boundsIn(nullptr).center()))
            return object;
    // A match beyond the edges is still returned, so that tap() can report it as off the stage
    // instead of missing.
    return objects.empty() ? nullptr : objects.front();
}

} // namespace

StageTest::StageTest(QSize stageSize) : m_services(std::make_unique<ScriptedServices>()) {
    // The sink is set before the runtime exists, so lines from its start are gathered too. It
    // captures this, so the destructor has to remove it.
    platform::setTraceSink([this](const QString& line) {
        m_traced << line;
        if (qEnvironmentVariableIsSet("ORVIK_TRACE"))
            std::fprintf(stderr, "%s\n", qPrintable(line));
    });
    Clock::takeOver();
    const bool openGl = qEnvironmentVariableIsSet("ORVIK_TEST_OPENGL");
    m_runtime = std::make_unique<platform::Runtime>(platform::Runtime::Options{
        .title = "云豚乐园",
        .stageSize = stageSize,
        .storagePath = m_folder.filePath("storage"),
        .simulateServices = true,
        .drawing = openGl ? platform::Runtime::Drawing::OpenGl : platform::Runtime::Drawing::Raster});
    // The runtime's own services are copied before install() overwrites the table, because
    // useDesktopServices() may bring them back.
    m_desktopServices = m_runtime->services();
    // The kept set has no network of its own; useDesktopServices() fills the gap with the one then
    // installed.
    m_desktopServices.network = nullptr;
    m_services->install(m_runtime->services());
    m_runtime->window().activateWindow();
    processEvents();

    // A window that the display has not yet mapped can be grabbed before its surface is ready to draw.
    if (QGuiApplication::platformName() != "offscreen")
        EXPECT_TRUE(waitUntil([this] {
            const QWindow* handle = m_runtime->window().windowHandle();
            return handle && handle->isExposed() && m_runtime->window().framesPainted() > 0;
        })) << "The window was never shown";
}

StageTest::~StageTest() {
    for (const QString& expected : m_expectedTraces)
        EXPECT_FALSE(m_traced.filter(expected).isEmpty()) << "Nothing was traced with: " << expected;
    // A fault that was traced many times fails the test once.
    m_traced.removeDuplicates();
    for (const QString& line : m_traced) {
        // Uncaught errors and missing assets fail the test unless the line contains one of the
        // expected texts. Other lines are not judged.
        const bool fault =
            line.startsWith(platform::UncaughtPrefix) || line.startsWith(platform::AssetStore::MissingPrefix);
        if (fault && std::none_of(m_expectedTraces.begin(), m_expectedTraces.end(),
                                  [&](const QString& expected) { return line.contains(expected); }))
            ADD_FAILURE() << line;
    }
    // The sink goes first because it writes to this object's members, and the kept services are
    // let go while the runtime they came from still exists.
    platform::setTraceSink(nullptr);
    m_desktopServices = {};
    m_runtime.reset();
}

// Network, launcher and album stay as they are installed now, and the rest return to the runtime's
// own. The three are copied into the kept set first, because the assignment replaces the whole
// table.
void StageTest::useDesktopServices() {
    auto& services = m_runtime->services();
    m_desktopServices.network = services.network;
    m_desktopServices.launcher = services.launcher;
    m_desktopServices.album = services.album;
    services = m_desktopServices;
}

// An empty relative path gives the storage folder itself, without a slash at the end.
QString StageTest::storagePath(const QString& relative) const {
    return m_runtime->storagePath() + (relative.isEmpty() ? "" : "/" + relative);
}

std::shared_ptr<platform::AssetStore> StageTest::loadPackageAssets() {
    auto store = std::make_shared<platform::AssetStore>();
    for (const char* folder : {"/textures/2x", "/layouts/2x", "/textures1/2x", "/layouts1/2x"})
        store->enqueue(platform::Runtime::packagePath() + folder);
    bool loaded = false;
    store->loadQueue({.onComplete = [&] { loaded = true; },
                      .onError = [](const QString& error) { ADD_FAILURE() << error; }});
    // Loading ends in a callback, so events and clock must run until it comes. A timeout fails the
    // test, yet the store is still returned.
    EXPECT_TRUE(waitUntil([&] { return loaded; }));
    return store;
}

void StageTest::advance(qint64 milliseconds) {
    // Painting every frame of a long wait would only cost time.
    Window& window = m_runtime->window();
    window.holdFrames(true);
    // The last step is cut to what is left: if a frame took 16 ms, 40 ms would be stepped as 16,
    // 16 and 8. Zero or less takes no step.
    for (qint64 left = milliseconds; left > 0; left -= Clock::FrameInterval) {
        processEvents();
        Clock::step(std::min<qint64>(left, Clock::FrameInterval));
    }
    // Frames are let through before the last round of events, so the final state can be painted in
    // it.
    window.holdFrames(false);
    processEvents();
}

// The deadline counts real milliseconds, not those of the stepped clock. The condition is tested
// before each turn, so one that already holds returns true without processing events or moving the
// clock.
bool StageTest::waitUntil(const std::function<bool()>& condition, qint64 deadline) {
    QElapsedTimer waited;
    waited.start();
    for (qint64 lastFrame = 0; !condition();) {
        if (waited.hasExpired(deadline))
            return false;
        processEvents();
        // The clock takes at most one step for each frame interval of real time, so waiting does
        // not race ahead of work that runs in real time. Between steps the thread sleeps briefly
        // instead of spinning.
        if (waited.elapsed() - lastFrame >= Clock::FrameInterval) {
            Clock::step();
            lastFrame = waited.elapsed();
        } else {
            QThread::msleep(1);
        }
    }
    return true;
}

void StageTest::settle() {
    constexpr qint64 Deadline = 60000;

    // A reply often sends the next request a turn or two later.
    constexpr int QuietTurns = 4;
    QElapsedTimer waited;
    waited.start();
    // The quiet turns must follow each other: two idle turns and a busy one count 1, 2, 0, and
    // four more idle turns are then needed. The loop takes no clock step of its own.
    for (int quiet = 0; quiet < QuietTurns;) {
        ASSERT_FALSE(waited.hasExpired(Deadline)) << "The network did not come to rest";
        processEvents();
        const bool busy =
            platform::HttpTransfer::activeCount() > 0 || platform::Background::activeCount() > 0;
        quiet = busy ? 0 : quiet + 1;
        if (quiet == 0)
            QThread::msleep(1);
    }
    frame();
}

void StageTest::press(const QPointF& point) {
    sendMouse(QEvent::MouseButtonPress, point);
    frame();
}

void StageTest::moveTo(const QPointF& point) {
    sendMouse(QEvent::MouseMove, point);
    frame();
}

void StageTest::release(const QPointF& point) {
    sendMouse(QEvent::MouseButtonRelease, point);
    frame();
}

void StageTest::tap(const QPointF& point) {
    press(point);
    release(point);
}

// A failed assertion returns before any input is sent. The texts on show go into the message, to
// tell which screen the test was really on.
void StageTest::tap(const DisplayObject* object) {
    ASSERT_TRUE(object && object->stage()) << "There is nothing to tap among: " << shownTexts().join(" | ");
    const QPointF centre = centreOf(object);
    ASSERT_TRUE(stage().localBounds().contains(centre))
        << "Off the stage at " << testing::PrintToString(centre);
    tap(centre);
}

void StageTest::tapNamed(const QString& name) {
    // The failure messages in tap() know only the object, so the name searched for is added to
    // them here.
    SCOPED_TRACE(name.toStdString());
    tap(findNamed(name));
}

void StageTest::tapText(const QString& text) {
    SCOPED_TRACE(text.toStdString());
    tap(findText(text));
}

void StageTest::tapTexture(const QString& textureName) {
    SCOPED_TRACE(textureName.toStdString());
    tap(findTexture(textureName));
}

void StageTest::glide(const QPointF& from, const QPointF& to, qint64 milliseconds) {
    press(from);
    // Even a duration below one frame makes one move. The last move has step equal to steps and so
    // ends exactly on the target point.
    const qint64 steps = std::max<qint64>(1, milliseconds / Clock::FrameInterval);
    for (qint64 step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
}

void StageTest::drag(const QPointF& from, const QPointF& to, qint64 milliseconds) {
    // The finger stands still before it lifts, which sets a drag apart from fling(), where the
    // release follows the last move at once.
    constexpr qint64 Rest = 300;
    glide(from, to, milliseconds);
    advance(Rest);
    release(to);
}

void StageTest::fling(const QPointF& from, const QPointF& to, qint64 milliseconds) {
    glide(from, to, milliseconds);
    release(to);
}

// Fingers go straight to the stage, past the Qt widgets, because sendMouse() carries a single
// pointer.
void StageTest::touch(const std::vector<platform::Stage::Input>& fingers) {
    stage().handleInput(fingers);
    frame();
}

void StageTest::type(const QString& text) {
    frame();
    // Splitting by code points keeps a character outside the basic plane, such as an emoji of two
    // UTF-16 units, in one keystroke.
    for (const char32_t character : text.toUcs4()) {
        // Backspace and newline are sent as their keys; other characters have no key code here and
        // are carried by the event's text.
        const int key = character == '\b'   ? Qt::Key_Backspace
                        : character == '\n' ? Qt::Key_Return
                                            : Qt::Key_unknown;
        sendKey(key, QString::fromUcs4(&character, 1));
        processEvents();
    }
    frame();
}

void StageTest::pressBack() {
    sendKey(Qt::Key_Escape, {});
    frame();
}

void StageTest::tapNativeButton(const QString& caption) {
    frame();
    QWidget& area = m_runtime->window().screenArea();
    for (const auto* button : area.findChildren<QAbstractButton*>()) {
        // The accessible name lets a button without a text be found as well.
        if (button->isVisible() && (button->text() == caption || button->accessibleName() == caption)) {
            // Dividing by the scale gives stage points, which sendMouse() multiplies back: at
            // scale 0.5, pixel (160, 284) goes in as (320, 568).
            tap(QPointF(button->mapTo(&area, button->rect().center())) / m_runtime->window().scale());
            return;
        }
    }
    FAIL() << "No native button is called " << caption;
}

std::vector<DisplayObject*> StageTest::findAll(const std::function<bool(DisplayObject&)>& matches) const {
    std::vector<DisplayObject*> found;
    // Matches in the overlay come before those on the stage, and firstInView() keeps this order
    // when it chooses.
    collect(stage().overlay(), matches, found);
    collect(stage(), matches, found);
    return found;
}

DisplayObject* StageTest::findNamed(const QString& name) const {
    return firstInView(findAll([&](DisplayObject& object) { return object.name() == name; }));
}

DisplayObject* StageTest::findText(const QString& text) const {
    return firstInView(findAll([&](DisplayObject& object) {
        const auto* field = dynamic_cast<platform::TextField*>(&object);
        // Spaces and line breaks at either end do not matter, but the rest must match exactly.
        return field && field->text().trimmed() == text.trimmed();
    }));
}

DisplayObject* StageTest::findTexture(const QString& textureName) const {
    return firstInView(findAll([&](DisplayObject& object) {
        const auto* image = dynamic_cast<platform::Image*>(&object);
        return image && image->texture() && image->texture()->name() == textureName;
    }));
}

QStringList StageTest::shownTexts() const {
    QStringList texts;
    // The search gives the topmost field first, so prepending turns the list round and the topmost
    // comes last.
    for (const auto* field : findAll<platform::TextField>())
        if (!field->text().trimmed().isEmpty())
            texts.prepend(field->text());
    return texts;
}

// A part of one text is enough, and case counts. A phrase split over two fields is not found.
bool StageTest::showsText(const QString& part) const {
    return !shownTexts().filter(part).isEmpty();
}

QPointF StageTest::centreOf(const DisplayObject* object) {
    return object->boundsIn(nullptr).center();
}

QVariant StageTest::evaluate(platform::WebView& view, const QString& script) {
    // A page that navigates meanwhile never answers, so the wait is short and callers ask again.
    constexpr qint64 Patience = 10000;
    // The callback shares ownership of the result, because an answer may still arrive after this
    // method has given up waiting and returned.
    const auto result = std::make_shared<std::optional<QVariant>>();
    const platform::WeakObject alive(&view);
    view.runScript(script, [result](const QVariant& value) { *result = value; });
    const bool answered = waitUntil([&] { return result->has_value() || alive.expired(); }, Patience);
    // A page that did not answer, a view that is gone and a script without a value all give an
    // invalid variant, so callers cannot tell them apart here.
    return answered ? result->value_or(QVariant()) : QVariant();
}

// A page runs in a process of its own and may move between the aim and the tap, as when a picture arrives. So
// the page reports where the tap landed, and one that missed has no effect and is made again.
void StageTest::tapInPage(platform::WebView& view, const QString& selector) {
    constexpr int Attempts = 5;
    constexpr qint64 Patience = 10000;
    // The selector goes in as a JSON array, which the script reads with [0], so quotes inside it
    // are already escaped.
    const QString script = QString(AimScript).arg(QJsonDocument(QJsonArray{selector}).toJson());
    const platform::WeakObject alive(&view);
    // The view may be destroyed during any wait, so each question first checks that it still
    // exists.
    const auto ask = [&](const QString& question) {
        return alive.expired() ? QVariant() : evaluate(view, question);
    };

    QPointF point;
    // True ends the wait, either because the point lies on the stage or because the view is gone;
    // the assertion after the wait separates the two. The script gives null while the page loads
    // or the element has no width, which leaves the list without its two numbers.
    const auto aim = [&] {
        const QVariantList place = ask(script).toList();
        if (alive.expired() || place.size() != 2 || !view.attached())
            return alive.expired();
        const QRectF port = view.viewPort();
        // The script's fractions are laid over the view's port: 0.5 and 0.25 in a port at (0, 100)
        // of 640 by 800 give (320, 300).
        point =
            port.topLeft() + QPointF(place[0].toDouble() * port.width(), place[1].toDouble() * port.height());
        return stage().localBounds().contains(point);
    };

    for (int attempt = 0; attempt < Attempts; ++attempt) {
        ASSERT_TRUE(waitUntil(aim)) << "The page shows no " << selector;
        ASSERT_FALSE(alive.expired()) << "The page went away";
        awaitPainted(view);
        tap(point);

        // A page that the tap has ended or replaced gives no answer.
        QString outcome;
        (void)waitUntil([&] { return (outcome = ask("window.tapOutcome").toString()) != "awaited"; },
                        Patience);
        // An outcome of landed ends the attempts, and so does the empty answer of a page that went
        // away. A tap that missed, or whose release the page never reported, is aimed afresh.
        if (outcome != "awaited" && outcome != "missed")
            return;
        std::fprintf(stderr, "The tap on %s did not land; trying again\n", qPrintable(selector));
    }
    FAIL() << "No tap reached " << selector;
}

// The engine drops input that comes before a page's first frame.
void StageTest::awaitPainted(platform::WebView& view) {
    constexpr qint64 Patience = 10000;
    const platform::WeakObject alive(&view);
    // The first count runs at once and takes 3 to 2, then two animation frames take it to 1 and 0,
    // so zero means that two frames have begun. A page that gives no answer ends the wait as well.
    view.runScript("window.framesToGo = 3; (function count() { if (--window.framesToGo) "
                   "requestAnimationFrame(count); })()");
    (void)waitUntil([&] { return alive.expired() || !evaluate(view, "window.framesToGo > 0").toBool(); },
                    Patience);
}

QImage StageTest::screenshot(const QString& name) {
    frame();
    if (const auto views = platform::WebView::shown(); !views.empty())
        awaitPainted(*views.back());
    const QImage picture = m_runtime->window().grab().toImage();
    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
    // A picture that cannot be written fails the test, but the caller still gets it.
    EXPECT_TRUE(platform::files::makeFolder(folder) && picture.save(folder + '/' + name + ".png"));
    return picture;
}

} // namespace support
