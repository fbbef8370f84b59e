#pragma once

// A native view over the whole stage, which takes every touch and key while it shows.

#include "platform/runtime/Window.h"

namespace platform {

class Cover : public QWidget {
public:
    Cover(Window::Layer layer, const QColor& color);

    void present();

    // Hides the cover and deletes it on a later turn, so its own handlers may call this.
    void dismiss();

    std::function<void()> onEscape;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    Object m_listener;
    QColor m_color;
};

} // namespace platform
