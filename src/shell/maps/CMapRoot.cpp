#include "shell/maps/CMapRoot.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"

// Sign-in and registration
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

namespace shell {

// clang-format off
void CMapRoot::mapSignIn() {
    row<signin::SSADRegister>("adregister", {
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
    row<coursehome::SSKCSound>("babyradiokecheng", {
        {"onesound", course("onesound", "brkc")},
        {"ybkc", root(&CMain::onYBKC)},
        {"fnkc", root(&CMain::onFNKC)},
        {"sbkc", root(&CMain::onSBKC)},
        {"webview", root(&CMain::onkcview)},
        {"myfav", "myfavorite"},
    });
}

void CMapRoot::mapCoursePages() {
    using Routes = std::vector<platform::Route>;
    const auto coursePage = [](Routes routes) {
        routes.insert(routes.end(), {
            {"register", "register"},
            {"fnkc", root(&CMain::onFNKC)},
            {"ybkc", root(&CMain::onYBKC)},
            {"brkc", root(&CMain::onBRKC)},
        });
        return routes;
    };
    const auto paidPage = [&](Handler toDownloads) {
        return coursePage({
            {"back", purchaseBack()},
            {"sbkcindex", root(&CMain::onSBKC)},
            {"mydl", std::move(toDownloads)},
            {"buycourse", "buycourse"},
            {"webview", pageWithOwnRecord()},
        });
    };
    row<coursepages::SSKCVideoOne>("onevideo", coursePage({
        {"back", root(&CMain::onpreback)},
        {"sbkc", root(&CMain::onSBKC)},
        {"mydl", downloads("onevideo", 0)},
        {"webview", root(&CMain::onfnview)},
    }));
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
}

void CMapRoot::mapDownloads() {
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
}
// clang-format on

void CMapRoot::doMap() {
    mapSignIn();
    mapCourseHome();
    mapCoursePages();
    mapDownloads();
    mapPersonal();
}

void CMapRoot::onbabyinfo() {
    const auto& babies = CGlobalData::g_userinfo->ababy;
    if (!babies.empty())
        handle().show(babies.front().photo.isEmpty() ? "personalbabyedit" : "achieve");
}

} // namespace shell
