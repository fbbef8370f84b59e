#pragma once

// The sliding on/off switch of the 640-wide settings.

#include "platform/display/Container.h"

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform

namespace toolkit {
class MyImageEx;
}

namespace personal {

class CExchangeCtrl : public platform::Container {
public:
    // Raised, without bubbling, when the user flips the switch.
    static constexpr const char* Exchange = "selecexchange";

    // The layout's image only marks the place.
    explicit CExchangeCtrl(const platform::DisplayObject& marker);

    bool bselect() const { return m_bselect; }
    void setBselect(bool on);

private:
    void onTouch(platform::TouchEvent& event);
    void slide();

    std::shared_ptr<platform::Quad> m_track;
    std::shared_ptr<toolkit::MyImageEx> m_knob;
    bool m_bselect = false;
};

} // namespace personal
