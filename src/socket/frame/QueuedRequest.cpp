/*
 * Keeps the waiting sends in a stack and starts the next from the onEnded of the one before, which
 * runs whatever the outcome.
 */
#include "socket/frame/QueuedRequest.h"

#include "socket/frame/Handling.h"

namespace sockets {

void QueuedRequest::enqueue(std::function<Query()> query, Handling handling) {
    // Takes the place of an onEnded that the caller may have set.
    handling.onEnded = [this] { sendNext(); };
    m_adata.push_back(
        [this, query = std::move(query), handling = std::move(handling)] { get(query(), handling); });
    if (m_finsh)
        sendNext();
}

void QueuedRequest::sendNext() {
    // True only when nothing runs or waits. With A running, B and then C are just stored; when A
    // ends, C goes out, then B.
    m_finsh = m_adata.empty();
    if (m_finsh)
        return;
    const Callback send = std::move(m_adata.back());
    m_adata.pop_back();
    send();
}

} // namespace sockets
