/*
 * Runs a notice bar whose loudspeaker blinks on a clock of its own, which the global frame clock
 * feeds only between play() and stop(). Whether the loudspeaker is playing serves as the state of
 * the bar. The title comes from the caller of play(), but a tap acts on the notice in the shared
 * home data.
 */
#include "legacy/home/CInfoKuang.h"

#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "model/home/CHomeData.h"
#include "platform/clock/Clock.h"
#include "platform/display/FrameAnimation.h"
#include "platform/display/Quad.h"
#include "platform/kit/AssetStore.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/navigation/CTypeHandle.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace legacy {

using model::CMacro;
using platform::Clock;
using platform::Event;
using shell::CGlobalData;
using shell::CQApp;
using sockets::CSKCount;
using toolkit::CPosUtil;

namespace {

// Each picture of the loudspeaker stays for half a second.
constexpr int FramesPerSecond = 2;
constexpr int CloseMargin = 20;

} // namespace

CInfoKuang::CInfoKuang()
    : m_backdrop(add<platform::Quad>(1, 1)),
      m_speaker(add<platform::FrameAnimation>(CQApp::THEME->getTextures("lb0"), FramesPerSecond)),
      m_title(add<toolkit::MyLabelEx>(0, 0, "通知信息", model::CFMacro::TEXTFORMAT_24_10())),
      m_close(add<toolkit::MyImageEx>(CQApp::texture(CMacro::BABYUI_ICON_CLOSE))) {
    m_backdrop->setAlpha(0.65);
    m_speaker->stop();
    m_close->setHitAreaExtra(CloseMargin);
    CPosUtil::setPos(m_speaker, 42, 12);
    CPosUtil::setPos(m_title, 93, 10, 420, 30);
    CPosUtil::setPos(m_close, 566, 12, 22, 22);
    addEventListener(platform::TouchEvent::Type, this, &CInfoKuang::onTouch);
}

void CInfoKuang::play(const QString& title) {
    // Also keeps a repeated call from registering the frame listener and the loudspeaker a second
    // time.
    if (m_speaker->isPlaying())
        return;
    initialize();
    m_speaker->play();
    // stop() cleans the title and the close icon, so what the constructor gave them has to be set
    // again for each showing.
    m_title->setText(title);
    m_title->setColor(0xFFFFFF);
    m_close->setTexture(CQApp::texture(CMacro::BABYUI_ICON_CLOSE));
    m_close->setHitAreaExtra(CloseMargin);
    CPosUtil::setPos(m_backdrop, 0, 0, shell::CQGlobal::UI_WIDTH, 50);
    CPosUtil::setPos(m_close, 566, 12, 23, 23);
    setVisible(true);
}

void CInfoKuang::stop() {
    if (!m_speaker->isPlaying())
        return;
    m_speaker->stop();
    clean();
    m_title->clean();
    m_close->clean();
}

void CInfoKuang::initialize() {
    Clock::frames().addEventListener(Event::EnterFrame, this, &CInfoKuang::onFrame);
    m_ownClock.add(m_speaker);
}

void CInfoKuang::clean() {
    m_ownClock.purge();
    Clock::frames().removeEventListener(Event::EnterFrame, this, &CInfoKuang::onFrame);
}

void CInfoKuang::dispose() {
    // The frame clock outlives the bar, so the listener must be gone before the bar is.
    clean();
    Container::dispose();
}

void CInfoKuang::onFrame(Event& event) {
    // The frame event carries milliseconds and the animation clock counts in seconds: 50 becomes
    // 0.05.
    m_ownClock.advanceTime(event.data().toDouble() / 1000);
}

void CInfoKuang::onTouch(platform::TouchEvent& event) {
    // Taps on the rest of the bar are ignored.
    const bool opened = toolkit::isTap(event, m_title.get());
    if (!opened && !toolkit::isTap(event, m_close.get()))
        return;

    // A notice without a title has been dealt with.
    model::CCIdata& notice = CGlobalData::g_homedata->info;
    notice.title.clear();
    if (opened) {
        CQApp::webviewback = "ybkc";
        shell::CTypeHandle::doType(*this, CSKCount::TYPE_CLOUMNINFOKUANG, notice);
    }
    bubble("close");
    // Counted for both taps. The type and id are still there, as only the title was cleared.
    CGlobalData::g_skcount->send(CSKCount::TYPE_CLOUMNIF, notice.type_id, notice.id);
}

} // namespace legacy
