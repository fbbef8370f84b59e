#pragma once

// One row of the payment sheet: an icon, a name and a check mark. A tap on the mark switches it and raises
// "saux_selectedChanged", which bubbles.

#include "platform/display/Container.h"

namespace platform {
class TouchEvent;
}

namespace toolkit {
class MyImageEx;
}

namespace web {

class CSelectLine : public platform::Container {
public:
    CSelectLine(const QString& iconName, const QString& name);

    bool state() const { return m_state; }
    void setState(bool selected);

private:
    void onTouch(platform::TouchEvent& event);

    std::shared_ptr<toolkit::MyImageEx> m_check;
    bool m_state = false;
};

} // namespace web
