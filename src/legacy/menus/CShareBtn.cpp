/*
 * Stacks two pictures in one place over a caption and shows one picture at a time. The constructor
 * hooks the stage events, so the pictures and the text are filled in on each entry to the stage. A
 * touch feeds the press effect and, when it makes a tap, goes out as a selection event.
 */
#include "legacy/menus/CShareBtn.h"

#include "baselib/tween/CTweenUtil.h"
#include "model/constants/CFMacro.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/scrolling/Taps.h"

namespace legacy {

using platform::Event;

namespace {

// The caption is placed from this height: 76 + 13 puts its top at y 89, under the picture's bottom
// edge at -2 + 76 = 74.
constexpr QRectF PicturePlace{25, -2, 76, 76};
constexpr int SettleTime = 1000;

} // namespace

CShareBtn::CShareBtn(QString upPicture, QString downPicture, QString caption)
    : m_upPicture(std::move(upPicture)), m_downPicture(std::move(downPicture)), m_caption(std::move(caption)),
      m_label(
          addLabel(*this, {-15, PicturePlace.height() + 13, 156, 30}, model::CFMacro::TEXTFROMAT_24_1())) {
    setstate(true);
    addEventListener(Event::AddedToStage, this, &CShareBtn::create);
    addEventListener(Event::RemovedFromStage, this, &CShareBtn::clean);
    addEventListener(platform::TouchEvent::Type, this, &CShareBtn::onTouch);
}

void CShareBtn::setstate(bool up) {
    m_up->setVisible(up);
    m_down->setVisible(!up);
}

void CShareBtn::create() {
    showPicture(m_up, m_upPicture, PicturePlace);
    showPicture(m_down, m_downPicture, PicturePlace);
    m_label->setText(m_caption);
    m_label->setHitAreaExtra(20);
    baselib::CTweenUtil::to(m_up.get(), SettleTime, {{"y", 0}}, {.ease = baselib::CElastic::easeOut});
}

void CShareBtn::clean() {
    m_up->clean();
    m_down->clean();
    m_label->clean();
}

void CShareBtn::onTouch(platform::TouchEvent& event) {
    if (m_enable)
        showPress(*this, event);
    if (toolkit::isTap(event, this))
        bubble(toolkit::MyEventTypes::SELECTED_CHANGED);
}

} // namespace legacy
