/*
 * Builds a frame animation as soon as its textures can be had, and drives it from a private clock.
 * Joining the stage starts a poll that calls build() until the assets are ready. From then on
 * play() hooks the private clock to the frame event, onFrame() passes the time on, and stop()
 * unhooks it.
 */
#include "toolkit/scrolling/CTopMovie1.h"

#include "platform/clock/Clock.h"
#include "platform/display/FrameAnimation.h"
#include "platform/kit/AssetStore.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/placement/CPosUtil.h"

namespace toolkit {

using platform::Clock;
using platform::Event;

namespace {

constexpr const char* FramePrefix = "qoz4";
constexpr int FramesPerSecond = 24;
constexpr int FrameWidth = 300;
constexpr int AssetPollInterval = 100;

} // namespace

CTopMovie1::CTopMovie1() {
    setTouchable(false);
    addEventListener(Event::AddedToStage, this, &CTopMovie1::onFirstAdded);
}

void CTopMovie1::onFirstAdded() {
    // The object may be added to a parent again and again; the poll must start only once.
    removeEventListener(Event::AddedToStage, this, &CTopMovie1::onFirstAdded);
    // The timer starts before the first attempt, because build() stops it on success. The other
    // way round it would keep running and build a second animation.
    m_assetPoll.repeat(AssetPollInterval, [this] { build(); });
    build();
}

void CTopMovie1::build() {
    if (!shell::CExchageInfo::instance().bAssertFinished || !shell::CQApp::THEME)
        return;
    // Polling ends even if no texture matches the prefix, so there is no later attempt.
    m_assetPoll.stop();
    auto frames = shell::CQApp::THEME->getTextures(FramePrefix);
    if (frames.empty())
        return;
    m_mvgirleye = add<platform::FrameAnimation>(std::move(frames), FramesPerSecond);
    m_mvgirleye->stop();
    CPosUtil::setPos(m_mvgirleye, (shell::CQGlobal::UI_WIDTH - FrameWidth) / 2, -11);
}

void CTopMovie1::play() {
    // The check for a running animation keeps initialize() and clean() paired.
    if (!m_mvgirleye || m_mvgirleye->isPlaying())
        return;
    initialize();
    m_mvgirleye->play();
}

void CTopMovie1::stop() {
    if (!m_mvgirleye || !m_mvgirleye->isPlaying())
        return;
    m_mvgirleye->stop();
    clean();
}

void CTopMovie1::initialize() {
    Clock::frames().addEventListener(Event::EnterFrame, this, &CTopMovie1::onFrame);
    m_ownClock.add(m_mvgirleye);
}

void CTopMovie1::clean() {
    m_ownClock.purge();
    Clock::frames().removeEventListener(Event::EnterFrame, this, &CTopMovie1::onFrame);
}

void CTopMovie1::onFrame(Event& event) {
    // The event carries milliseconds and the clock takes seconds: 40 becomes 0.04.
    m_ownClock.advanceTime(event.data().toDouble() / 1000);
}

void CTopMovie1::dispose() {
    m_assetPoll.stop();
    clean();
    Container::dispose();
}

} // namespace toolkit
