#include "socket/personal/CSKBindOrvikCard.h"

#include "socket/frame/Handling.h"
#include "socket/personal/Community.h"

namespace sockets {

void CSKBindOrvikCard::send(const QString& cardNumber, const QString& cardPassword, TextCallback callback) {
    const auto accept = [callback = std::move(callback)](const Reply& reply) {
        // The callback tells the outcome here, not the popup's code.
        closeWait(WaitFailed);
        takeCommunity(reply);
        notify(callback, reply.text("info"));
    };
    get(Query(script::Home, "check_point")
            .uid()
            .add("card_id", cardNumber)
            .add("card_pwd", cardPassword)
            .token(),
        {.timed = false,
         .logLine = SendComplete,
         .releasesWait = true,
         .onSuccess = accept,
         .onRefused = toastRefusal});
}

} // namespace sockets
