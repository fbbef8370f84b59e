/*
 * Sends unset_bind with the binding's type id. The callback hears true on success, and the
 * rollBack handler passes it false, so the caller can restore its switch.
 */
#include "socket/account/CSKUnRegister.h"

#include "socket/frame/Handling.h"

namespace sockets {

void CSKUnRegister::send(const QString& binding, std::function<void(bool)> callback) {
    get(Query(script::UserCenter, "unset_bind")
            .uid()
            .add("type_id", binding)
            .token()
            .deviceId()
            .withoutUuid(),
        {.setsUserType = true,
         .onSuccess = [callback](const Reply&) { notify(callback, true); },
         .rollBack = [callback] { notify(callback, false); }});
}

} // namespace sockets
