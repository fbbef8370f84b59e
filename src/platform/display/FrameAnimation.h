#pragma once

// An image that runs through a list of textures. It plays from the start, but only moves while it is on an
// animation clock. It raises Event::Complete after the last frame of every round.

#include "platform/clock/AnimationClock.h"
#include "platform/display/Image.h"

namespace platform {

class FrameAnimation : public Image, public Animatable {
public:
    explicit FrameAnimation(std::vector<TexturePtr> frames, double framesPerSecond = 12);

    void play() { m_playing = true; }
    void pause() { m_playing = false; }

    // Pauses and returns to the first frame.
    void stop();
    bool isPlaying() const { return m_playing; }

    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }

    // Frames are numbered from 0.
    int numFrames() const { return static_cast<int>(m_frames.size()); }
    int currentFrame() const { return m_current; }
    void setCurrentFrame(int frame);

    void advanceTime(double seconds) override;

    // Also takes the animation off its clock.
    void dispose() override;

private:
    std::vector<TexturePtr> m_frames;
    double m_frameTime;
    double m_elapsed = 0;
    int m_current = 0;
    bool m_playing = true;
    bool m_loop = true;
};

} // namespace platform
