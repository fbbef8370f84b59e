#pragma once

// The looping animation above a list that is pulled down. It is built once the assets are there; until then
// play() and stop() do nothing. Its own clock runs only while it plays.

#include "platform/clock/AnimationClock.h"
#include "platform/clock/Timer.h"
#include "platform/display/Container.h"

namespace platform {
class FrameAnimation;
}

namespace toolkit {

class CTopMovie1 : public platform::Container {
public:
    CTopMovie1();

    void play();
    void stop();
    void dispose() override;

private:
    void onFirstAdded();
    void build();
    void initialize();
    void clean();
    void onFrame(platform::Event& event);

    platform::AnimationClock m_ownClock;
    platform::Timer m_assetPoll{this};
    std::shared_ptr<platform::FrameAnimation> m_mvgirleye;
};

} // namespace toolkit
