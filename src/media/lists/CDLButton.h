#pragma once

// One text tab of CDLNavigator. A tap raises "saux_selectedChanged", which bubbles.

#include "platform/display/Container.h"

namespace toolkit {
class MyLabelEx;
}

namespace media {

class CDLButton : public platform::Container {
public:
    explicit CDLButton(const QString& text);

    bool state() const { return m_selected; }
    void setState(bool selected);

private:
    std::shared_ptr<toolkit::MyLabelEx> m_label;
    bool m_selected = false;
};

} // namespace media
