/*
 * Keeps two pictures in one place and shows one of them according to m_select. A tap flips the
 * state before the event bubbles, so a listener already reads the new value.
 */
#include "legacy/elements/CIconBtn.h"

#include "toolkit/events/MyEventTypes.h"
#include "toolkit/scrolling/Taps.h"

namespace legacy {

CIconBtn::CIconBtn(QString offPicture, QString onPicture, double width, double height)
    : m_offPicture(std::move(offPicture)), m_onPicture(std::move(onPicture)), m_place(0, 0, width, height) {
    create();
    setSelect(false);
}

void CIconBtn::setSelect(bool select) {
    m_select = select;
    m_on->setVisible(select);
    m_off->setVisible(!select);
}

void CIconBtn::create() {
    showPicture(m_off, m_offPicture, m_place);
    showPicture(m_on, m_onPicture, m_place);
    // The margin is divided by the picture's scale, which showPicture() must have set before: at a
    // scale of 0.5 it becomes 40, which is 20 again once scaled.
    for (const ImagePtr& picture : {m_off, m_on})
        picture->setHitAreaExtra(20 / picture->scaleX());
    addEventListener(platform::TouchEvent::Type, this, &CIconBtn::onTouch);
}

void CIconBtn::clean() {
    m_off->clean();
    m_on->clean();
    removeEventListenersOf(this);
}

void CIconBtn::onTouch(platform::TouchEvent& event) {
    if (beditmode)
        return;
    showPress(*this, event);
    if (!toolkit::isTap(event, this))
        return;
    setSelect(!m_select);
    bubble(toolkit::MyEventTypes::SELECTED_CHANGED);
}

} // namespace legacy
