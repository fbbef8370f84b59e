#pragma once

// One tab of the bottom bar: a normal and a selected icon, and a caption.

#include "model/home/CBarData.h"
#include "platform/display/Container.h"

namespace platform {
class TouchEvent;
}

namespace toolkit {
class MyLabelEx;
}

namespace media {
class CLDImage;
}

namespace shell {

class CBarPTButton : public platform::Container {
public:
    // Bubbles when a touch on the normal icon or the caption ends.
    static constexpr const char* SelectedChanged = "saux_selectedChanged";

    // The first entry fixes the sizes and places; later ones only change the caption and the pictures.
    explicit CBarPTButton(const model::CBarbtndata& entry);
    void update(const model::CBarbtndata& entry);

    // Selected or not.
    bool state() const { return m_state; }
    void setState(bool selected);

    // A selected tab pulses.
    void create();

    model::CBarbtndata data;

private:
    std::shared_ptr<media::CLDImage> addIcon(const QSizeF& size);
    void show(const model::CBarbtndata& entry);
    void endPulse();
    void onTouch(platform::TouchEvent& event);

    std::shared_ptr<media::CLDImage> m_upicon;
    std::shared_ptr<media::CLDImage> m_downicon;
    std::shared_ptr<toolkit::MyLabelEx> m_name;
    bool m_state = false;
};

} // namespace shell
