/*
 * Queues one address lookup per call and hands the reply to the callback that came with it; a
 * failed lookup calls nothing.
 */
#include "socket/courses/CSKUpdateBaidu.h"

#include "socket/frame/Handling.h"

namespace sockets {

void CSKUpdateBaidu::send(const QString& itemId, AddressCallback callback) {
    // This action answers beside `content`, not inside it.
    const auto handOver = [callback = std::move(callback)](const Reply& reply) {
        notify(callback, reply.envelope().text("baidu_path_url"), reply.envelope().text("baidu_time_exp"));
    };
    // The id is captured by copy, as the query may be built long after this call has returned.
    enqueue(
        [itemId] { return Query(script::Course, "update_baidu_url").uid().add("item_id", itemId).token(); },
        {.needsContent = false, .onSuccess = handOver});
}

} // namespace sockets
