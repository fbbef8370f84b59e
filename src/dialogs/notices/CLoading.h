#pragma once

// The spinner. It has a clock of its own, so clearing the shared animations never stops it. Without its
// frames in the asset store it stays empty.

#include "platform/clock/AnimationClock.h"
#include "platform/display/Container.h"

namespace platform {
class FrameAnimation;
}

namespace dialogs {

class CLoading : public platform::Container {
public:
    CLoading();

    // It turns between these two, while it is on the stage.
    void initialize();
    void clean();

    void play();
    void stop();
    void dispose() override;

private:
    void onFrame(platform::Event& event);

    std::shared_ptr<platform::FrameAnimation> _mvloading;
    platform::AnimationClock judge;
};

} // namespace dialogs
