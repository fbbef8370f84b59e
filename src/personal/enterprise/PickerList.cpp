/*
 * Builds a label that opens and closes a masked window, inside which a container of rows slides up
 * and down. A touch on the window adds up its movement, and at its end either counts as a scroll
 * or picks the row under the finger. Both new entries and a pick end in select(), which keeps the
 * stored choice, the label and the window in step.
 */
#include "personal/enterprise/PickerList.h"

#include "baselib/values/Numbers.h"
#include "platform/display/Mask.h"
#include "platform/display/Quad.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/scrolling/Taps.h"

#include <cmath>

namespace personal {

using namespace platform;

namespace {

constexpr double Width = 300;
constexpr double ClosedHeight = 35;
constexpr double TouchMargin = 18;
constexpr double RowHeight = 84;
// 6.5 rows of 84 make 546, so a longer list shows its seventh row cut in half.
constexpr double WindowHeight = 6.5 * RowHeight;
constexpr double TapDistance = 20;

TextFormat formatOfSize(double size) {
    return {.size = size, .color = 0x6E6E6E, .horizontalAlign = Align::Start, .leftMargin = 16};
}

} // namespace

// Members are initialised in the order of their declaration, so m_prompt must stay declared before
// m_label, and m_window before m_rows.
PickerList::PickerList(QString prompt)
    : m_prompt(std::move(prompt)),
      m_label(add<toolkit::MyLabelEx>(Width, ClosedHeight, m_prompt, formatOfSize(23))),
      m_window(add<Container>()), m_rows(m_window->add<Container>()) {
    m_label->setHitAreaExtra(TouchMargin);
    m_label->addEventListener(TouchEvent::Type, this, &PickerList::onLabelTouch);
    // The window starts at 35 + 18 = 53, below the label's enlarged touch area, so the two do not
    // compete for a touch.
    m_window->setY(ClosedHeight + TouchMargin);
    m_window->setMask(Mask::rectangle({0, 0, Width, WindowHeight}));
    m_window->addEventListener(TouchEvent::Type, this, &PickerList::onListTouch);
}

void PickerList::setEntries(const QStringList& entries) {
    m_entries = entries;
    m_rows->removeChildren(true);
    // A new list starts at its top, whatever the scroll position of the old one.
    m_rows->setY(0);
    m_rows->add<Quad>(Width, entries.size() * RowHeight, 0xFFF1EE);
    for (int i = 0; i < entries.size(); ++i) {
        m_rows->add<toolkit::MyLabelEx>(Width, RowHeight, entries[i], formatOfSize(35))->setY(i * RowHeight);
        m_rows->add<Quad>(Width, 2, 0xFFFFFF)->setY(i * RowHeight);
    }
    select(std::nullopt);
}

void PickerList::onLabelTouch(TouchEvent& event) {
    if (toolkit::isTap(event, m_label.get()))
        m_window->setVisible(!m_window->visible());
}

void PickerList::onListTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(m_window.get());
    if (!touch || touch->cancelled)
        return;
    if (touch->phase == TouchPhase::Began) {
        m_dragDistance = 0;
    } else if (touch->phase == TouchPhase::Moved) {
        const double travel = touch->movement(m_window.get()).y();
        // Absolute distances are summed, so a finger that goes 15 down and 15 back has moved 30
        // and does not count as a tap.
        m_dragDistance += std::abs(travel);
        // Ten rows are 840 high, so y stays between 546 - 840 = -294 and 0. For three rows 546 -
        // 252 is positive, and min turns it into 0, which keeps a short list still and the clamp
        // bounds in order.
        m_rows->setY(std::clamp(m_rows->y() + travel, std::min(0.0, WindowHeight - m_rows->height()), 0.0));
    } else if (touch->phase == TouchPhase::Ended && m_dragDistance < TapDistance) {
        // The position is taken within the rows, so scrolling is already included: y 200 lies in
        // row 2, which spans 168 to 252.
        const int row = baselib::toInt(touch->location(m_rows.get()).y() / RowHeight);
        if (row >= 0 && row < m_entries.size())
            select(m_entries[row]);
    }
}

void PickerList::select(std::optional<QString> entry) {
    m_selected = std::move(entry);
    m_label->setText(m_selected.value_or(m_prompt));
    m_window->setVisible(false);
}

} // namespace personal
