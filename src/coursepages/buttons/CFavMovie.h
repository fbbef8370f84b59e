#pragma once

// The short heart animation of the like button. It shows only while it plays.

#include "platform/display/Container.h"

namespace platform {
class FrameAnimation;
}

namespace coursepages {

class CFavMovie : public platform::Container {
public:
    CFavMovie();

    // Plays once, then runs `onEnd`: at once while the frames have not loaded. A call while it plays is
    // ignored.
    void play(std::function<void()> onEnd);
    void clean();

private:
    bool buildFrames();
    void onFrame(platform::Event& frame);
    void onLastFrame();

    std::shared_ptr<platform::FrameAnimation> m_frames;
    std::function<void()> m_onEnd;
};

} // namespace coursepages
