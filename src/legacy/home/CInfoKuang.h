#pragma once

// The notification bar of the older home: a blinking loudspeaker, the notice's title and a close icon. A tap
// on the title opens the notice; either tap bubbles "close".

#include "platform/clock/AnimationClock.h"
#include "platform/display/Container.h"

namespace platform {
class FrameAnimation;
class Quad;
class TouchEvent;
} // namespace platform
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace legacy {

class CInfoKuang : public platform::Container {
public:
    CInfoKuang();

    // Each does nothing when the bar is in that state already.
    void play(const QString& title);
    void stop();

    // Start and end the frames that move the animation.
    void initialize();
    void clean();

    void dispose() override;

private:
    void onFrame(platform::Event& event);
    void onTouch(platform::TouchEvent& event);

    platform::AnimationClock m_ownClock;
    const std::shared_ptr<platform::Quad> m_backdrop;
    const std::shared_ptr<platform::FrameAnimation> m_speaker;
    const std::shared_ptr<toolkit::MyLabelEx> m_title;
    const std::shared_ptr<toolkit::MyImageEx> m_close;
};

} // namespace legacy
