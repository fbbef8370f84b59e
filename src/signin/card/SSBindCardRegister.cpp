#include "signin/card/SSBindCardRegister.h"

#include "baselib/settings/Settings.h"
#include "shell/hubs/CGlobalData.h"
#include "signin/input/ServiceSignIn.h"
#include "socket/account/CSKSMSRegister.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace signin {

LAYOUT_MEMBERS(SSBindCardRegister, PhoneCheckScreen, _weibo, _weixin)

SSBindCardRegister::SSBindCardRegister() : PhoneCheckScreen("bindcardregister", "bindcard") {
    _filterbackid = {"register", "forgetps"};
}

void SSBindCardRegister::initialize() {
    PhoneCheckScreen::initialize();
    addRule({150, 943, 82, 2});
    addRule({409, 943, 82, 2});
}

void SSBindCardRegister::addedToStageHandler() {
    PhoneCheckScreen::addedToStageHandler();
    onTap(_weixin, signInWithWeChat);
    onTap(_weibo, signInWithWeibo);
}

void SSBindCardRegister::submit(const QString& phone, const QString& code, Reply onReply) {
    shell::CGlobalData::g_sksmsregister->send(phone, baselib::Settings::current().defaultPassword,
                                              std::move(onReply), sockets::CSKSMSRegister::type_register,
                                              code);
}

} // namespace signin
