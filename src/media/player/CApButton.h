#pragma once

// A button that latches: it bubbles "triggered" when a touch begins, shows its second picture when the touch
// ends, and then ignores touches until its owner turns the state off.

#include "platform/display/Container.h"
#include "platform/display/Texture.h"

namespace platform {
class TouchEvent;
}
namespace toolkit {
class MyImageEx;
}

namespace media {

class CApButton : public platform::Container {
public:
    CApButton(platform::TexturePtr up, platform::TexturePtr down);

    bool state() const { return m_state; }
    void setState(bool selected);

private:
    void onTouch(platform::TouchEvent& event);

    platform::TexturePtr m_up;
    platform::TexturePtr m_down;
    std::shared_ptr<toolkit::MyImageEx> m_picture;
    bool m_state = false;
};

} // namespace media
