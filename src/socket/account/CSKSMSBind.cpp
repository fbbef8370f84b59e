/*
 * Sends the number with the user id, and gives the caller no result.
 */
#include "socket/account/CSKSMSBind.h"

#include "socket/frame/Handling.h"

namespace sockets {

void CSKSMSBind::send(const QString& phone) {
    get(Query(script::UserCenter, "bind_phone_number").uid().add("phone_number", phone).token().deviceId(),
        {.setsUserType = true});
}

} // namespace sockets
