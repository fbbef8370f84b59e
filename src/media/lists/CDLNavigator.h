#pragma once

// The strip that chooses between a screen's video list and its audio list. Every tap on a tab bubbles up as
// "saux_selectedChanged", even one that edit mode keeps from changing the tab.

#include "toolkit/views/UScreen.h"

#include <array>

namespace platform {
class Quad;
}

namespace media {

class CDLButton;

class CDLNavigator : public toolkit::UScreen {
public:
    static constexpr int VideoTab = 0;
    static constexpr int AudioTab = 1;

    // In base units.
    static constexpr int Height = 65;

    CDLNavigator();

    int nindex() const { return m_index; }

    // Raises no event.
    void setNindex(int index);

    bool editmode = false;

private:
    std::array<std::shared_ptr<CDLButton>, 2> m_tabs;
    std::shared_ptr<platform::Quad> m_underline;
    int m_index = VideoTab;
};

} // namespace media
