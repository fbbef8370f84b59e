/*
 * Sends the stored profile together with the Weibo user id and tokens. A successful reply passes
 * through signIn(), which fills the user record, ends the sign-in and then closes the wait popup.
 */
#include "socket/account/CSKRegisterBabyWithWeibo.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/account/AccountForms.h"

namespace sockets {

using shell::CGlobalData;

namespace {

void signIn(const Reply& reply) {
    takeSignedInUser(reply);
    CGlobalData::g_userinfo->weiboname = reply.text("weibo_name");
    finishSignIn();
    // Comes last, so whoever reacts to the closing popup finds the new names already in the user
    // record.
    closeWait(WaitSucceeded);
}

} // namespace

void CSKRegisterBabyWithWeibo::send(const QString& weiboUserId, const QString& accessToken,
                                    const QString& refreshToken) {
    Query query = profileQuery("edit_userinfo_weibo", Profile::current());
    query.add("urlencode", "1").add("weibo_uid", weiboUserId);
    query.add("access_token", accessToken).add("refresh_token", refreshToken);
    get(query.token().deviceId(), {.setsUserType = true, .releasesWait = true, .onSuccess = signIn});
}

} // namespace sockets
