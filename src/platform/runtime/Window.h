#pragma once

// The desktop window. It shows the stage scaled to fit, carries the native views above it and maps points
// both ways. Only the platform layer and the test support use it.

#include "platform/runtime/Runtime.h"

#include <QWidget>

class QTouchEvent;

namespace platform {

class Window : public QWidget {
public:
    // From back to front.
    enum class Layer { Page, TextField, Player, Sheet };

    Window(Runtime& runtime, const Runtime::Options& options);
    ~Window() override;

    static Window& current() { return Runtime::current().window(); }

    // Raises Event::Resize when the scale has changed.
    EventDispatcher& events() { return m_events; }

    // Window pixels per stage pixel.
    double scale() const;

    // The widget that the stage fills; native views are its children and use its coordinates.
    QWidget& screenArea() const { return *m_screenArea; }
    QRect toNative(const QRectF& stageRectangle) const;

    // Takes a native view over, hidden, in front of the others of its layer.
    void adopt(QWidget* view, Layer layer);
    void bringToFront(QWidget* view);

    // Paints a frame soon, if the stage has changed.
    void present();

    // While frames are held, changes gather and none is painted.
    void holdFrames(bool held);
    int framesPainted() const { return m_framesPainted; }

    // For the widget that shows the stage.
    void paintStage(QPaintDevice& surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void forwardMouse(const QMouseEvent& event);
    void forwardTouches(const QTouchEvent& event);

    Runtime& m_runtime;
    EventDispatcher m_events;
    QWidget* m_screenArea;
    QWidget* m_surface;
    int m_framesPainted = 0;
    bool m_framesHeld = false;
};

} // namespace platform
