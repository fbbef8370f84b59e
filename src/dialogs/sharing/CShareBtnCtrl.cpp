#include "dialogs/sharing/CShareBtnCtrl.h"

#include "platform/core/Property.h"
#include "platform/display/Container.h"
#include "platform/display/Touch.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"

namespace dialogs {

using namespace platform;

const Object* CShareBtnCtrl::targetOf(const Event& event) {
    return objectFromVariant(event.field("target")).get();
}

CShareBtnCtrl::CShareBtnCtrl(std::shared_ptr<toolkit::MyImageEx> icon,
                             std::shared_ptr<toolkit::MyLabelEx> title, bool bscale)
    : m_icon(std::move(icon)), m_title(std::move(title)), m_bscale(bscale) {
    m_icon->setPosition(m_icon->x() + m_icon->width() / 2 + 2, m_icon->y() + m_icon->height() / 2);
    m_icon->centerPivot();

    const auto wire = [this](auto& control) {
        control.setTouchable(true);
        control.setHitAreaExtra(20);
        control.addEventListener(TouchEvent::Type, this, &CShareBtnCtrl::onTouch);
    };
    wire(*m_icon);
    wire(*m_title);
}

void CShareBtnCtrl::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(m_icon.get());
    if (!touch)
        touch = event.getTouch(m_title.get());
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began && m_bscale) {
        m_icon->setScale(0.9);
    } else if (touch->phase == TouchPhase::Ended) {
        m_icon->setScale(1);
        if (Container* parent = m_icon->parent(); parent && !touch->cancelled)
            parent->dispatchEventWith(Select, false, QVariantMap{{"target", objectToVariant(m_icon)}});
    }
}

void CShareBtnCtrl::dispose() {
    if (!m_icon)
        return;
    std::exchange(m_icon, nullptr)->removeEventListenersOf(this);
    std::exchange(m_title, nullptr)->removeEventListenersOf(this);
}

} // namespace dialogs
