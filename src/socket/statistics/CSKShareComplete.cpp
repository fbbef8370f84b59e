#include "socket/statistics/CSKShareComplete.h"

#include "socket/frame/Handling.h"
#include "socket/statistics/PendingShare.h"

namespace sockets {

void CSKShareComplete::send(TextCallback callback) {
    const auto accept = [callback = std::move(callback)](const Reply& reply) {
        dropPendingShare();
        if (const QString prompt = reply.text("prompt"); !prompt.isEmpty())
            notify(callback, prompt);
    };
    const QString shareId = shell::CQApp::id206;
    get(Query(script::Course, "update_share_status").add("id206", shareId).token().deviceId(),
        {.setsUserType = true,
         .sendTrace = shareId,
         .onSuccess = accept,
         .onRefused = [](const Reply&) { dropPendingShare(); },
         .onFailed = dropPendingShare});
}

} // namespace sockets
