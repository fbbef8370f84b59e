#pragma once

// The community bar, whose three tabs lead to the community page, the heart words and the news square.

#include "coursehome/topbars/TopTabBar.h"

namespace coursehome {

class CLiveTop : public TopTabBar {
public:
    explicit CLiveTop(int npos);

    // Marks the tab at once.
    void setNindex(int index) override;

protected:
    void onClick(platform::Event& event) override;
    QPointF tabPosition(int index) const override;
};

} // namespace coursehome
