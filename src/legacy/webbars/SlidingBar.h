#pragma once

// A grey bar of the older web page screen, which slides in at the bottom edge.

#include "legacy/common/Parts.h"

namespace legacy {

class SlidingBar : public platform::Container {
public:
    static constexpr double Height = 74;

    void doShow();

    // The bar vanishes at once.
    virtual void doHide();

protected:
    SlidingBar();

    // The line between the halves of a bar with two buttons.
    void addDivider();

private:
    void slide(double from, double to);
};

} // namespace legacy
