/*
 * Draws one episode of a picker and turns taps on it into a bubbled event and a new selected
 * state. The subclasses supply the size, the text format and, through afterTap, what a tap leads
 * to. The lock guards both ways of changing the state: setBselect and the touch handler return
 * early while it is set.
 */
#include "coursepages/pickers/PickerItem.h"

#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

#include <cmath>

namespace coursepages {

using toolkit::CPosUtil;

namespace {

// In stage pixels. A finger that drifts further is turning the page.
constexpr double MaxTapDrift = 28;

} // namespace

// The members are initialised in the order of their declaration, so the frame is added first, then
// the highlight, and the label last.
PickerItem::PickerItem(QString id, const QString& text, const platform::TextFormat& format,
                       const QRectF& grid)
    : m_frame(add<toolkit::MyImageEx>(shell::CQApp::texture("selicon06"))),
      m_highlight(add<toolkit::MyImageEx>(shell::CQApp::texture("selicon06a"))),
      m_label(add<toolkit::MyLabelEx>(0, 0, text, format)), m_id(std::move(id)) {
    m_frame->setScale9Grid(grid);
    m_highlight->setScale9Grid(grid);
    m_label->setHorizontalAlign(platform::Align::Center);
    m_label->setAutoScale(true);
    // This brings the highlight and the text colour in line with the unselected start.
    setBselect(false);
    addEventListener(platform::TouchEvent::Type, this, &PickerItem::onTouch);
}

void PickerItem::setBselect(bool selected) {
    // To show an item as lit and locked, select it before locking it. This also keeps a locked
    // tile lit when it leaves the stage, where CItemtwo calls setBselect(false).
    if (m_lock)
        return;
    m_bselect = selected;
    m_highlight->setVisible(selected);
    m_label->setColor(selected ? 0xFFFFFF : 0xAAAAAA);
}

void PickerItem::onTouch(platform::TouchEvent& event) {
    if (const auto* begin = event.getTouch(this, platform::TouchPhase::Began))
        m_beginX = begin->global.x();
    const auto* end = event.getTouch(this, platform::TouchPhase::Ended);
    // Only sideways drift counts: from x 100, an end at 127 is a tap and one at 128 is not. Up and
    // down movement is not measured.
    if (!end || end->cancelled || m_lock || std::abs(end->global.x() - m_beginX) >= MaxTapDrift)
        return;
    // The event goes out before the state changes, so a listener that reads bselect during it
    // still sees the old value.
    bubble(toolkit::MyEventTypes::SELECTED_CHANGED, {{"id", m_id}});
    setBselect(afterTap());
}

CItemone::CItemone(QString id, const QString& title)
    : PickerItem(std::move(id), title, model::CFMacro::TEXTFORMAT_28(), model::CMacro::DEFAULT_SCALE9_LIST) {
    CPosUtil::setPos_def(m_frame, 42, 0, 1045, 90);
    CPosUtil::setPos_def(m_highlight, 42, 0, 1045, 90);
    CPosUtil::setPos(m_label, 38, 7, 564, 37);
}

CItemtwo::CItemtwo(QString id, const QString& label)
    : PickerItem(std::move(id), label, model::CFMacro::TEXTFORMAT_23(), model::CMacro::DEFAULT_SCALE91_BAR) {
    CPosUtil::setPos(m_frame, 0, 0, 108, 54);
    CPosUtil::setPos(m_highlight, 0, 0, 108, 54);
    CPosUtil::setPos(m_label, 14, 11, 80, 32);
}

} // namespace coursepages
