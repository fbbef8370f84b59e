#pragma once

// What the two pages under the course tabs share: their layout and their commands.

#include "web/strategies/ResidentOperate.h"

namespace web {

class CoursePage : public ResidentOperate {
public:
    void dolayout() final;

protected:
    // `topTab` is the page's own tab of the course bar.
    CoursePage(CStaticWBCtrl& controller, int topTab);
    static void showCourseBars(CStaticWBCtrl& ctrl, int topTab);

private:
    const int m_topTab;
};

} // namespace web
