/*
 * Sends login_phone with the phone number and password. The callback hears 0 and an empty text on
 * success, or the server's code and message on a refusal.
 */
#include "socket/account/CSKDengLu.h"

#include "socket/account/AccountForms.h"

namespace sockets {

void CSKDengLu::send(const QString& phone, const QString& password, ResultCallback callback) {
    get(Query(script::UserCenter, "login_phone")
            .uid()
            .add("mobile", phone)
            .add("password", password)
            .token()
            .deviceId(),
        {.setsUserType = true,
         .onSuccess = [callback](const Reply&) { notify(callback, 0, QString()); },
         .onRefused = reportRefusal(callback)});
}

} // namespace sockets
