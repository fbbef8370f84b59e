#pragma once

// The parameters and reactions that several account requests have in common.

#include "socket/frame/Handling.h"
#include "socket/frame/Request.h"

namespace sockets {

struct Profile {
    QString nickname;
    QString babyName;
    QString birthday;
    QString sex;

    // The user's nickname and first baby; the baby's fields are empty when there is none.
    static Profile current();
};

// Begins with the user id and the profile. The caller goes on from there.
Query profileQuery(const char* action, const Profile& profile);

Query passwordResetQuery(const QString& phone, const QString& password, const QString& smsCode);

// Hands the server's error and message to the callback.
std::function<void(const Reply&)> reportRefusal(ResultCallback callback);

// What a WeChat or Weibo sign-in tells of the user.
void takeSignedInUser(const Reply& reply);

// Reloads the account and leaves the sign-in screen.
void finishSignIn();

} // namespace sockets
