#include "socket/personal/CSKFeedBack.h"

#include "socket/frame/Handling.h"

namespace sockets {

void CSKFeedBack::send(const QString& message, const QString& contact, Callback callback) {
    const auto refuse = [](const Reply& reply) {
        alertRefusal(reply);
        closeWait(WaitFailed);
    };

    // The address holds what the user wrote, so it stays out of the trace.
    get(Query(script::UserCenter, "feedback")
            .uid()
            .add("message", message)
            .add("contact", contact)
            .token()
            .deviceId(),
        {.timed = false,
         .setsUserType = true,
         .sendTrace = "",
         .failureTrace = "",
         .onSuccess = [callback = std::move(callback)](const Reply&) { notify(callback); },
         .onRefused = refuse});
}

} // namespace sockets
