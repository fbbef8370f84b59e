#pragma once

// The slide switch of the account screen. A tap toggles it and raises Exchanged; setting it raises nothing.

#include "platform/display/Container.h"

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform

namespace toolkit {
class MyImageEx;
}

namespace signin {

class CExchangeCtrl : public platform::Container {
public:
    static constexpr const char* Exchanged = "selecexchange";

    CExchangeCtrl();

    // A new value slides into place from the next tick on.
    bool bselect() const { return m_bselect; }
    void setBselect(bool on);

    // Also runs whenever the switch comes on the stage.
    void create();

    // Puts the parts in the off position.
    void draw();

    // Releases the textures and counts as off, without moving anything.
    void clean();

private:
    void slide();
    void onTouch(platform::TouchEvent& event);

    // The track, the grey cover that hides it while off, the knob and the frame.
    std::shared_ptr<toolkit::MyImageEx> m_bk;
    std::shared_ptr<platform::Quad> m_bkquad;
    std::shared_ptr<toolkit::MyImageEx> m_pt;
    std::shared_ptr<toolkit::MyImageEx> m_mask;
    bool m_bselect = false;
};

} // namespace signin
