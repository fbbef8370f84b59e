/*
 * Requests an SMS code and tracks the request in m_state, which checksmsvalue() reads.
 */
#include "socket/account/CSKSMS.h"

#include "socket/frame/Handling.h"

namespace sockets {

void CSKSMS::send(const QString& phone, const QString& type, TextCallback onRefused) {
    const auto refuse = [this, onRefused = std::move(onRefused)](const Reply& reply) {
        m_state = TYPE_FAILED;
        notify(onRefused, reply.message());
    };
    get(Query(script::Api, "send_sms").smsToken().add("mobile", phone).add("type", type).deviceId().token(),
        {.needsContent = false,
         .onSuccess = [this](const Reply&) { m_state = TYPE_RESULT; },
         .onRefused = refuse,
         .onFailed = [this] { m_state = TYPE_FAILED; }});
    // A new request takes the state back from TYPE_RESULT, so checksmsvalue() answers false until
    // the new reply reports success.
    m_state = TYPE_SEND;
}

bool CSKSMS::checksmsvalue(const QString& code) const {
    // Tests just that some code was typed, not that it matches.
    return m_state == TYPE_RESULT && !code.isEmpty();
}

} // namespace sockets
