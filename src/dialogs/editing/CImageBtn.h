#pragma once

// A switch made of two images of a layout, of which one shows at a time. The images stay where they are, so
// the switch itself need not be in the display tree. It bubbles "saux_selectedChanged" when the user flips
// it.

#include "platform/display/Container.h"

namespace platform {
class TouchEvent;
}

namespace toolkit {
class MyImageEx;
}

namespace dialogs {

class CImageBtn : public platform::Container {
public:
    // The image for off, then the one for on. It starts off.
    CImageBtn(std::shared_ptr<toolkit::MyImageEx> upimg, std::shared_ptr<toolkit::MyImageEx> downimg);

    bool select() const { return m_select; }
    void setSelect(bool on);

    void create();

    // Lets go of both images for good.
    void clean();
    void dispose() override;

    // Whether it takes touches.
    bool eanble = true;

private:
    void onTouch(platform::TouchEvent& event);
    void showPressed(bool pressed);

    std::shared_ptr<toolkit::MyImageEx> m_offImage;
    std::shared_ptr<toolkit::MyImageEx> m_onImage;
    bool m_select = false;
};

} // namespace dialogs
