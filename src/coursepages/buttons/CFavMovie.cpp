/*
 * Plays a frame animation once and then hands control back through a stored callback. The frames
 * are built at the first play that finds them loaded, and are kept for later ones. While it plays,
 * the frame clock drives it, and its Complete event leads to clean-up and the callback.
 */
#include "coursepages/buttons/CFavMovie.h"

#include "platform/clock/Clock.h"
#include "platform/display/FrameAnimation.h"
#include "platform/kit/AssetStore.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursepages {

using platform::Event;

namespace {

constexpr double FramesPerSecond = 60;

} // namespace

CFavMovie::CFavMovie() {
    setVisible(false);
    setTouchable(false);
}

void CFavMovie::play(std::function<void()> onEnd) {
    // Visibility doubles as the playing flag; the callback of an ignored call is dropped.
    if (visible())
        return;
    m_onEnd = std::move(onEnd);
    if (!m_frames && !buildFrames()) {
        platform::callOnce(m_onEnd);
        return;
    }
    m_frames->stop();
    m_frames->play();
    setVisible(true);
    platform::Clock::frames().addEventListener(Event::EnterFrame, this, &CFavMovie::onFrame);
}

// Called from outside during a play, this ends it without running the callback.
void CFavMovie::clean() {
    platform::Clock::frames().removeEventListenersOf(this);
    setVisible(false);
}

// The frames come with the second asset batch.
bool CFavMovie::buildFrames() {
    // m_frames stays null on failure, so the next play() tries again.
    if (!shell::CExchageInfo::instance().bAssertFinished)
        return false;
    auto textures = shell::CQApp::THEME->getTextures("fav0");
    if (textures.empty())
        return false;
    m_frames = add<platform::FrameAnimation>(std::move(textures), FramesPerSecond);
    m_frames->setLoop(false);
    m_frames->addEventListener(Event::Complete, this, &CFavMovie::onLastFrame);
    toolkit::CPosUtil::setPos(m_frames, -22, -6, 96, 72);
    return true;
}

void CFavMovie::onFrame(Event& frame) {
    // The elapsed time is divided by 1000 for the animation: 20 becomes 0.02.
    m_frames->advanceTime(frame.data().toDouble() / 1000);
}

void CFavMovie::onLastFrame() {
    // Hiding comes first, so that a play() made from the callback isn't ignored as a repeat.
    clean();
    platform::callOnce(m_onEnd);
}

} // namespace coursepages
