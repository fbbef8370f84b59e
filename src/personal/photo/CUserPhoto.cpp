#include "personal/photo/CUserPhoto.h"

#include "dialogs/notices/CInfomation.h"
#include "dialogs/notices/CToast.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/account/CSKRegisterUser.h"
#include "toolkit/controls/MyImageEx.h"

namespace personal {

using shell::CGlobalData;

namespace {

constexpr const char* File = "images/mamapic.png";

} // namespace

CUserPhoto::CUserPhoto(ImagePtr photo) : CPhotoBase(std::move(photo), File) {}

void CUserPhoto::photocomplete() {
    CGlobalData::g_skregisterUser->send(m_backbm, platform::guard(this, &CUserPhoto::showPrompt),
                                        sockets::CSKRegisterUser::UPLOAD_CUSTOMER);
    shell::CQApp::wait =
        dialogs::CInfomation::showWait([](int) { CGlobalData::g_userinfo->user_pic = File; });
}

void CUserPhoto::showPrompt(const QString& prompt) {
    if (m_Photo && !prompt.isEmpty())
        dialogs::CToast::show(m_Photo->parent(), prompt);
}

} // namespace personal
