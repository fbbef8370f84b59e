#include "socket/account/CSKUnRegister.h"

#include "socket/frame/Handling.h"

namespace sockets {

void CSKUnRegister::send(const QString& binding) {
    get(Query(script::UserCenter, "unset_bind")
            .uid()
            .add("type_id", binding)
            .token()
            .deviceId()
            .withoutUuid(),
        {.setsUserType = true});
}

} // namespace sockets
