#pragma once

// Makes one of the top tab bars a bar of a resident page.

#include "web/frame/IItem.h"

namespace web {

// `Height` is in base units.
template <class TabBar, int Height>
class ResidentTabBar : public TabBar, public IItem {
public:
    using TabBar::TabBar;

    int viewheight() const override { return stagePixels(Height); }
    void create() override { TabBar::create(); }
    void clean() override { TabBar::clean(); }

    void doshow() override {
        this->setVisible(true);
        this->draw();
    }

    void dohide() override { this->setVisible(false); }
};

} // namespace web
