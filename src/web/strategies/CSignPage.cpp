/*
 * Gives the sign-in page the whole stage, system bar included, and opens the red-packet page
 * through the base.
 */
#include "web/strategies/CSignPage.h"

#include "shell/hubs/CQGlobal.h"

namespace web {

CSignPage::CSignPage(CStaticWBCtrl& controller)
    : ResidentOperate(controller, {"back:", "inweb:", "inwebx:", "yeht:", "hotcat:", "jfstore:", "personal:",
                                   "wxhb:", "sbkc:", "mmdt:", "fnkc:", "video:", "outweb:"}) {}

void CSignPage::dolayout() {
    // The negative offset moves the top edge up: a bar of 20 would make the page 20 taller.
    placeFrom(-shell::CQGlobal::SYSTEM_BAR);
}

void CSignPage::answer(const QString& key, const PageCommand& command) {
    if (key == "wxhb:")
        openRedPacket(platform::guard(this, [this](const QString& address) {
            raise("webview", {{"url", address}});
        }));
    else
        ResidentOperate::answer(key, command);
}

} // namespace web
