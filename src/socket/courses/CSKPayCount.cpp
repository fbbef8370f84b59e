/*
 * Sends a bare notification: the reply needs no content, and a success does nothing but write the
 * log line.
 */
#include "socket/courses/CSKPayCount.h"

#include "socket/frame/Handling.h"

namespace sockets {

void CSKPayCount::send(const QString& channel, const QString& orderNumber) {
    get(Query(script::Api, "init_pay_notify_log")
            .uid()
            .token()
            .add("type", channel)
            .add("ordersn", orderNumber),
        {.needsContent = false, .timed = false, .logLine = SendComplete});
}

} // namespace sockets
