/*
 * Listens for touches on two images and turns a finished touch into a flip of the state. setSelect
 * keeps exactly one of them visible, and onTouch adds the pressed look and the event. After clean
 * the images are gone, and setSelect changes only the stored state.
 */
#include "dialogs/editing/CImageBtn.h"

#include "baselib/display/Tools.h"
#include "platform/display/Touch.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/screens/CMControl7.h"

namespace dialogs {

using namespace platform;

CImageBtn::CImageBtn(std::shared_ptr<toolkit::MyImageEx> upimg, std::shared_ptr<toolkit::MyImageEx> downimg)
    : m_offImage(std::move(upimg)), m_onImage(std::move(downimg)) {
    create();
    setSelect(false);
}

void CImageBtn::create() {
    // Only the first image is tested, here and below, so the two must be given together or both be
    // null.
    if (!m_offImage)
        return;
    for (const auto& image : {m_offImage, m_onImage}) {
        image->setTouchable(true);
        image->setHitAreaExtra(20);
        image->addEventListener(TouchEvent::Type, this, &CImageBtn::onTouch);
    }
}

void CImageBtn::setSelect(bool on) {
    m_select = on;
    if (!m_offImage)
        return;
    m_offImage->setVisible(!on);
    m_onImage->setVisible(on);
}

void CImageBtn::onTouch(TouchEvent& event) {
    // While the surrounding screen is being dragged, touches are ignored, so scrolling over the
    // switch does not flip it.
    const auto* screen = baselib::Tools::getParentByPrototype<toolkit::CMControl7>(this);
    if (!eanble || (screen && screen->mDraging()))
        return;
    // The touch may be on either image, depending on which one is showing.
    const Touch* touch = event.getTouch(m_offImage.get());
    if (!touch)
        touch = event.getTouch(m_onImage.get());
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        showPressed(true);
    } else if (touch->phase == TouchPhase::Ended) {
        // Comes before the cancelled check, so a cancelled touch also restores the normal size,
        // but flips nothing.
        showPressed(false);
        if (touch->cancelled)
            return;
        // setSelect sends no event, so a change made from code stays silent.
        setSelect(!m_select);
        bubble(toolkit::MyEventTypes::SELECTED_CHANGED);
    }
}

void CImageBtn::showPressed(bool pressed) {
    setPivotX(pressed ? -5 : 0);
    setPivotY(pressed ? -5 : 0);
    setScale(pressed ? 0.9 : 1);
}

void CImageBtn::clean() {
    if (!m_offImage)
        return;
    std::exchange(m_offImage, nullptr)->removeEventListenersOf(this);
    std::exchange(m_onImage, nullptr)->removeEventListenersOf(this);
}

void CImageBtn::dispose() {
    clean();
    Container::dispose();
}

} // namespace dialogs
