#include "personal/photo/CBabyPhoto.h"

#include "dialogs/notices/CInfomation.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/account/CSKRegisterUser.h"

namespace personal {

using shell::CGlobalData;

namespace {

constexpr const char* File = "images/babypic.png";

} // namespace

CBabyPhoto::CBabyPhoto(ImagePtr photo) : CPhotoBase(std::move(photo), File) {}

void CBabyPhoto::photocomplete() {
    CGlobalData::g_skregisterUser->send(m_backbm, {}, sockets::CSKRegisterUser::UPLOAD_BABY);
    shell::CQApp::wait = dialogs::CInfomation::showWait([](int) {
        if (auto& babies = CGlobalData::g_userinfo->ababy; !babies.empty())
            babies.front().photo = File;
    });
}

} // namespace personal
