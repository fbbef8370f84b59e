#include "shell/maps/CMapRoot.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"

// Sign-in and registration
#include "signin/start/SSADRegister.h"

// Course home and news

// Course pages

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
}

void CMapRoot::mapCoursePages() {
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
