/*
 * Turns a tap on a tab into a bubbling event that names the destination, and places the marked tab
 * three units higher than the others.
 */
#include "coursehome/topbars/CLiveTop.h"

#include <array>

namespace coursehome {

CLiveTop::CLiveTop(int npos) : TopTabBar(npos, {"", "", ""}, {"圈子", "心语", "广场"}) {}

void CLiveTop::setNindex(int index) {
    m_nindex = index;
    markSelection();
}

void CLiveTop::onClick(platform::Event& event) {
    static constexpr std::array Destinations{"back", "xinyu", "hotcat"};
    if (const int tab = tabOf(event); tab >= 0 && tab < std::ssize(Destinations))
        bubble(Destinations[tab]);
}

QPointF CLiveTop::tabPosition(int index) const {
    // Tabs 0, 1 and 2 start at 133, 250 and 367.
    return {133.0 + 117 * index, index == m_nindex ? -3.0 : 0.0};
}

} // namespace coursehome
