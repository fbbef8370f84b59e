/*
 * Adds the rows for joining a group and for publishing, each with the handlers that its screen's
 * events run. The prepare handler looks up its target by id only when the event arrives, so
 * "enterprise" may name "enterprisecheck" before that row exists.
 */
#include "shell/maps/CMapEnterprise.h"

#include "personal/enterprise/SSEnterprise.h"
#include "personal/enterprise/SSEnterpriseCheck.h"
#include "personal/enterprise/SSEnterpriseUpload.h"

namespace shell {

// clang-format off
void CMapEnterprise::doMap() {
    row<personal::SSEnterprise>("enterprise", {
        {"back", shared(&CMapHandle::onpreactiveback)},
        {"next", prepare<personal::SSEnterpriseCheck>("enterprisecheck", [](auto& screen, auto& event) {
            screen.strenterprisename = event.field("enterprisename").toString();
        })},
        {"webview", shared(&CMapHandle::onview)},
    });
    row<personal::SSEnterpriseCheck>("enterprisecheck", {
        {"back", "personal"},
        {"complete", "duzedokecheng"},
    });
    row<personal::SSEnterpriseUpload>("enterpriseupload", {
        {"cancel", shared(&CMapHandle::onpreactiveback)},
        {"back", shared(&CMapHandle::onpreactiveback)},
        {"complete", "duzedokecheng"},
    }, false);
    // A second instance of the class used for "enterpriseupload", made with true instead of false,
    // so each id has a form of its own.
    row<personal::SSEnterpriseUpload>("circleupload", {
        {"cancel", shared(&CMapHandle::onpreactiveback)},
        {"back", onCircleuploadback},
    }, true);
}
// clang-format on

void CMapEnterprise::onCircleuploadback() {
    CMain::instance()->refreshCircle();
    handle().onpreactiveback();
}

void CMapEnterprise::onuploadback() {
    CMain::instance()->CircleReset();
    CMain::instance()->onCircleLoad();
    handle().onpreactiveback();
}

} // namespace shell
