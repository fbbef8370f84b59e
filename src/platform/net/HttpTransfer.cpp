/*
 * Runs HTTP exchanges on one shared network manager. Each exchange lives in a static set while it
 * runs, and an HttpTransfer holds only a weak pointer to its own. Reply signals lead to receive(),
 * which passes on the head once and then the body, and to complete(), which picks the error text.
 * Both outcomes and stalls go through finish(), which calls end() before it reports; abandoning
 * calls end() alone and so stays silent. Callbacks may end the exchange, so the code checks
 * m_reply again after running them.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/core/Trace.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <QRegularExpression>
#include <set>

namespace platform {
namespace {

// Bounds the memory of a download that arrives faster than it is written.
constexpr qint64 StreamBuffer = 2 << 20;
constexpr int FirstErrorStatus = 400;

QNetworkAccessManager& manager() {
    static QPointer<QNetworkAccessManager> instance;
    // The application object owns the manager and deletes it; the QPointer then turns null, and a
    // later call makes a new one.
    if (!instance)
        instance = new QNetworkAccessManager(QCoreApplication::instance());
    return *instance;
}

// At one stray "%" Qt would escape every other escape of the query a second time.
QUrl urlOf(QString address) {
    // "50%&a=%20" becomes "50%25&a=%20": only a "%" without two hex digits after it is replaced.
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    return QUrl::fromEncoded(address.replace(strayPercent, "%25").toUtf8());
}

QNetworkRequest networkRequestOf(const HttpRequest& request, const QUrl& url) {
    QNetworkRequest native(url);
    native.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const auto& [name, value] : request.headers)
        native.setRawHeader(name, value);
    // Setting this header by hand also keeps Qt from decompressing the reply itself.
    if (!request.allowCompression)
        native.setRawHeader("Accept-Encoding", "identity");
    return native;
}

} // namespace

QByteArray HttpResponse::header(const QByteArray& name) const {
    // With duplicate headers, the first one wins.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

std::optional<qint64> HttpResponse::contentLength() const {
    bool valid = false;
    // A missing header gives an empty array, which fails to convert, so it ends as nullopt just
    // like a malformed or negative length.
    const qint64 length = header("Content-Length").toLongLong(&valid);
    return valid && length >= 0 ? std::optional(length) : std::nullopt;
}

// Owned by the set of running exchanges, which it leaves with its outcome or when it is abandoned.
class HttpTransfer::Exchange : public Object {
public:
    static std::set<std::shared_ptr<Exchange>>& running() {
        // Never destroyed, so no exchange is torn down among the static objects at exit.
        static auto& exchanges = *new std::set<std::shared_ptr<Exchange>>;
        return exchanges;
    }

    static std::shared_ptr<Exchange> begin(const HttpRequest& request, Callbacks callbacks) {
        auto exchange = std::make_shared<Exchange>();
        // The set must hold the exchange before begin() returns, as callers keep a weak pointer or
        // nothing.
        running().insert(exchange);
        exchange->m_callbacks = std::move(callbacks);
        exchange->m_stallTimeout = request.stallTimeout;
        exchange->send(request);
        return exchange;
    }

    bool ended() const { return m_ended; }

    void end() {
        // Erasing from the set may drop the last other reference, so this one keeps the object
        // alive to the end of the method.
        const auto self = sharedFrom(this);
        m_ended = true;
        m_stall.stop();
        running().erase(self);
        if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
            // Aborting signals at once.
            reply->disconnect(&m_connections);
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    void send(const HttpRequest& request) {
        const QUrl url = urlOf(request.url);
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
            // Even a refused address is reported later, so start() returns before onFinished runs.
            Clock::later(this, [this] { finish("not an http address"); });
            return;
        }
        const QNetworkRequest native = networkRequestOf(request, url);
        m_reply = request.method == "GET" ? manager().get(native)
                  : request.method == "HEAD"
                      ? manager().head(native)
                      : manager().sendCustomRequest(native, request.method, request.body);
        m_reply->setReadBufferSize(StreamBuffer);
        QObject::connect(m_reply, &QNetworkReply::metaDataChanged, &m_connections,
                         guard(this, [this] { receive(); }));
        QObject::connect(m_reply, &QNetworkReply::readyRead, &m_connections,
                         guard(this, [this] { receive(); }));
        QObject::connect(m_reply, &QNetworkReply::uploadProgress, &m_connections,
                         [this] { watchForStall(); });
        // Queued, so that the outcome does not arrive from inside a call into the reply.
        QObject::connect(m_reply, &QNetworkReply::finished, &m_connections,
                         guard(this, [this] { complete(); }), Qt::QueuedConnection);
        watchForStall();
    }

    // Called at the start and at each sign of life, uploads included, so a slow but moving
    // exchange does not fail.
    void watchForStall() {
        m_stall.start(m_stallTimeout, [this] { finish("the server stopped answering"); });
    }

    void receive() {
        if (!m_reply)
            return;
        watchForStall();
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A 302 with a Location is skipped, because Qt follows it and the head of the final reply
        // is the one to report. A 304 without one goes through.
        const bool redirected = status / 100 == 3 && m_reply->hasRawHeader("Location");
        if (status == 0 || redirected)
            return;
        if (m_response.status == 0) {
            m_response.status = status;
            m_response.headers = m_reply->rawHeaderPairs();
            if (m_callbacks.onHead)
                runHandler([this] { m_callbacks.onHead(m_response); });
        }
        // onHead may have abandoned the exchange, which clears m_reply.
        if (!m_reply || m_reply->bytesAvailable() == 0)
            return;
        const QByteArray bytes = m_reply->readAll();
        // The body of an error reply is kept in the response even when onData is set, so a 404
        // page does not reach the consumer as data.
        if (m_callbacks.onData && status < FirstErrorStatus)
            runHandler([&] { m_callbacks.onData(bytes); });
        else
            m_response.body += bytes;
    }

    // Qt's own error texts hold the address, and with it the secrets in its query.
    void complete() {
        // Picks up bytes that are still unread, and the head of a reply without a body.
        receive();
        if (!m_reply)
            return;
        // Checked before Qt's error, since Qt also reports an error for such statuses and the
        // number says more.
        if (m_response.status >= FirstErrorStatus)
            finish(QString("HTTP status %1").arg(m_response.status));
        else if (m_reply->error() != QNetworkReply::NoError)
            finish(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(m_reply->error()));
        else
            finish(m_response.status == 0 ? "no reply" : "");
    }

    void finish(const QString& error) {
        if (m_ended)
            return;
        // Ending first makes active() false inside onFinished, so the callback can start the next
        // exchange.
        end();
        m_response.error = error;
        if (m_callbacks.onFinished)
            runHandler([this] { m_callbacks.onFinished(m_response); });
    }

    // Receiver of the reply's signals, so that one disconnect in end() cuts them all.
    QObject m_connections;
    QPointer<QNetworkReply> m_reply;
    Callbacks m_callbacks;
    HttpResponse m_response;
    Timer m_stall{this};
    qint64 m_stallTimeout = 0;
    bool m_ended = false;
};

void HttpTransfer::start(const HttpRequest& request, Callbacks callbacks) {
    abandon();
    m_exchange = Exchange::begin(request, std::move(callbacks));
}

void HttpTransfer::abandon() {
    if (const auto exchange = std::exchange(m_exchange, {}).lock())
        exchange->end();
}

bool HttpTransfer::active() const {
    const auto exchange = m_exchange.lock();
    return exchange && !exchange->ended();
}

void HttpTransfer::fetch(const HttpRequest& request, std::function<void(const HttpResponse&)> onFinished) {
    Exchange::begin(request, {.onFinished = std::move(onFinished)});
}

int HttpTransfer::activeCount() {
    return static_cast<int>(Exchange::running().size());
}

void HttpTransfer::abandonAll() {
    // Walks a copy, because end() erases from the set.
    for (const auto& exchange : std::set(Exchange::running()))
        exchange->end();
}

} // namespace platform
