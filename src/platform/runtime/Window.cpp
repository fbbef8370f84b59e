/*
 * Shows the stage in a desktop window and turns the window's input into stage input. The stage is
 * drawn on one surface widget, raster or OpenGL, whose paint handler calls back into paintStage();
 * adopted native views are its siblings inside the same screen area. Resizing fits that area to
 * the stage's proportions, and scale() follows from its width: drawing and toNative() multiply by
 * it, input divides by it. present() only asks for a repaint, so painting comes later from the
 * event loop.
 */
#include "platform/runtime/Window.h"

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QQuickWindow>
#include <QScreen>

namespace platform {
namespace {

constexpr const char* LayerProperty = "layer";
// Touch points are numbered from 1 up, so a finger never shares the mouse's number.
constexpr int MouseFinger = 0;
constexpr QPointF FarAway(-1e9, -1e9);
constexpr int TallestDefaultHeight = 936;

// Software OpenGL is several times slower than the raster painter.
bool hasRealGpu() {
    if (QGuiApplication::platformName() == "offscreen" || !QOpenGLContext::globalShareContext() ||
        !QOpenGLContext::globalShareContext()->isValid())
        return false;
    // Only a current context can name its renderer. The context is declared after the surface and
    // so is destroyed before it.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const QByteArray renderer(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software"})
        if (renderer.toLower().contains(software))
            return false;
    return true;
}

class RasterSurface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { Window::current().paintStage(*this); }
};

class OpenGlSurface : public QOpenGLWidget {
public:
    explicit OpenGlSurface(QWidget* parent) : QOpenGLWidget(parent) {
        // This painter smooths edges only by multisampling.
        QSurfaceFormat smooth = format();
        // The format counts only until the widget makes its context, so it is set in the
        // constructor.
        smooth.setSamples(4);
        setFormat(smooth);
    }

protected:
    void paintGL() override { Window::current().paintStage(*this); }
};

QWidget* makeSurface(QWidget* parent, Runtime::Drawing drawing) {
    if (drawing == Runtime::Drawing::OpenGl || (drawing == Runtime::Drawing::Automatic && hasRealGpu()))
        return new OpenGlSurface(parent);

    // Otherwise the first web view would replace the window with one that composes through OpenGL. Threads
    // run by now, so this is chosen through Qt rather than the environment.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return new RasterSurface(parent);
}

} // namespace

// Runs inside Runtime's constructor: the stage exists already, the services do not. The surface
// needs the screen area as its parent, so the area must be initialised first.
Window::Window(Runtime& runtime, const Runtime::Options& options)
    : m_runtime(runtime), m_screenArea(new QWidget(this)),
      m_surface(makeSurface(m_screenArea, options.drawing)) {
    setWindowTitle(options.title);
    setPalette(QPalette(Qt::white, QColor(0x2B, 0x2B, 0x2B)));
    m_screenArea->setPalette(QPalette(Qt::white, Qt::white));

    // paintStage() fills the whole surface, so Qt need not clear it first.
    m_surface->setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface->setAttribute(Qt::WA_AcceptTouchEvents);
    // Without tracking, moves would arrive only while a button is down, and nothing could hover.
    m_surface->setMouseTracking(true);
    m_surface->setFocusPolicy(Qt::StrongFocus);
    m_surface->installEventFilter(this);
    m_surface->setFocus();

    // Without a display there is no screen to fit into.
    const bool offscreen = QGuiApplication::platformName() == "offscreen";
    const int room = offscreen ? TallestDefaultHeight : screen()->availableGeometry().height() * 9 / 10;
    const int height = std::min(room, TallestDefaultHeight);
    // The height bounds both sides. A stage of 1080 by 2340 on a screen with 1000 usable rows has
    // room for 900 and becomes 415 by 900; on a taller screen it stops at 432 by 936.
    resize(options.stageSize.scaled(height, height, Qt::KeepAspectRatio));
    setMinimumSize(size() / 3);
}

// The area takes the surface and the views still in it along. Left to the base class, they would
// be destroyed after this window's own members.
Window::~Window() {
    m_surface->removeEventFilter(this);
    delete m_screenArea;
}

double Window::scale() const {
    return static_cast<double>(m_screenArea->width()) / m_runtime.stage().stageWidth();
}

// Rounds the edges, not the size, so that neighbours meet without gaps. At scale 0.4, left 1 and
// width 3 give edges 0.4 and 1.6, so 0 and 2; a neighbour starting at 4 begins at 2 too. The bound
// keeps huge values within an int.
QRect Window::toNative(const QRectF& stageRectangle) const {
    constexpr double Farthest = 100000;
    const auto map = [&](double value) { return qRound(qBound(-Farthest, value * scale(), Farthest)); };
    const QPoint corner(map(stageRectangle.left()), map(stageRectangle.top()));
    return {corner,
            QSize(map(stageRectangle.right()) - corner.x(), map(stageRectangle.bottom()) - corner.y())};
}

// The screen area owns the view from here on, and it stays hidden until shown. The layer must be
// set before bringToFront() reads it.
void Window::adopt(QWidget* view, Layer layer) {
    view->setParent(m_screenArea);
    view->setProperty(LayerProperty, static_cast<int>(layer));
    view->hide();
    bringToFront(view);
}

// Raises the view above its own layer, then lifts the higher layers over it again in their old
// order: with A and B in layer 1 and C in layer 2, raising A gives B, A, C.
void Window::bringToFront(QWidget* view) {
    view->raise();
    for (auto* other : m_screenArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other->property(LayerProperty).toInt() > view->property(LayerProperty).toInt())
            other->raise();
}

void Window::present() {
    if (!m_framesHeld && m_runtime.stage().isStarted() && m_runtime.stage().needsRedraw())
        m_surface->update();
}

// On release a pending redraw is asked for at once, not at the next frame.
void Window::holdFrames(bool held) {
    m_framesHeld = held;
    present();
}

void Window::paintStage(QPaintDevice& surface) {
    ++m_framesPainted;
    QPainter painter(&surface);
    // Filled before scaling, because the rectangle is in widget pixels.
    painter.fillRect(m_surface->rect(), Qt::white);
    painter.scale(scale(), scale());
    m_runtime.stage().render(painter);
}

void Window::resizeEvent(QResizeEvent*) {
    const Stage& stage = m_runtime.stage();
    const QSize fitted = QSize(stage.stageWidth(), stage.stageHeight()).scaled(size(), Qt::KeepAspectRatio);
    // Centres the area: a window of 600 by 936 holds 432 by 936 at x = 84. Listeners to Resize
    // come last and see the new scale().
    m_screenArea->setGeometry({{(width() - fitted.width()) / 2, (height() - fitted.height()) / 2}, fitted});
    m_surface->resize(fitted);
    m_events.dispatchEventWith(Event::Resize);
}

void Window::changeEvent(QEvent* event) {
    // Maximising arrives here too, but setActive() ignores a state that has not changed.
    if (event->type() == QEvent::WindowStateChange)
        m_runtime.setActive(!isMinimized());
}

void Window::closeEvent(QCloseEvent*) {
    m_runtime.requestExit();
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back)
        m_runtime.dispatchEventWith(Runtime::KeyDown, false, Runtime::KeyBack);
    else if (event->key() == Qt::Key_Home)
        m_runtime.dispatchEventWith(Runtime::KeyDown, false, Runtime::KeyHome);
}

bool Window::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this instead of the second press, so it has to begin a touch as well.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: runHandler([&] { forwardMouse(*static_cast<QMouseEvent*>(event)); }); return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        runHandler([&] { forwardTouches(*static_cast<QTouchEvent*>(event)); });
        return true;
    case QEvent::Leave:
        // The pointer has gone to a native view or out of the window, and hovers over nothing any more.
        m_runtime.stage().handleInput({{MouseFinger, TouchPhase::Hover, FarAway}});
        return false;
    case QEvent::TouchCancel: m_runtime.stage().cancelTouches(); return true;
    default: return false;
    }
}

void Window::forwardMouse(const QMouseEvent& event) {
    // A move is judged by the buttons held, a press or release by the button that changed. Moving
    // with only the right button down is still hovering.
    TouchPhase phase = event.buttons() & Qt::LeftButton ? TouchPhase::Moved : TouchPhase::Hover;
    if (event.type() != QEvent::MouseMove) {
        if (event.button() != Qt::LeftButton)
            return;
        phase = event.type() == QEvent::MouseButtonRelease ? TouchPhase::Ended : TouchPhase::Began;
    }
    m_runtime.stage().handleInput({{MouseFinger, phase, event.position() / scale()}});
}

void Window::forwardTouches(const QTouchEvent& event) {
    std::vector<Stage::Input> inputs;
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Stationary)
            continue;
        const auto phase = point.state() == QEventPoint::Pressed    ? TouchPhase::Began
                           : point.state() == QEventPoint::Released ? TouchPhase::Ended
                                                                    : TouchPhase::Moved;
        // Positions are relative to the surface, which fills the area, so dividing is enough: at
        // scale 0.4, pixel 216 is 540 on the stage.
        inputs.push_back({MouseFinger + 1 + point.id(), phase, point.position() / scale()});
    }
    m_runtime.stage().handleInput(inputs);
}

} // namespace platform
