/*
 * Turns elapsed seconds into a frame index and shows that frame through setTexture(); m_elapsed
 * and m_current must change together.
 */
#include "platform/display/FrameAnimation.h"

#include <algorithm>
#include <cmath>

namespace platform {

FrameAnimation::FrameAnimation(std::vector<TexturePtr> frames, double framesPerSecond)
    : m_frames(std::move(frames)), m_frameTime(1 / std::max(framesPerSecond, 0.001)) {
    setCurrentFrame(0);
}

void FrameAnimation::stop() {
    pause();
    setCurrentFrame(0);
}

void FrameAnimation::setCurrentFrame(int frame) {
    if (m_frames.empty())
        return;
    m_current = std::clamp(frame, 0, numFrames() - 1);
    m_elapsed = m_current * m_frameTime;
    setTexture(m_frames[m_current]);
}

void FrameAnimation::advanceTime(double seconds) {
    const double round = numFrames() * m_frameTime;
    if (!m_playing || m_frames.empty() || (!m_loop && m_elapsed >= round))
        return;
    m_elapsed += seconds;
    const bool roundEnded = m_elapsed >= round;
    if (roundEnded)
        m_elapsed = m_loop ? std::fmod(m_elapsed, round) : round;
    m_current = std::min(static_cast<int>(m_elapsed / m_frameTime), numFrames() - 1);
    setTexture(m_frames[m_current]);
    // Comes last, so listeners see the finished state.
    if (roundEnded)
        dispatchEventWith(Event::Complete);
}

void FrameAnimation::dispose() {
    // Keeps the object alive if the clock held the last reference.
    const auto self = sharedFrom(this);
    m_frames.clear();
    Image::dispose();
    if (m_clock)
        m_clock->remove(this);
}

} // namespace platform
