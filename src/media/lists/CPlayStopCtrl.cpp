/*
 * Pauses and resumes the downloads through g_epManager and shows which of the two holds. A tap
 * goes through setSelect, which changes both the look and the scheduler, whereas create only
 * copies the scheduler's state into the look. Showing and hiding is a slide along x.
 */
#include "media/lists/CPlayStopCtrl.h"

#include "media/download/CEPManager.h"
#include "model/constants/CFMacro.h"
#include "platform/clock/Tween.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace media {

using namespace toolkit;
using shell::CGlobalData;
using shell::CQApp;

CPlayStopCtrl::CPlayStopCtrl()
    : m_background(add<MyImageEx>()), m_icon(add<MyImageEx>()),
      m_label(add<MyLabelEx>(0, 0, "", model::CFMacro::TEXTFORMAT_23())) {
    m_label->setColor(0xFFFFFF);
    CPosUtil::setPos(m_label, 62, 5, 98, 32);
    addEventListener(platform::TouchEvent::Type, this, [this](platform::TouchEvent& event) {
        if (!isTap(event, this))
            return;
        // The scheduler is told before the event bubbles, so a listener finds the new state in
        // select().
        setSelect(!m_running);
        bubble(MyEventTypes::SELECTED_CHANGED);
    });
}

void CPlayStopCtrl::create() {
    m_background->setTexture(CQApp::texture("downicon08"));
    CPosUtil::setPos(m_background, 0, 0, 178, 42);
    showLook(!CGlobalData::g_epManager->isPaused());
}

void CPlayStopCtrl::clean() {
    m_background->clean();
    m_icon->clean();
    m_label->clean();
}

void CPlayStopCtrl::setSelect(bool running) {
    showLook(running);
    if (running)
        CGlobalData::g_epManager->resume();
    else
        CGlobalData::g_epManager->stop();
}

// The caption names what the next tap will do, not the present state: while downloads run it
// offers to pause them all.
void CPlayStopCtrl::showLook(bool running) {
    m_running = running;
    m_icon->setTexture(CQApp::texture(running ? "downicon08a" : "downicon08b"));
    CPosUtil::setPos(m_icon, 22, 5, 33, 33);
    m_label->setText(running ? "全部暂停" : "开始下载");
}

void CPlayStopCtrl::setVisible(bool shown) {
    constexpr double HiddenX = -200;
    // SSMyDownLoadDetail calls this on every tick; without the early return each call would start
    // the slide anew.
    if (shown == visible())
        return;
    Container::setVisible(shown);
    // A slide still under way in the other direction would compete for x.
    platform::AnimationClock::shared().removeTweens(this);
    platform::Tween::run(this, 1, {{"x", shown ? 0 : HiddenX}}, shown ? "easeOutBack" : "easeInOutBack");
}

} // namespace media
