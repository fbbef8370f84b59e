/*
 * Shows a tab as a tinted label and turns a finished, uncancelled touch on it into a bubbling
 * event. The tap leaves the state alone: the colour changes only through setState, so the listener
 * decides whether the tab becomes selected.
 */
#include "media/lists/CDLButton.h"

#include "model/constants/CFMacro.h"
#include "platform/display/Touch.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace media {

CDLButton::CDLButton(const QString& text)
    : m_label(add<toolkit::MyLabelEx>(0, 0, text, model::CFMacro::TEXTFORMAT_25())) {
    toolkit::CPosUtil::setPos(m_label, 0, 0, 57, 32);

    // The whole half of the strip is the tab.
    const double scale = toolkit::CPosUtil::mainscale;
    // With 130 and 16 added on opposite sides, the 57 by 32 label answers touches over 317 by 64
    // base units.
    m_label->hitAreaExtraReset(130 * scale, 16 * scale, 130 * scale, 16 * scale);
    m_label->addEventListener(platform::TouchEvent::Type, this, [this](platform::TouchEvent& event) {
        const platform::Touch* touch = event.getTouch(this, platform::TouchPhase::Ended);
        if (touch && !touch->cancelled)
            bubble(toolkit::MyEventTypes::SELECTED_CHANGED);
    });
    setState(false);
}

void CDLButton::setState(bool selected) {
    m_selected = selected;
    m_label->setColor(selected ? 0xFE817F : 0x565656);
}

} // namespace media
