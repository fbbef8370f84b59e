#include "socket/startup/CSKTokenID.h"

#include "shell/hubs/CExchageInfo.h"
#include "socket/frame/Handling.h"

namespace sockets {

void CSKTokenID::send() {
    const QString pushToken = shell::CExchageInfo::instance().tokenid;
    get(Query(script::Index, "sendDevice").deviceId().add("device_token", pushToken).token(),
        {.needsContent = false,
         .timed = false,
         .failureTrace = "device_token update Failed",
         .logsAddress = true,
         .onSuccess = [this](const Reply&) { trace("device_token update success!"); },
         .onRefused = alertRefusal});
}

} // namespace sockets
