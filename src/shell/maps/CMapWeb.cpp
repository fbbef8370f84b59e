#include "shell/maps/CMapWeb.h"

#include "web/screen/SSWebView.h"

namespace shell {

// clang-format off
void CMapWeb::doMap() {
    row<web::SSWebView>("webview", {
        {"back", webBack()},
        {"webview", shared(&CMapHandle::onview)},
        {"buyvideoone", purchase("onevideobuy", "")},
        {"buysoundone", purchase("onesoundbuy", "")},
        {"buycourse", "buycourse"},
        {"score", "score"},
        {"homeland", "homeland"},
        {"ybkc", "duzedokecheng"},
        {"fnkc", "fenlingkecheng"},
        {"sbkcindex", shared(&CMapHandle::onSBKC)},
        {"fnkcindex", shared(&CMapHandle::onFNKC)},
        {"brkcindex", shared(&CMapHandle::onBRKC)},
        {"yeht", "achieve"},
        {"setting", [](platform::Event&) { onsetting(); }},
        {"personal", "personal"},
        {"personalinfo", "personalinfo"},
        {"babyinfo", "personalbabyedit"},
        {"bindcard", "bindcard"},
        {"bindcardregister", "bindcardregister"},
    });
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
