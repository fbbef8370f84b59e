/*
 * Holds the query builders and reply handlers that the account requests share. profileQuery()
 * leaves its Query open for the caller's own parameters, while passwordResetQuery() ends with the
 * token and is ready to send. On the reply side, takeSignedInUser() writes to the global user
 * record and finishSignIn() then asks for the account again and tells the main window.
 */
#include "socket/account/AccountForms.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "socket/startup/CSKInitialize.h"

namespace sockets {

using shell::CGlobalData;

Profile Profile::current() {
    const model::CUserInfo& user = *CGlobalData::g_userinfo;
    // Calling front() on an empty list is undefined, so a user without a baby returns here with
    // the nickname alone.
    if (user.ababy.empty())
        return {user.nichen, {}, {}, {}};
    const model::CBabyData& baby = user.ababy.front();
    return {user.nichen, baby.babyname, baby.birthday, QString::number(baby.sex)};
}

Query profileQuery(const char* action, const Profile& profile) {
    return Query(script::UserCenter, action)
        .withoutUuid()
        .uid()
        .add("username", profile.nickname)
        .add("baby_name", profile.babyName)
        .add("baby_birth", profile.birthday)
        .add("baby_sex", profile.sex);
}

Query passwordResetQuery(const QString& phone, const QString& password, const QString& smsCode) {
    return Query(script::UserCenter, "edit_password")
        .uid()
        .add("mobile", phone)
        .add("password", password)
        .add("re_password", password)
        .add("smscode", smsCode)
        .token();
}

std::function<void(const Reply&)> reportRefusal(ResultCallback callback) {
    // The returned handler owns the callback, because the reply arrives after this function has
    // ended.
    return [callback = std::move(callback)](const Reply& reply) {
        notify(callback, reply.code(), reply.message());
    };
}

void takeSignedInUser(const Reply& reply) {
    model::CUserInfo& user = *CGlobalData::g_userinfo;
    user.nichen = reply.text("username");
    user.user_pic = reply.text("icon");
    user.point = reply.text("points");
}

void finishSignIn() {
    CGlobalData::g_skinitialize->send();
    // The reload is requested even if there is no main window to tell.
    if (shell::CMain* root = shell::CMain::instance())
        root->doaccountsuccess(false);
}

} // namespace sockets
