#include "socket/account/CSKRegisterBabyWithWX.h"

#include "model/user/CUserInfo.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/Runtime.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/account/AccountForms.h"

namespace sockets {

using shell::CGlobalData;

namespace {

// Milliseconds that the window gets to come back from WeChat.
constexpr int ReturnDelay = 500;

} // namespace

void CSKRegisterBabyWithWX::send(const QString& code) {
    // Whoever hears the wait popup close reads the flag. A send that replaces another keeps the first value.
    if (!m_boundBefore)
        m_boundBefore = CGlobalData::g_userinfo->bindwx;
    CGlobalData::g_userinfo->bindwx = true;

    Query query = profileQuery("edit_userinfo_wechat", Profile::current());
    get(query.add("urlencode", "1").add("code", code).token().deviceId(),
        {.setsUserType = true,
         .releasesWait = true,
         .onSuccess = [this](const Reply& reply) { apply(reply); },
         .rollBack =
             [this] { CGlobalData::g_userinfo->bindwx = std::exchange(m_boundBefore, {}).value_or(false); }});
}

void CSKRegisterBabyWithWX::apply(const Reply& reply) {
    m_boundBefore.reset();
    takeSignedInUser(reply);
    CGlobalData::g_userinfo->wxname = reply.text("wechat_name");

    platform::Runtime::current().fullScreen = false;
    platform::Clock::after(ReturnDelay, this, [] {
        finishSignIn();
        platform::Runtime::current().fullScreen = true;
    });
    closeWait(WaitSucceeded);
}

} // namespace sockets
