/*
 * Sends the logout request and reacts to its success, for which the reply needs no content.
 */
#include "socket/account/CSKLogout.h"

#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"
#include "socket/startup/CSKInitialize.h"

namespace sockets {

using shell::CGlobalData;

void CSKLogout::send(Callback callback) {
    const auto accept = [callback = std::move(callback)](const Reply&) {
        // Goes out before the callback, so the reload is already requested when the caller reacts.
        CGlobalData::g_skinitialize->send();
        notify(callback);
    };
    get(Query::plain(script::UserCenter, "logout"),
        {.needsContent = false, .logLine = SendComplete, .onSuccess = accept});
}

} // namespace sockets
