#pragma once

// The activeness gauge: 21 ticks on a half circle, lit from the left, the last lit one being the pointer.

#include "platform/display/Container.h"

#include <array>

namespace toolkit {
class MyImageEx;
}

namespace personal {

class CDrawTimer : public platform::Container {
public:
    CDrawTimer();

    // A value that is not from 0 to 100 lights nothing.
    void setpercent(double value);
    void draw();

private:
    static constexpr int TickCount = 21;

    // From right to left.
    std::array<std::shared_ptr<toolkit::MyImageEx>, TickCount> m_ticks;
};

} // namespace personal
