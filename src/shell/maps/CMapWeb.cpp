/*
 * Registers the screens that show server pages and connects the events of those pages to native
 * screens. The resident pages are instances of one class, told apart by id, while "webview" is a
 * class and row of its own. Handlers that carry data find their target by id, hand it the event's
 * "data" and then show it. Routes here can also answer the back records of other maps, so a route
 * may be needed even if no page raises it.
 */
#include "shell/maps/CMapWeb.h"

#include "heartwords/screens/SSXinYuReedit.h"
#include "personal/enterprise/SSEnterpriseUpload.h"
#include "web/resident/SSStaticWeb.h"
#include "web/screen/SSWebView.h"

namespace shell {

// clang-format off
void CMapWeb::mapResidentPages() {
    row<web::SSStaticWeb>("homeland", {
        {"circlepublish", oncircleupload},
        {"back", shared(&CMapHandle::onpreactiveback)},
        {"hotcat", "hotcat"},
        {"xinyu", "xinyuview"},
        {"jfstore", onshop},
        {"ybkc", "duzedokecheng"},
        {"webview", shared(&CMapHandle::onview)},
        {"sbkcindex", shared(&CMapHandle::onSBKC)},
        {"fnkcindex", shared(&CMapHandle::onFNKC)},
        {"brkcindex", shared(&CMapHandle::onBRKC)},
        {"videoplay", shared(&CMapHandle::onvideoplay)},
    });
    // Both purchases pass "sbkcindex", which is a route in the rows of the purchase pages, so
    // leaving one goes to CMain::onSBKC and not to purchaseBack.
    row<web::SSStaticWeb>("subjectkecheng", {
        {"back", shared(&CMapHandle::onpreactiveback)},
        {"hotcat", "hotcat"},
        {"jfstore", onshop},
        {"ybkc", "duzedokecheng"},
        {"webview", shared(&CMapHandle::onview)},
        {"sbkcindex", shared(&CMapHandle::onSBKC)},
        {"fnkcindex", shared(&CMapHandle::onFNKC)},
        {"brkcindex", shared(&CMapHandle::onBRKC)},
        {"videoplay", shared(&CMapHandle::onvideoplay)},
        {"buyvideoone", purchase("onevideobuy", "sbkcindex")},
        {"buysoundone", purchase("onesoundbuy", "sbkcindex")},
        {"homeland", "homeland"},
        {"fnkc", shared(&CMapHandle::onFNKC)},
        {"sbkc", shared(&CMapHandle::onSBKC)},
        {"brkc", shared(&CMapHandle::onBRKC)},
        {"myfav", "myfavorite"},
    });
    row<web::SSStaticWeb>("fenlingkecheng", {
        {"onevideo", course("onevideo", "fnkc")},
        {"ybkc", "duzedokecheng"},
        {"sbkc", shared(&CMapHandle::onSBKC)},
        {"brkc", shared(&CMapHandle::onBRKC)},
        {"webview", shared(&CMapHandle::onview)},
        {"myfav", "myfavorite"},
    });
    row<web::SSStaticWeb>("buycourse", {
        {"back", "personal"},
        {"webview", shared(&CMapHandle::onview)},
        {"videoplay", shared(&CMapHandle::onvideoplay)},
        {"buyvideoone", purchase("onevideobuy", "buycourse")},
        {"buysoundone", purchase("onesoundbuy", "buycourse")},
    });
    // The empty record makes a purchase page raise "back", which its row gives to purchaseBack;
    // the "buycourse" row passes its own name and is returned to directly.
    row<web::SSStaticWeb>("score", {
        {"circlepublish", oncircleupload},
        {"buyvideoone", purchase("onevideobuy", "")},
        {"buysoundone", purchase("onesoundbuy", "")},
        {"shopcart", onshopcart},
        {"back", "homeland"},
        {"webview", shared(&CMapHandle::onview)},
        {"videoplay", shared(&CMapHandle::onvideoplay)},
    });
}

void CMapWeb::doMap() {
    mapResidentPages();
    // "personal" and "personalinfo" are also the records that CMapRoot passes to page; without
    // these routes, leaving a web page opened from there would raise an event that this row does
    // not take.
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
        {"setting", onsetting},
        {"personal", "personal"},
        {"personalinfo", "personalinfo"},
        {"babyinfo", "personalbabyedit"},
        {"bindcard", "bindcard"},
        {"bindcardregister", "bindcardregister"},
        {"publish", onenterpriseupload},
        {"reeditxingyu", prepare<heartwords::SSXinYuReedit>("reeditxinyu", [](auto& editor, auto& event) {
            // The event is spelt "reeditxingyu" but the screen id "reeditxinyu", and the id must
            // match the row in CMapXingyu. The editor has its id before it is shown.
            editor.setid(event.field("data").toString());
        })},
        {"cartmore", prepare<web::SSStaticWeb>("score", [](auto& points, platform::Event& event) {
            // The data goes to the resident "score" page, not to the web page that raised the
            // event, and arrives before that page is shown.
            points.informwebdeal("cartmore", event.field("data").toString());
        })},
    });
}
// clang-format on

void CMapWeb::onshop() {
    handle().openPage(CMapHandle::signedPage("html/#/infolist?uid="), {});
}

void CMapWeb::onshopcart() {
    handle().openPage(CMapHandle::signedPage("cart.php?flag=list&uid="), {});
}

void CMapWeb::oncircleupload(platform::Event& event) {
    openUpload("circleupload", event);
}

void CMapWeb::onenterpriseupload(platform::Event& event) {
    openUpload("enterpriseupload", event);
}

// The two ids are separate instances of one class, so the id decides which form is filled. The
// form gets its data before it is shown; if none is found, neither step runs.
void CMapWeb::openUpload(const QString& id, const platform::Event& event) {
    if (auto* form = handle().screen<personal::SSEnterpriseUpload>(id)) {
        form->setData(event.field("data").toString());
        handle().show(id);
    }
}

void CMapWeb::onsetting() {
    handle().show("settings");
}

} // namespace shell
