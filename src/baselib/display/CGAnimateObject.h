#pragma once

// Plays the frame animation that is its skin, on the tick. Frames are counted from 1. Without such a skin, or
// without a frame rate, nothing moves.

#include "baselib/display/CGBase.h"

namespace platform {
class FrameAnimation;
}

namespace baselib {

class CGAnimateObject : public CGBase {
public:
    void startupAnimatedObject(platform::DisplayObjectPtr graphics, const QPointF& position,
                               bool once = false, bool wait = false, bool replace = true);

    // Null when the skin is no frame animation.
    platform::FrameAnimation* mc() const;
    int totalFrames() const;

    // Its own rate if it was given one, else the ticker's, else the stage's, else NaN.
    double frameRate() const;
    void setFrameRate(double rate) { m_frameRate = rate; }

    int currentFrame() const { return m_currentFrame; }
    void setCurrentFrame(int frame);

    // Plays from frame `cur` to frame `end`, then raises "animatedover".
    void Play(int cur, int end);

    // After the last frame it hides itself, or stays on that frame; with neither it starts again.
    bool playOnce = false;
    bool playwait = false;

protected:
    void contentChanged() override;
    void onTick(CTickEvent& tick) override;

private:
    bool showNextFrame();
    void finish();

    double m_frameRate = NaN;
    double m_frameTimer = 0;
    int m_currentFrame = 1;
    std::optional<int> m_endFrame;
};

} // namespace baselib
