#pragma once

// The choice between boy and girl, run on six images of a layout. A tap raises "select" on the pictures'
// parent.

#include "platform/core/Object.h"

namespace platform {
class TouchEvent;
}

namespace toolkit {
class MyImageEx;
}

namespace signin {

class CSexSelect : public platform::Object {
public:
    using ImagePtr = std::shared_ptr<toolkit::MyImageEx>;

    CSexSelect(ImagePtr boy, ImagePtr girl, ImagePtr boySelected, ImagePtr girlSelected,
               ImagePtr boyUnselected, ImagePtr girlUnselected);

    // True is the girl. Setting it is ignored while `enable` is off.
    bool bselect() const { return m_bselect; }
    void setBselect(bool girl);

    void dispose();

    bool enable = true;

private:
    struct Side {
        ImagePtr picture;
        ImagePtr selected;
        ImagePtr unselected;
    };

    void prepare(const Side& side, bool girl);
    void onTouch(platform::TouchEvent& event, bool girl);

    Side m_boy;
    Side m_girl;
    bool m_bselect = false;
};

} // namespace signin
