/*
 * Sends one action and sorts its outcome into four: success, refusal, I/O failure and a reply that
 * can't be read. Both get and post end in start, which builds the address, traces it and gives the
 * transfer an exchange that waits for the response. The exchange runs the handling's callbacks in
 * a fixed order with onEnded last, and a queued request relies on that to send its next one.
 */
#include "socket/frame/Request.h"

#include "baselib/core/CCountTime.h"
#include "baselib/net/MultiPart_form_data.h"
#include "baselib/values/TypeName.h"
#include "platform/core/Trace.h"
#include "shell/hubs/CLog.h"
#include "socket/frame/Handling.h"

namespace sockets {
namespace {

// Nothing for a body that is no JSON object, or for a success without the content that is needed.
std::optional<Reply> readReply(const QByteArray& body, bool needsContent) {
    const QJsonValue envelope = baselib::json::parse(body);
    if (!envelope.isObject())
        return std::nullopt;
    const Reply reply(envelope.toObject());

    // The server writes an object without fields as an empty list.
    const bool hasContent = reply.content().isObject() || reply.content().isArray();
    // An error reply passes without content, since its message still has to reach onRefused. With
    // error 0 and needsContent, a text as content gives nothing, while an empty list passes.
    if (reply.succeeded() && needsContent && !hasContent)
        return std::nullopt;
    return reply;
}

} // namespace

// One send, from its start to its outcome.
class Request::Exchange {
public:
    Exchange(const Request& owner, Handling handling) : m_owner(owner), m_handling(std::move(handling)) {}

    void finish(const platform::HttpResponse& response) {
        // A callback that throws must not hold up a queue.
        platform::runHandler([&] { react(response); });
        notify(m_handling.onEnded);
    }

private:
    void react(const platform::HttpResponse& response) {
        // The body is read only when the transfer worked. No reply therefore means a failed
        // transfer or an unreadable body, and response.ok() tells them apart below.
        const auto reply = response.ok() ? readReply(response.body, m_handling.needsContent) : std::nullopt;
        if (reply && reply->succeeded()) {
            succeed(*reply);
            return;
        }

        // Shared by the three bad outcomes. The handlers come after it, so with releasesWait an
        // alert opens once the wait popup has been told to close.
        notify(m_handling.rollBack);
        if (m_handling.releasesWait)
            closeWait(WaitFailed);
        if (!response.ok()) {
            m_owner.trace(m_handling.failureTrace);
            notify(m_handling.onFailed);
        } else if (!reply) {
            m_owner.trace("unreadable reply");
        } else {
            if (m_handling.tracesRefusal)
                m_owner.trace(reply->message());
            notify(m_handling.onRefused, *reply);
        }
    }

    void succeed(const Reply& reply) {
        if (m_handling.timed)
            m_stopwatch.finish(baselib::qualifiedName(typeid(m_owner)));
        if (!m_handling.logLine.isEmpty())
            m_owner.log(m_handling.logLine);
        // Before onSuccess, so the handler already works with the new user type.
        if (m_handling.setsUserType)
            takeUserType(reply);
        notify(m_handling.onSuccess, reply);
    }

    const Request& m_owner;
    Handling m_handling;
    baselib::CCountTime m_stopwatch;
};

void Request::get(const Query& query, Handling handling) {
    get(m_loader, query, std::move(handling));
}

void Request::get(platform::HttpTransfer& loader, const Query& query, Handling handling) {
    start(loader, query, {}, std::move(handling));
}

void Request::post(const Query& query, baselib::MultiPart_form_data& form, Handling handling) {
    // Packing comes first, because the body is taken from the packed result.
    form.pack();
    platform::HttpRequest request;
    request.method = "POST";
    request.headers = {form.getRHeader_content_type()};
    request.body = form.packed_data().value();
    start(m_loader, query, std::move(request), std::move(handling));
}

void Request::start(platform::HttpTransfer& loader, const Query& query, platform::HttpRequest request,
                    Handling handling) {
    // Built once, because each url() call makes a new UUID and the traced address would otherwise
    // differ from the one sent.
    request.url = query.url();
    // The log and the trace get this masked copy, while the request keeps the full address.
    const QString address = baselib::maskSecrets(request.url);
    if (handling.logsAddress)
        log("Send()!\n\n" + address + '\n');
    trace(handling.sendTrace.value_or(address));

    // The loader is a member, so it reports nothing once this request has gone.
    const auto exchange = std::make_shared<Exchange>(*this, std::move(handling));
    platform::HttpTransfer::Callbacks callbacks;
    // The captured pointer keeps the exchange, and the handling inside it, alive for as long as
    // the callback exists.
    callbacks.onFinished = [exchange](const platform::HttpResponse& response) { exchange->finish(response); };
    loader.start(request, std::move(callbacks));
}

void Request::log(const QString& text) const {
    shell::CLog::instance().logObject(baselib::qualifiedName(typeid(*this)), text);
}

void Request::trace(const QString& text) const {
    if (!text.isEmpty())
        shell::CLog::instance().traceLog(baselib::qualifiedName(typeid(*this)), text);
}

} // namespace sockets
