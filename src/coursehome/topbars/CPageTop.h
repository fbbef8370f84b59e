#pragma once

// The course bar, whose four tabs lead to the course home, the age-group courses, the audio albums and the
// selected courses.

#include "coursehome/topbars/TopTabBar.h"

namespace coursehome {

class CPageTop : public TopTabBar {
public:
    explicit CPageTop(int npos);

    // Makes another tab the current one, for a host that shows several pages under one bar.
    void setpos(int npos);

protected:
    QPointF tabPosition(int index) const override;

private:
    void onClick(platform::Event& event) final;
};

} // namespace coursehome
