#pragma once

// Opens the native date picker once its panel has slid in, and tells its owner of the pick; the date is then
// in CExchageInfo::dataString. Owners hide the control and show() leaves it so: only the picker is ever seen.

#include "platform/display/Container.h"

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform

namespace signin {

class CPBirthdayCtrl : public platform::Container {
public:
    explicit CPBirthdayCtrl(std::function<void()> callback = nullptr);

    void show(int offset = 0);
    void hide();
    void onselect();

private:
    void onBackdropTouch(platform::TouchEvent& event);
    void openPicker();

    std::function<void()> m_callback;
    std::shared_ptr<platform::Quad> m_backdrop;
    std::shared_ptr<platform::Quad> m_panel;
};

} // namespace signin
