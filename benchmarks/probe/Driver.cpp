/*
 * Turns taps, drags and flings into Qt mouse events on the window's widgets, and waits by running
 * the event loop until a condition holds. The waits are all built on waitUntil() and the strokes
 * on sendMouse(), which scales stage points to the window's screen area. A screen counts as
 * reached once its id is active and the stage has nothing left to redraw.
 */
#include "benchmarks/probe/Driver.h"

#include "benchmarks/Plan.h"
#include "platform/clock/Clock.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpTransfer.h"
#include "platform/runtime/Window.h"
#include "shell/root/CMain.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace benchmarks {

using platform::Window;

namespace {

// In milliseconds, like the other times here. Each waitUntil() gets the whole of it, so
// waitForScreen(), which waits twice, can take two minutes to fail.
constexpr double Patience = 60000;
constexpr double TapTime = 50;
constexpr double HoldTime = 300;

// Longer than the half second between two queued pictures.
constexpr double RestTime = 800;
// Moves in a stroke: over 1300 stage pixels a drag advances 32.5 at a time, a fling about 217.
constexpr int DragFrames = 40;
constexpr int FlingFrames = 6;

void sendMouse(QEvent::Type type, const QPointF& stagePoint) {
    const QWidget& area = Window::current().screenArea();
    const QPointF point = stagePoint * Window::current().scale();
    QWidget* target = area.childAt(point.toPoint());
    if (!target)
        throw std::runtime_error("a touch lies outside the window");
    // A move names no button as its cause but keeps the left one held; a release names the left
    // one and holds none.
    QMouseEvent event(type, target->mapFrom(&area, point), area.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void glide(const QPointF& from, const QPointF& to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        wait(platform::Clock::FrameInterval / 2);
        sendMouse(QEvent::MouseMove, from + (to - from) * frame / frames);
    }
}

// A parent goes in before its children, and a hidden one is left out with all below it.
void collect(platform::DisplayObject& object, std::vector<platform::DisplayObject*>& shown) {
    if (!object.visible())
        return;
    shown.push_back(&object);
    if (const auto* container = dynamic_cast<platform::Container*>(&object)) {
        for (const auto& child : container->children())
            collect(*child, shown);
    }
}

QString activeScreenId() {
    const shell::CMain* root = shell::CMain::instance();
    // Empty until the root has a navigator, so a wait for a screen can begin during the launch.
    return root && root->navigator() ? navigator().activeScreenID() : QString();
}

} // namespace

// The frame timer ends each sleep, so nothing here adds wakings of its own.
void waitUntil(const QString& what, const std::function<bool()>& condition) {
    for (const double deadline = now() + Patience; !condition();) {
        if (now() > deadline)
            throw std::runtime_error(
                ("waited in vain for " + what + " on " + activeScreenId()).toStdString());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() passes over objects given to deleteLater(), which would pile up while a
        // scenario runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void wait(double milliseconds) {
    waitUntil("time to pass", [end = now() + milliseconds] { return now() >= end; });
}

void waitForScreen(const QString& screenId) {
    waitUntil("the screen " + screenId, [&] { return activeScreenId() == screenId; });
    waitUntil("a frame", [] { return !platform::Stage::current().needsRedraw(); });
}

void waitForRest() {
    int painted = 0;
    double lastActivity = now();
    waitUntil("rest", [&] {
        // Keeps the new count and compares the one from the last test, so a frame painted in
        // between restarts the 800 milliseconds.
        const int before = std::exchange(painted, Window::current().framesPainted());
        if (painted != before || platform::HttpTransfer::activeCount() > 0)
            lastActivity = now();
        return now() - lastActivity > RestTime;
    });
}

void press(const QPointF& point) {
    sendMouse(QEvent::MouseButtonPress, point);
}

void release(const QPointF& point) {
    sendMouse(QEvent::MouseButtonRelease, point);
}

void tap(const QPointF& point) {
    press(point);
    wait(TapTime);
    release(point);
}

void drag(const QPointF& from, const QPointF& to) {
    glide(from, to, DragFrames);
    wait(HoldTime);
    release(to);
}

void fling(const QPointF& from, const QPointF& to) {
    glide(from, to, FlingFrames);
    release(to);
}

platform::Navigator& navigator() {
    return *shell::CMain::instance()->navigator();
}

// The pointers own nothing, so look the objects up again after the event loop has run.
std::vector<platform::DisplayObject*> shownObjects() {
    std::vector<platform::DisplayObject*> shown;
    collect(platform::Stage::current(), shown);
    return shown;
}

} // namespace benchmarks
