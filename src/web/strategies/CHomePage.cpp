/*
 * Stretches the page from the top of the stage to the tab bar, and answers "yeht:" with "circle"
 * in place of the shared row's event.
 */
#include "web/strategies/CHomePage.h"

namespace web {

CHomePage::CHomePage(CStaticWBCtrl& controller)
    : ResidentOperate(controller, {"inweb:", "inwebx:", "yeht:", "hotcat:", "jfstore:", "personal:", "sbkc:",
                                   "mmdt:", "fnkc:", "video:", "outweb:"}) {}

void CHomePage::dolayout() {
    placeAboveTabBar(0, CStaticPage::CommunityTab);
}

void CHomePage::answer(const QString& key, const PageCommand& command) {
    if (key == "yeht:")
        raise("circle");
    else
        ResidentOperate::answer(key, command);
}

} // namespace web
