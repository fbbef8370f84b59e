/*
 * Sends edit_userinfo with a profile taken from the user record or passed in by the caller. Both
 * ways meet in submit(), which adds the closing parameters and handles the reply.
 */
#include "socket/account/CSKRegisterBaby1.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/account/AccountForms.h"

namespace sockets {

using shell::CGlobalData;

void CSKRegisterBaby1::send(TextCallback callback) {
    m_callback = std::move(callback);

    // Without a baby the request only makes the device known, and every value is empty.
    const bool hasBaby = !CGlobalData::g_userinfo->ababy.empty();
    const QString skipsOpenings = shell::CQApp::bskipflag ? "1" : "0";
    Query query = profileQuery("edit_userinfo", hasBaby ? Profile::current() : Profile());
    // With a baby head_ignore is "1" or "0", as bskipflag says; without one it is empty, like the
    // profile.
    submit(query.add("head_ignore", hasBaby ? skipsOpenings : QString()), true);
}

void CSKRegisterBaby1::send1(const QString& nickname, const QString& babyName, const QString& birthday,
                             const QString& sex) {
    submit(profileQuery("edit_userinfo", {nickname, babyName, birthday, sex}), false);
}

void CSKRegisterBaby1::submit(const Query& query, bool timed) {
    // Copies the callback instead of moving it out, because a later send1() uses m_callback again.
    const auto accept = [callback = m_callback](const Reply& reply) {
        notify(callback, reply.text("prompt"));
        closeWait(WaitSucceeded);
    };
    get(Query(query).add("urlencode", "1").token().deviceId(),
        {.timed = timed, .setsUserType = true, .releasesWait = true, .onSuccess = accept});
}

} // namespace sockets
