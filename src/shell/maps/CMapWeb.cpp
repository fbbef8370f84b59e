#include "shell/maps/CMapWeb.h"

namespace shell {

// clang-format off
void CMapWeb::doMap() {
}
// clang-format on

void CMapWeb::onshop() {
    handle().openPage(CMapHandle::signedPage("html/#/infolist?uid="), {});
}

void CMapWeb::onshopcart() {
    handle().openPage(CMapHandle::signedPage("cart.php?flag=list&uid="), {});
}

void CMapWeb::onsetting() {
    handle().show("settings");
}

} // namespace shell
