/*
 * Sends the typed phone number and code to the server as a login, and turns the reply into either
 * a "next" event or a toast.
 */
#include "signin/login/SSLoginwithmsg.h"

#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/account/CSKSMSLogin.h"

namespace signin {

void SSLoginwithmsg::addedToStageHandler() {
    SmsCodeScreen::addedToStageHandler();
    shell::CExchageInfo::instance().setStatusBarStyle(1);
}

void SSLoginwithmsg::submit(const QString& phone, const QString& code) {
    shell::CGlobalData::g_sksmslogin->send_loginwithmsg(phone, code,
                                                        platform::guard(this, &SSLoginwithmsg::onReply));
}

void SSLoginwithmsg::onReply(bool accepted, const QString& text) {
    // A refusal raises no "next"; its text is only toasted.
    if (accepted)
        conclude(text, [this] { dispatchEventWith("next"); });
    else
        toast(text);
}

} // namespace signin
