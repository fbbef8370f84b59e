/*
 * Adds dragging to the multi-line input by moving its label inside the masked window, with the
 * scroll bar's value as the one record of the position.
 */
#include "platform/kit/TextArea.h"

#include "platform/display/Touch.h"

#include <algorithm>
#include <cmath>

namespace platform {

TextArea::TextArea() : TextInput(true), m_scrollBar(add<ScrollBar>()) {}

void TextArea::setScrollPosition(double position) {
    m_scrollBar->setValue(std::clamp(position, 0.0, m_scrollBar->maximum()));
    label().setY(-m_scrollBar->value());
}

void TextArea::draw() {
    TextInput::draw();
    const QRectF area = textArea();
    // A label of 500 in an area of 200 can scroll by 300.
    m_scrollBar->setMaximum(std::max(0.0, label().height() - area.height()));
    m_scrollBar->setPage(area.height());
    m_scrollBar->setHeight(area.height());
    m_scrollBar->setPosition(width(), area.y());
    m_scrollBar->setVisible(!hasFocus());
    // Clamps the old position again, as the text may have become shorter.
    setScrollPosition(scrollPosition());
}

void TextArea::onTouch(TouchEvent& event) {
    constexpr double TapDistance = 30;
    const Touch* touch = event.getTouch(this);
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        m_dragDistance = 0;
    } else if (touch->phase == TouchPhase::Moved) {
        const double moved = touch->movement(this).y();
        // Adds up the way in both directions, so 20 down and 20 up make 40 and no longer count as
        // a tap.
        m_dragDistance += std::abs(moved);
        setScrollPosition(scrollPosition() - moved);
    } else if (m_dragDistance < TapDistance) {
        TextInput::onTouch(event);
    }
}

} // namespace platform
