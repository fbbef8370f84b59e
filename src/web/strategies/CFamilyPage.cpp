/*
 * Shows the course layout on the age-group tab and answers "fnkc:" with "onevideo", using only the
 * first field as the id; a missing field gives an empty id.
 */
#include "web/strategies/CFamilyPage.h"

#include "web/bars/CourseTopBar.h"
#include "web/bridge/PageCommand.h"

namespace web {

CFamilyPage::CFamilyPage(CStaticWBCtrl& controller) : CoursePage(controller, CTOPBar::AgeGroupTab) {}

void CFamilyPage::configlayout(CStaticWBCtrl& ctrl) {
    showCourseBars(ctrl, CTOPBar::AgeGroupTab);
}

void CFamilyPage::answer(const QString& key, const PageCommand& command) {
    if (key == "fnkc:")
        raise("onevideo", {{"id", command.fields("fnkc:").value(0)}});
    else
        CoursePage::answer(key, command);
}

} // namespace web
