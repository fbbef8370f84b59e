/*
 * Keeps the shared course layout and commands on the selected-courses tab, but swallows "yeht:",
 * so that command raises no event here.
 */
#include "web/strategies/CBestPage.h"

#include "web/bars/CourseTopBar.h"

namespace web {

CBestPage::CBestPage(CStaticWBCtrl& controller) : CoursePage(controller, CTOPBar::SelectedTab) {}

void CBestPage::configlayout(CStaticWBCtrl& ctrl) {
    showCourseBars(ctrl, CTOPBar::SelectedTab);
}

void CBestPage::answer(const QString& key, const PageCommand& command) {
    if (key != "yeht:")
        CoursePage::answer(key, command);
}

} // namespace web
