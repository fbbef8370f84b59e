/*
 * Lets the page fill the stage from its top edge and answers the listed commands through the
 * shared rows, without overrides.
 */
#include "web/strategies/CBuyCoursePage.h"

namespace web {

CBuyCoursePage::CBuyCoursePage(CStaticWBCtrl& controller)
    : ResidentOperate(controller,
                      {"inweb:", "back:", "inwebx:", "yeht:", "hotcat:", "jfstore:", "personal:", "sbkc:",
                       "mmdt:", "fnkc:", "buy_video:", "buy_listen:", "video:", "outweb:"}) {}

void CBuyCoursePage::dolayout() {
    placeFrom(0);
}

} // namespace web
