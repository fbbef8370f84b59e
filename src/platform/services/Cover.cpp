/*
 * Lays a coloured widget over the window's screen area, follows its size and swallows key presses.
 * Construction only places it; present() shows it and takes the focus, and dismiss() passes the
 * focus on to another visible cover.
 */
#include "platform/services/Cover.h"

#include "platform/core/Trace.h"
#include "platform/display/Fonts.h"

#include <QKeyEvent>
#include <QPainter>

namespace platform {

Cover::Cover(Window::Layer layer, const QColor& color) : m_color(color) {
    Window& window = Window::current();
    window.adopt(this, layer);
    setFont(fontFor({.size = 15}));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(window.screenArea().rect());
    window.events().addEventListener(Event::Resize, &m_listener,
                                     [this] { setGeometry(parentWidget()->rect()); });
}

void Cover::present() {
    show();
    setFocus();
}

void Cover::dismiss() {
    onEscape = nullptr;
    hide();
    deleteLater();

    // Escape belongs to the cover that is in front now, not to the application behind it.
    const QObjectList& views = parentWidget()->children();
    // Qt keeps children from back to front, so the reverse walk meets the front-most cover first.
    // This one is already hidden and is skipped.
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (auto* cover = dynamic_cast<Cover*>(*view); cover && cover->isVisible()) {
            cover->setFocus();
            return;
        }
    }
}

bool Cover::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::event(event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A copy runs, because the handler may call dismiss(), which clears onEscape.
    if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
        runHandler(std::function(onEscape));
    return true;
}

void Cover::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace platform
