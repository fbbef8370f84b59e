#pragma once

// The root of the display tree: a surface of fixed size, whatever the window's. It turns input into touch
// events and knows whether the next frame needs drawing.

#include "platform/display/Container.h"
#include "platform/display/Touch.h"

namespace platform {

class Stage : public Container {
public:
    struct Input {
        int id;
        TouchPhase phase;
        QPointF point;
    };

    explicit Stage(QSize size);
    ~Stage() override;

    // The stage of the running application.
    static Stage& current();

    int stageWidth() const { return m_size.width(); }
    int stageHeight() const { return m_size.height(); }

    // The second layer, above the tree, for the splash and for bitmaps.
    Container& overlay() const { return *m_overlay; }

    // While stopped, the shared animation clock, validation and drawing rest. A new stage is running.
    void start();
    void stop();
    bool isStarted() const { return m_started; }

    // Input that belongs together, such as the two fingers of a pinch.
    void handleInput(const std::vector<Input>& inputs);
    void cancelTouches();

    // The stage itself is hit where nothing else is.
    DisplayObject* hitTest(const QPointF& point) override;
    QRectF localBounds() const override { return {{0, 0}, QSizeF(m_size)}; }

    bool needsRedraw() const { return m_needsRedraw; }
    static void invalidate();

    // Draws a whole frame, in stage pixels.
    void render(QPainter& painter);

protected:
    void paint(QPainter& painter) const override;

private:
    struct Tap {
        QPointF point;
        qint64 time = 0;
        int count = 0;
    };

    void hover(const QPointF& point);
    void announce(std::vector<Touch> touches, const std::vector<std::vector<DisplayObjectPtr>>& paths);
    int countTap(const QPointF& point);

    QSize m_size;
    ContainerPtr m_overlay;
    std::vector<Touch> m_touches;
    std::vector<std::weak_ptr<DisplayObject>> m_hovered;
    Tap m_lastTap;
    bool m_started = true;
    bool m_needsRedraw = true;
};

} // namespace platform
