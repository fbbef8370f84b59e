/*
 * Steps a platform frame animation from the component tick. onTick takes the tick's interval off a
 * timer, and frames advance while that timer is below zero. Frames count from 1 here but from 0 in
 * the platform animation, and setCurrentFrame converts between them. A run ends in finish(), which
 * clears the end frame and leaves the tick before it raises the event, so a listener may call Play
 * again at once.
 */
#include "baselib/display/CGAnimateObject.h"

#include "baselib/display/ComponentEvents.h"
#include "platform/display/FrameAnimation.h"

namespace baselib {

void CGAnimateObject::startupAnimatedObject(platform::DisplayObjectPtr graphics, const QPointF& position,
                                            bool once, bool wait, bool replace) {
    playOnce = once;
    playwait = wait;
    setContent(std::move(graphics), replace);
    setPosition(position);
}

platform::FrameAnimation* CGAnimateObject::mc() const {
    return dynamic_cast<platform::FrameAnimation*>(content().get());
}

int CGAnimateObject::totalFrames() const {
    return mc() ? mc()->numFrames() : 0;
}

double CGAnimateObject::frameRate() const {
    if (!std::isnan(m_frameRate))
        return m_frameRate;
    if (!std::isnan(CTick::frameRate))
        return CTick::frameRate;
    return stage() ? platform::Clock::FrameRate : NaN;
}

void CGAnimateObject::setCurrentFrame(int frame) {
    m_currentFrame = frame;
    if (frame >= 1 && frame <= totalFrames())
        mc()->setCurrentFrame(frame - 1);
}

// The end frame is met by equality, so with both play flags off an `end` before `cur` is reached
// by wrapping: of 10 frames, Play(8, 2) shows 8, 9, 10, 1, 2.
void CGAnimateObject::Play(int cur, int end) {
    if (cur <= 0 || end > totalFrames())
        return;
    setEnabledTick(false);
    setCurrentFrame(cur);
    m_endFrame = end;
    m_frameTimer = 0;
    setEnabledTick(true);
}

void CGAnimateObject::contentChanged() {
    if (mc())
        mc()->pause();
}

void CGAnimateObject::onTick(CTickEvent& tick) {
    CGBase::onTick(tick);
    const double frameTime = 1000 / std::abs(frameRate());
    // A rate of 0 makes the frame time infinite and a missing rate makes it NaN; either would
    // spoil the timer for good.
    if (totalFrames() == 0 || !std::isnormal(frameTime))
        return;
    m_frameTimer -= tick.interval;
    // At 25 frames a second a frame lasts 40: a tick of 100 takes the timer from 0 to -100, and
    // three steps bring it to 20.
    while (m_frameTimer < 0 && showNextFrame())
        m_frameTimer += frameTime;
}

// False when the animation has ended instead.
bool CGAnimateObject::showNextFrame() {
    const bool atLastFrame = m_currentFrame >= totalFrames();
    if ((playwait && atLastFrame) || m_currentFrame == m_endFrame) {
        finish();
        return false;
    }
    if (playOnce && atLastFrame) {
        // Frame 0 stands before the first, so the next step shows frame 1.
        m_currentFrame = 0;
        setVisible(false);
        finish();
        return false;
    }
    setCurrentFrame(atLastFrame ? 1 : m_currentFrame + 1);
    return true;
}

void CGAnimateObject::finish() {
    m_endFrame.reset();
    setEnabledTick(false);
    CAnimatedEvent over(this);
    dispatchEvent(over);
}

} // namespace baselib
