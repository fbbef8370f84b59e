/*
 * Slides a panel in, opens the native date picker when the slide ends, and reports back to its
 * owner. The picker's reply and a tap on the backdrop both end in onselect(), which closes the
 * picker, hides the control and runs the callback.
 */
#include "signin/profile/CPBirthdayCtrl.h"

#include "baselib/tween/CTweenUtil.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/placement/CPosUtil.h"

namespace signin {

using namespace platform;
using shell::CExchageInfo;
using shell::CQGlobal;

namespace {

constexpr double TitleBarHeight = 91;
constexpr double PanelHeight = 720;
constexpr double BackdropAlpha = 0.7;
constexpr int SlideTime = 200;

} // namespace

CPBirthdayCtrl::CPBirthdayCtrl(std::function<void()> callback)
    : m_callback(std::move(callback)),
      m_backdrop(add<Quad>(CQGlobal::UI_WIDTH, CQGlobal::UI_HEIGHT, 0x000000)),
      m_panel(add<Quad>(CQGlobal::UI_WIDTH, PanelHeight, 0xFFFFFF)) {
    m_backdrop->setAlpha(BackdropAlpha);
    m_backdrop->addEventListener(TouchEvent::Type, this, &CPBirthdayCtrl::onBackdropTouch);
    m_panel->setVisible(false);
}

void CPBirthdayCtrl::show(int offset) {
    // An offset of 91 cancels the title bar's height and leaves y at SYSTEM_BAR.
    setPosition(0, TitleBarHeight + CQGlobal::SYSTEM_BAR - offset);
    m_panel->setY(CQGlobal::UI_HEIGHT);
    baselib::CTweenUtil::to(m_panel.get(), SlideTime, {{"y", 0}},
                            {.onComplete = guard(this, &CPBirthdayCtrl::openPicker)});
}

void CPBirthdayCtrl::openPicker() {
    // The control may have left the stage while the panel was sliding; no picker is opened then.
    if (stage())
        CExchageInfo::instance().dataPickfunc(guard(this, &CPBirthdayCtrl::onselect));
}

void CPBirthdayCtrl::hide() {
    setY(Stage::current().stageHeight() * toolkit::CPosUtil::scaley);
    setVisible(false);
    m_panel->setVisible(false);
}

void CPBirthdayCtrl::onselect() {
    // Closing and hiding come first, so the owner's callback runs with the control already put
    // away.
    CExchageInfo::instance().rmdataPickfunc();
    hide();
    if (m_callback)
        m_callback();
}

void CPBirthdayCtrl::onBackdropTouch(TouchEvent& event) {
    // Takes the same path as a pick, callback included.
    if (event.getTouch(m_backdrop.get(), TouchPhase::Ended))
        onselect();
}

} // namespace signin
