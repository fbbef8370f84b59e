/*
 * Gives the course pages one layout and one command list, with the tab as their difference.
 * showCourseBars is static and takes the tab as an argument, since it has no m_topTab to read;
 * dolayout uses the stored one.
 */
#include "web/strategies/CoursePage.h"

#include "web/bars/CourseTopBar.h"

namespace web {

CoursePage::CoursePage(CStaticWBCtrl& controller, int topTab)
    : ResidentOperate(controller, {"inweb:", "inwebx:", "yeht:", "hotcat:", "jfstore:", "personal:", "sbkc:",
                                   "mmdt:", "fnkc:", "buy_video:", "buy_listen:", "video:", "outweb:"}),
      m_topTab(topTab) {}

void CoursePage::showCourseBars(CStaticWBCtrl& ctrl, int topTab) {
    auto& bar = barOf<CTOPBar>(ctrl);
    bar.setpos(topTab);
    showBars(ctrl, bar, CStaticPage::CourseTab);
}

void CoursePage::dolayout() {
    auto& bar = barOf<CTOPBar>(ctrl);
    bar.setpos(m_topTab);
    placeBetweenBars(bar, CStaticPage::CourseTab);
}

} // namespace web
