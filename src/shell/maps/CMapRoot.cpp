/*
 * Registers the screens for sign-in, course pages, downloads and the personal centre, and says
 * where their events lead. A route names a screen or a handler; some handlers first copy event
 * fields into the target or give it a back record. That record is an event name, so the target's
 * row needs a route of the same name: "duzedokecheng" opens "onevideo" with "ybkc", and leaving
 * raises "ybkc", which the course page's row sends to CMain::onYBKC. Before renaming a route,
 * check the records that other rows pass.
 */
#include "shell/maps/CMapRoot.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"

// Sign-in and registration
#include "signin/account/SSACCount.h"
#include "signin/login/SSLogin_big.h"
#include "signin/login/SSLoginwithmsg.h"
#include "signin/profile/SSDengLu.h"
#include "signin/registration/SSReSetPassword.h"
#include "signin/registration/SSSetPaossword.h"
#include "signin/registration/SSSetPassowrdFG.h"
#include "signin/registration/SSVerificationCode.h"
#include "signin/start/SSADRegister.h"

// Course home and news
#include "coursehome/kchome/SSKCHome.h"
#include "coursehome/kcsound/SSKCSound.h"
#include "coursehome/news/SSNews.h"

// Course pages
#include "coursepages/pages/SSBuySoundOne.h"
#include "coursepages/pages/SSBuyVideoOne.h"
#include "coursepages/pages/SSKCSoundOne.h"
#include "coursepages/pages/SSKCVideoOne.h"

// Downloads and favourites
#include "media/lists/SSKCFavorite.h"
#include "media/lists/SSMyDownLoadDetail.h"

// Personal centre
#include "personal/achieve/SSAchievement_big.h"
#include "personal/centre/SSPersonal.h"
#include "personal/centre/SSPersonal_defbig.h"
#include "personal/feedback/SSFeedBack_big.h"
#include "personal/profile/SSModifyNiChen.h"
#include "personal/profile/SSPersonBabyEdit_big.h"
#include "personal/profile/SSPersonalInfo_big.h"
#include "personal/settings/SSSettings_big.h"

namespace shell {

namespace {

// The step that sets a password takes the number and the code that the step before it checked.
void handOnCode(signin::SetPasswordStep& step, platform::Event& event) {
    // Runs inside prepare, before the screen is shown, so the step has both values when it
    // appears. The base class parameter lets one function serve SSSetPaossword and
    // SSSetPassowrdFG.
    step.phone = event.field("phone").toString();
    step.smscode = event.field("smscode").toString();
}

} // namespace

// Both "forgetps" and "modifyphone" go on through this handler, so they share the one "psreset"
// screen. Its fields are written afresh on each call, and nothing from the earlier use of phone or
// code remains.
CMapBase::Handler CMapRoot::newPassword() {
    return prepare<signin::SSSetPassowrdFG>("psreset", [](auto& step, auto& event) {
        handOnCode(step, event);
        step.btnname = "完成";
    });
}

// clang-format off
void CMapRoot::mapSignIn() {
    using namespace signin;

    row<SSDengLu>("denglu", {
        {"next", "duzedokecheng"},
    });
    row<SSVerificationCode>("register", {
        {"back", toBackId()},
        {"next", prepare<SSSetPaossword>("password", handOnCode)},
    });
    row<SSSetPaossword>("password", {
        {"back", "register"},
        {"next", "duzedokecheng"},
    });
    // The same class as "register" and "modifyphone", but an instance of its own. Since row
    // returns the screen it made, the title can be set here, once, without touching the other two.
    row<SSVerificationCode>("forgetps", {
        {"back", "login"},
        {"next", newPassword()},
    })->txttile = "忘记密码";
    row<SSSetPassowrdFG>("psreset", {
        {"back", "forgetps"},
        {"next", "login"},
    });
    row<SSReSetPassword>("modifypassword", {
        {"back", "personalinfo"},
        {"next", "personalinfo"},
    });
    row<SSLogin_big>("login", {
        {"back", toBackId()},
        {"register", "register"},
        {"forget", "forgetps"},
        {"homeland", "homeland"},
        {"msglogin", "loginwithmsg"},
        {"personal", "personal"},
    });
    row<SSLoginwithmsg>("loginwithmsg", {
        {"back", "login"},
        {"next", "homeland"},
    });
    row<SSADRegister>("adregister", {
        {"complete", "duzedokecheng"},
        {"loginregister", "login"},
    });
}

void CMapRoot::mapCourseHome() {
    row<coursehome::SSNews>("hotcat", {
        {"back", "homeland"},
        {"xinyu", "xinyuview"},
        {"webview", root(&CMain::onview)},
        {"sbkcindex", root(&CMain::onSBKC)},
        {"fnkcindex", root(&CMain::onFNKC)},
        {"brkcindex", root(&CMain::onBRKC)},
        {"videoplay", root(&CMain::onvideoplay)},
    });
    row<coursehome::SSKCHome>("duzedokecheng", {
        {"onevideo", course("onevideo", "ybkc")},
        {"onesound", course("onesound", "ybkc")},
        {"scroeindex", pointsTab()},
        {"homeland", "homeland"},
        {"fnkc", root(&CMain::onFNKC)},
        {"sbkc", root(&CMain::onSBKC)},
        {"brkc", root(&CMain::onBRKC)},
        {"myfav", "myfavorite"},
        {"webview", root(&CMain::onkcview)},
        {"videoplay", root(&CMain::onvideoplay)},
        {"register", "register"},
        {"denglu", "login"},
    });
}

void CMapRoot::mapCoursePages() {
    using Routes = std::vector<platform::Route>;
    // Appends the routes that the four course pages share to a row's own. The list is taken by
    // value, so a row can pass a temporary and get the extended list back. "fnkc", "ybkc" and
    // "brkc" also answer the back records of the course lists, so they must stay even if no button
    // raises them.
    const auto coursePage = [](Routes routes) {
        routes.insert(routes.end(), {
            {"register", "register"},
            {"fnkc", root(&CMain::onFNKC)},
            {"ybkc", root(&CMain::onYBKC)},
            {"brkc", root(&CMain::onBRKC)},
        });
        return routes;
    };
    // The rows of the two purchase pages differ only in id, class and downloads handler.
    // "sbkcindex" and "buycourse" answer the records that CMapWeb passes with purchase; an empty
    // record there means "back" and so ends in purchaseBack.
    const auto paidPage = [&](Handler toDownloads) {
        return coursePage({
            {"back", purchaseBack()},
            {"sbkcindex", root(&CMain::onSBKC)},
            {"mydl", std::move(toDownloads)},
            {"buycourse", "buycourse"},
            {"webview", pageWithOwnRecord()},
        });
    };
    // The downloads open on tab 0 from here, whereas "onesound" names no tab and so takes it from
    // the event's "index".
    row<coursepages::SSKCVideoOne>("onevideo", coursePage({
        {"back", root(&CMain::onpreback)},
        {"sbkc", root(&CMain::onSBKC)},
        {"mydl", downloads("onevideo", 0)},
        {"webview", root(&CMain::onfnview)},
    }));
    // The "achieve" route answers the record with which the "achieve" screen opens a sound. No row
    // opens a video with that record, so the video page has no such route.
    row<coursepages::SSKCSoundOne>("onesound", coursePage({
        {"back", root(&CMain::onpreback)},
        {"sbkc", root(&CMain::onSBKC)},
        {"mydl", downloads("onesound")},
        {"webview", root(&CMain::onfnview)},
        {"buycourse", "buycourse"},
        {"achieve", "achieve"},
    }));
    row<coursepages::SSBuyVideoOne>("onevideobuy", paidPage(downloads("onevideobuy", 0)));
    row<coursepages::SSBuySoundOne>("onesoundbuy", paidPage(downloads("onesoundbuy")));
    row<coursehome::SSKCSound>("babyradiokecheng", {
        {"onesound", course("onesound", "brkc")},
        {"ybkc", root(&CMain::onYBKC)},
        {"fnkc", root(&CMain::onFNKC)},
        {"sbkc", root(&CMain::onSBKC)},
        {"webview", root(&CMain::onkcview)},
        {"myfav", "myfavorite"},
    });
}

void CMapRoot::mapDownloads() {
    // "personal" and the four course page routes answer the back records passed to downloads: a
    // sound page passes "onesound", so leaving the list raises "onesound" and shows that page
    // again. A new caller of downloads needs its record added here.
    row<media::SSMyDownLoadDetail>("mydownloaddetail", {
        {"ybkc", "duzedokecheng"},
        {"back", root(&CMain::onpreactiveback)},
        {"fnkc", "fenlingkecheng"},
        {"sbkc", "subjectkecheng"},
        {"brkc", "babyradiokecheng"},
        {"personal", "personal"},
        {"onesound", "onesound"},
        {"onevideo", "onevideo"},
        {"onevideobuy", "onevideobuy"},
        {"onesoundbuy", "onesoundbuy"},
    });
    row<media::SSKCFavorite>("myfavorite", {
        {"back", "personal"},
        {"register", "register"},
        {"ybkc", "duzedokecheng"},
        {"fnkc", "fenlingkecheng"},
        {"sbkc", "subjectkecheng"},
        {"brkc", "babyradiokecheng"},
    });
}

void CMapRoot::mapPersonal() {
    // Two events lead to the downloads: "download" passes an empty record, so leaving raises
    // "back" and CMain decides, while "mydl" opens tab 0 and returns through "personal".
    row<personal::SSPersonal>("personal", {
        {"fav", "myfavorite"},
        {"buycourse", "buycourse"},
        {"register", "register"},
        {"download", withBackRecord("mydownloaddetail", "")},
        {"personalinfo", "personalinfo"},
        {"babyinfo", onbabyinfo},
        {"sbkc", "subjectkecheng"},
        {"setting", "settings"},
        {"feedback", "feedback"},
        {"webview", root(&CMain::personalonview)},
        {"achieve", "achieve"},
        {"mydl", downloads("personal", 0)},
        {"sign", root(&CMain::onsign)},
        {"enterprise", "enterprise"},
    });
    row<personal::SSPersonal_defbig>("personaldef", {
        {"webview", page("personal")},
        {"back", "personal"},
        {"login", "login"},
        {"feedback", "feedback"},
    });
    // The record "personalinfo" is also a route of the "webview" row in CMapWeb, which brings the
    // user back here from the web page.
    row<personal::SSPersonalInfo_big>("personalinfo", {
        {"back", "personal"},
        {"webview", page("personalinfo")},
        {"bindphone", "modifyphone"},
        {"modifypassword", "modifypassword"},
        {"nichen", "personalnichen"},
    });
    row<signin::SSVerificationCode>("modifyphone", {
        {"back", "personalinfo"},
        {"next", newPassword()},
    })->txttile = "修改手机号";
    row<signin::SSSetPassowrdFG>("modifyphonepsreset", {
        {"back", "forgetps"},
        {"next", "login"},
    });
    row<personal::SSModifyNiChen>("personalnichen", {
        {"back", "personalinfo"},
    });
    row<personal::SSSettings_big>("settings", {
        {"personaldef", "personaldef"},
        {"back", "personal"},
        {"webview", root(&CMain::onsettingview)},
        {"account", "account"},
    });
    row<personal::SSAchievement_big>("achieve", {
        {"onesound", course("onesound", "achieve")},
        {"back", "personal"},
        {"babyedit", "personalbabyedit"},
        {"webview", root(&CMain::onyeview)},
        {"fnkc", "fenlingkecheng"},
    });
    row<personal::SSFeedBack_big>("feedback", {
        {"back", toBackId()},
    });
    row<personal::SSPersonBabyEdit_big>("personalbabyedit", {
        {"back", root(&CMain::onpreactiveback)},
        {"achievement", "achieve"},
    });
    row<signin::SSACCount>("account", {
        {"back", "settings"},
    });
}
// clang-format on

void CMapRoot::doMap() {
    mapSignIn();
    mapCourseHome();
    mapCoursePages();
    mapDownloads();
    mapPersonal();
}

// Decides from the first baby in the list alone: an empty photo shows "personalbabyedit", any
// other value "achieve". With no baby in the list nothing happens, which also keeps front() off an
// empty list.
void CMapRoot::onbabyinfo() {
    const auto& babies = CGlobalData::g_userinfo->ababy;
    if (!babies.empty())
        handle().show(babies.front().photo.isEmpty() ? "personalbabyedit" : "achieve");
}

} // namespace shell
