/*
 * Sends one request that carries the card's id and hands the content of a successful reply to the
 * caller's callback.
 */
#include "heartwords/requests/CXyReeditData.h"

#include "socket/frame/Handling.h"

namespace heartwords {

using namespace sockets;

void CXyReeditData::send(const QString& id, ContentCallback func) {
    get(Query(script::HeartWords, "heartlan_edit_init").add("id", id).uid().token(),
        {.onSuccess = [func = std::move(func)](const Reply& reply) { notify(func, reply.content()); }});
}

} // namespace heartwords
