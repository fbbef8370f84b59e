#pragma once

// The course tabs above the selected courses and the age-group courses. The file is not named after the
// class, which differs from CTopBar only in case.

#include "coursehome/topbars/CPageTop.h"
#include "web/bars/ResidentTabBar.h"

namespace web {

class CTOPBar : public ResidentTabBar<coursehome::CPageTop, 88> {
public:
    static constexpr const char* Name = "topbar";
    static constexpr int AgeGroupTab = 1;
    static constexpr int SelectedTab = 3;

    CTOPBar() : ResidentTabBar(SelectedTab) { setNindex(SelectedTab); }
};

} // namespace web
