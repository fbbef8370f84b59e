/*
 * Fills the screen table of the 640-wide design. Each row ties an id to a screen class and a list
 * of routes, and a route pairs a name with a target: a plain screen id, or an action from a helper
 * such as toBackId(), page(), root() or prepare(). Rows name each other by id, so a route may
 * point to a row that is added later.
 */
#include "support/SmallStageTest.h"

#include "legacy/achieve/SSAchievement.h"
#include "legacy/community/SSYEHT.h"
#include "legacy/webview/SSWebView.h"
#include "personal/centre/SSPersonal_def.h"
#include "personal/feedback/SSFeedBack.h"
#include "personal/phone/SSBindPhone.h"
#include "personal/phone/SSPersonalps.h"
#include "personal/profile/SSPersonBabyEdit.h"
#include "personal/profile/SSPersonalInfo.h"
#include "personal/settings/SSSettings.h"
#include "signin/registration/SSReSetPassword.h"
#include "signin/small/SSForgetPS.h"
#include "signin/small/SSLogin.h"
#include "signin/small/SSPSReset.h"
#include "signin/small/SSPassword.h"
#include "signin/small/SSRegister.h"

namespace support {

using shell::CMain;

namespace {

// Copies the phone number from the event into the next screen, so that it need not be entered
// again. The lambda is generic and fits any screen class with a phone member.
constexpr auto takePhone = [](auto& screen, platform::Event& event) {
    screen.phone = event.field("phone").toString();
};

} // namespace

void SmallTable::doMap() {
    mapSignIn();
    mapPersonal();
    mapPages();
}

// clang-format off
void SmallTable::mapSignIn() {
    using namespace signin;

    row<SSLogin>("login", {
        {"back", toBackId()},
        {"register", "register"},
        {"forget", "forgetps"},
        {"homeland", "homeland"},
        {"personal", "personal"},
    });
    row<SSRegister>("register", {{"back", toBackId()}, {"next", prepare<SSPassword>("password", takePhone)}});
    row<SSPassword>("password", {{"back", "register"}, {"next", "duzedokecheng"}});
    row<SSForgetPS>("forgetps", {{"back", "login"}, {"next", prepare<SSPSReset>("psreset", takePhone)}});
    row<SSPSReset>("psreset", {{"back", "forgetps"}, {"next", "login"}});
    // Shares its routes with psreset, but no route in this table hands it a phone number.
    row<SSReSetPassword>("modifypassword", {{"back", "forgetps"}, {"next", "login"}});
}

void SmallTable::mapPersonal() {
    using namespace personal;

    row<SSPersonal_def>("personaldef", {
        {"webview", page("personal")},
        {"back", "personal"},
        {"login", "login"},
        {"feedback", "feedback"},
    });
    row<SSPersonalInfo>("personalinfo", {
        {"back", "personal"},
        {"webview", page("personalinfo")},
        {"bindphone", "personalbindphone"},
        {"nichen", "personalnichen"},
    });
    // Binding a phone is a chain: personalinfo leads here, next carries the number to
    // personalpassword, and next from there returns to personalinfo.
    row<SSBindPhone>("personalbindphone", {
        {"back", "personalinfo"},
        {"next", prepare<SSPersonalps>("personalpassword", takePhone)},
    });
    row<SSPersonalps>("personalpassword", {{"back", "personalbindphone"}, {"next", "personalinfo"}});
    row<SSSettings>("settings", {
        {"personaldef", "personaldef"},
        {"back", "personal"},
        {"webview", root(&CMain::onsettingview)},
        {"account", "account"},
    });
    // The second argument of course() is this row's own id, so a change of the id has to be made
    // in both places.
    row<legacy::SSAchievement>("achieve", {
        {"onesound", course("onesound", "achieve")},
        {"back", "personal"},
        {"babyedit", "personalbabyedit"},
        {"webview", root(&CMain::onyeview)},
        {"fnkc", "fenlingkecheng"},
    });
    row<SSFeedBack>("feedback", {{"back", toBackId()}});
    // Back is left to a member of CMain instead of a fixed id. The achievement route and the
    // babyedit route of achieve lead to each other.
    row<SSPersonBabyEdit>("personalbabyedit", {
        {"back", root(&CMain::onpreactiveback)},
        {"achievement", "achieve"},
    });
}

void SmallTable::mapPages() {
    // Route names need not match ids: ybkc and duzedokecheng share one target, setting leads to
    // settings, and babyinfo to personalbabyedit.
    row<legacy::SSWebView>(OlderWebScreen, {
        {"back", toBackId()},
        {"duzedokecheng", "duzedokecheng"},
        {"ybkc", "duzedokecheng"},
        {"personal", "personal"},
        {"setting", "settings"},
        {"homeland", "homeland"},
        {"personalinfo", "personalinfo"},
        {"babyinfo", "personalbabyedit"},
    });
    // An article of the community list opens in the older web screen, with the address from the
    // event's url field. This relies on the row above, which registers that screen under the same
    // id.
    const auto openArticle = [](platform::Event& event) {
        handle().show(OlderWebScreen);
        handle().screen<legacy::SSWebView>(OlderWebScreen)->setUrl(event.field("url").toString());
    };
    row<legacy::SSYEHT>(CommunityList, {{"back", toBackId()}, {"webview", openArticle}});
}
// clang-format on

} // namespace support
