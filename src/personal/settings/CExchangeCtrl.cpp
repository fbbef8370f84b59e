/*
 * Builds a switch from a grey track, a picture over it and a knob on top, masked to its own area.
 * A tap flips the state and raises Exchange; setting the state from code only moves the parts.
 */
#include "personal/settings/CExchangeCtrl.h"

#include "baselib/tween/CTweenUtil.h"
#include "platform/display/Mask.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace personal {

using namespace platform;
using baselib::CTweenUtil;
using shell::CQApp;
using toolkit::CPosUtil;
using toolkit::MyImageEx;

CExchangeCtrl::CExchangeCtrl(const DisplayObject& marker) : m_track(add<Quad>(119, 44, 0x777777)) {
    m_track->setPosition(2, 1);
    CPosUtil::setPos_def(add<MyImageEx>(CQApp::texture("centerbtn06a")), 1, 0, 120, 47);
    m_knob = add<MyImageEx>(CQApp::texture("centerbtn05"));
    CPosUtil::setPos_def(m_knob, 0, -2, 53, 53);
    setMask(Mask::rectangle({-2, -2, 122, 57}));
    CPosUtil::setPos(this, marker.x() - 1, marker.y() - 33, 120, 55);
    addEventListener(TouchEvent::Type, this, &CExchangeCtrl::onTouch);
}

void CExchangeCtrl::setBselect(bool on) {
    // The slide runs later and reads the state then, so after several quick changes it heads for
    // the last one.
    if (std::exchange(m_bselect, on) != on)
        CTweenUtil::callLater(this, &CExchangeCtrl::slide);
}

void CExchangeCtrl::onTouch(TouchEvent& event) {
    if (!toolkit::isTap(event, this))
        return;
    setBselect(!m_bselect);
    // The new state is stored first, so a listener can read it from bselect().
    dispatchEventWith(Exchange);
}

// The grey track slides out of sight and uncovers the layout's coloured image.
void CExchangeCtrl::slide() {
    // The mask ends at x = 120, so a track moved to 121 is wholly hidden.
    CTweenUtil::to(m_track.get(), 30, {{"x", m_bselect ? 121 : 2}});
    CTweenUtil::to(m_knob.get(), 100, {{"x", m_bselect ? 69 : 0}});
}

} // namespace personal
