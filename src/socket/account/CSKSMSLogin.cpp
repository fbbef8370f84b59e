/*
 * Sends login_code_phone and turns the outcome into a flag and a text for the user. A success
 * needs no content in the reply.
 */
#include "socket/account/CSKSMSLogin.h"

#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"
#include "socket/startup/CSKInitialize.h"

namespace sockets {

using shell::CGlobalData;

void CSKSMSLogin::send_loginwithmsg(const QString& phone, const QString& smsCode, LoginCallback callback) {
    const auto accept = [callback](const Reply&) {
        CGlobalData::g_skinitialize->send();
        // The text means "signing in": the server has accepted the code, but initialize was sent
        // just a moment ago.
        notify(callback, true, "登录中");
    };
    const auto refuse = [callback](const Reply& reply) { notify(callback, false, reply.message()); };
    get(Query(script::UserCenter, "login_code_phone")
            .uid()
            .add("mobile", phone)
            .add("smscode", smsCode)
            .token()
            .deviceId(),
        {.needsContent = false, .onSuccess = accept, .onRefused = refuse});
}

} // namespace sockets
