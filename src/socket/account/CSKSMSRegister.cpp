/*
 * Sends three kinds of request: registering or binding a number, resetting a password by SMS code,
 * and changing it with the old password. They differ in their parameters and share submit(), so a
 * success or refusal reaches the callback in the same way.
 */
#include "socket/account/CSKSMSRegister.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/account/AccountForms.h"
#include "socket/startup/CSKInitialize.h"

namespace sockets {

using shell::CGlobalData;

namespace {

// The one account that is not reloaded after a change.
constexpr const char* FixedUserId = "1";

} // namespace

void CSKSMSRegister::send(const QString& phone, const QString& password, ResultCallback callback,
                          const QString& type, const QString& smsCode) {
    Query query(script::UserCenter, "register_mobile");
    // The type separates registering, "1", from binding, "2"; both use the same action.
    query.uid().add("mobile", phone).add("password", password).add("type", type).add("smscode", smsCode);
    submit(query.token().deviceId(), std::move(callback));
}

void CSKSMSRegister::send_modify(const QString& phone, const QString& password, ResultCallback callback,
                                 const QString& smsCode) {
    // The shared query already ends with its token, so nothing is added here.
    submit(passwordResetQuery(phone, password, smsCode), std::move(callback));
}

void CSKSMSRegister::send_modifypassword(const QString& phone, const QString& oldPassword,
                                         const QString& password, ResultCallback callback) {
    Query query(script::UserCenter, "edit_old_password");
    query.uid().add("mobile", phone).add("old_password", oldPassword).add("password", password);
    submit(query.token(), std::move(callback));
}

void CSKSMSRegister::submit(const Query& query, ResultCallback callback) {
    const auto accept = [callback](const Reply&) {
        // With user_ID "1" initialize is skipped, yet the callback still hears 0. With "27", say,
        // initialize is sent first and then the callback runs.
        if (CGlobalData::g_userinfo->user_ID != FixedUserId)
            CGlobalData::g_skinitialize->send();
        notify(callback, 0, QString());
    };
    get(query, {.needsContent = false, .onSuccess = accept, .onRefused = reportRefusal(callback)});
}

} // namespace sockets
