#pragma once

// One HTTP exchange at a time. It has exactly one outcome, always on a later turn. Once it is abandoned,
// started again or destroyed, which a callback may do, the earlier exchange reports nothing more. The query
// goes out byte for byte, redirects are followed and nothing is cached.

#include "platform/core/Object.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace platform {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    HttpHeaders headers;
    QByteArray body;

    // Turn it off for media, whose lengths and ranges must be those of the file.
    bool allowCompression = true;

    // Milliseconds without a byte before the exchange fails.
    qint64 stallTimeout = 30000;
};

struct HttpResponse {
    // 0 when no reply came.
    int status = 0;
    HttpHeaders headers;

    // Empty when the body was streamed.
    QByteArray body;

    // Why the exchange failed, a status of 400 or more included. It never holds the address.
    QString error;

    bool ok() const { return error.isEmpty(); }

    // The name's case does not matter; empty when there is no such header.
    QByteArray header(const QByteArray& name) const;
    std::optional<qint64> contentLength() const;
};

class HttpTransfer {
public:
    struct Callbacks {
        std::function<void(const HttpResponse&)> onFinished;

        // Status and headers, before any of the body.
        std::function<void(const HttpResponse&)> onHead;

        // When set, the body of a successful reply comes through it piece by piece and is not kept.
        std::function<void(const QByteArray&)> onData;
    };

    HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { abandon(); }

    void start(const HttpRequest& request, Callbacks callbacks);
    void abandon();
    bool active() const;

    // An exchange that nobody needs to abandon.
    static void fetch(const HttpRequest& request, std::function<void(const HttpResponse&)> onFinished);

    // The exchanges under way in the whole process.
    static int activeCount();
    static void abandonAll();

private:
    class Exchange;
    std::weak_ptr<Exchange> m_exchange;
};

} // namespace platform
