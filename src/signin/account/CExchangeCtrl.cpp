#include "signin/account/CExchangeCtrl.h"

#include "baselib/tween/CTweenUtil.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace signin {

using namespace platform;
using baselib::CTweenUtil;
using shell::CQApp;
using toolkit::CPosUtil;
using toolkit::MyImageEx;

namespace {

constexpr quint32 CoverColor = 0x777777;
constexpr QSizeF Clip{120, 44};

// A part's x in base units, and the time that it takes from one to the other.
struct Travel {
    double off;
    double on;
    int time;
};

constexpr Travel Cover{0, 121, 30};
constexpr Travel Knob{1, 74, 100};

void slidePart(DisplayObject& part, const Travel& travel, bool on) {
    CTweenUtil::removeTween(&part, false);
    CTweenUtil::to(&part, travel.time, {{"x", (on ? travel.on : travel.off) * CPosUtil::mainscale}});
}

} // namespace

CExchangeCtrl::CExchangeCtrl()
    : m_bk(add<MyImageEx>()), m_bkquad(add<Quad>(1, 1, CoverColor)), m_pt(add<MyImageEx>()),
      m_mask(add<MyImageEx>()) {
    m_bk->setTouchable(false);
    m_pt->setTouchable(false);
    addEventListener(Event::AddedToStage, this, &CExchangeCtrl::create);
}

void CExchangeCtrl::setBselect(bool on) {
    if (std::exchange(m_bselect, on) != on)
        CTweenUtil::callLater(this, &CExchangeCtrl::slide);
}

void CExchangeCtrl::slide() {
    slidePart(*m_bkquad, Cover, m_bselect);
    slidePart(*m_pt, Knob, m_bselect);
}

void CExchangeCtrl::create() {
    m_bk->setTexture(CQApp::texture("seticon04"));
    m_pt->setTexture(CQApp::texture("12icon12"));
    m_mask->setTexture(CQApp::texture("12icon14"));
    addEventListener(TouchEvent::Type, this, &CExchangeCtrl::onTouch);
    draw();
}

void CExchangeCtrl::draw() {
    CPosUtil::setPos(m_bk, 5, 2, 111, 39);
    CPosUtil::setPos(m_bkquad, Cover.off, 0, 121, 45);
    CPosUtil::setPos(m_pt, Knob.off, 0, 47, 46);
    CPosUtil::setPos(m_mask, -1, -1, 123, 47);
    setMask(Mask::rectangle({{0, 0}, Clip * CPosUtil::mainscale}));
}

void CExchangeCtrl::clean() {
    for (const auto& image : {m_bk, m_pt, m_mask})
        image->clean();
    removeEventListener(TouchEvent::Type, this, &CExchangeCtrl::onTouch);
    m_bselect = false;
}

void CExchangeCtrl::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::Ended);
    if (!touch || touch->cancelled)
        return;
    setBselect(!m_bselect);
    dispatchEventWith(Exchanged);
}

} // namespace signin
