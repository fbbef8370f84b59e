#include "standin/http/Listener.h"

#include "standin/http/Wire.h"

#include <httplib.h>

#include <future>
#include <set>

namespace standin {

namespace {

constexpr char loopback[] = "127.0.0.1";
constexpr time_t socketTimeoutSeconds = 120;
constexpr qint64 pieceSize = 64 * 1024;
// The content type travels under this name, so that the library leaves a multipart body alone.
constexpr char bodyTypeHeader[] = "X-Body-Type";

std::atomic<quint64> lastArrival = 0;
thread_local quint64 arrivalOfThisThread = 0;
thread_local quint64 requestsOfThisThread = 0;
// Room for the requests of one kept-alive connection.
constexpr int requestBits = 24;

// A fixed pool would let a few held replies block all others.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        m_threads.remove_if([](const std::future<void>& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        m_threads.push_back(std::async(std::launch::async, [serve, arrival = ++lastArrival] {
            arrivalOfThisThread = arrival << requestBits;
            requestsOfThisThread = 0;
            serve();
        }));
    }

    void shutdown() override { m_threads.clear(); }

private:
    std::list<std::future<void>> m_threads;
};

// Ranges, compression and forms are the stand-in's own business.
void keepFromLibrary(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
    request.headers.emplace(bodyTypeHeader, request.get_header_value("Content-Type"));
    request.headers.erase("Content-Type");
}

Request converted(const httplib::Request& received) {
    Request request;
    request.method = QString::fromStdString(received.method);
    request.target = QString::fromStdString(received.target);
    request.range = QString::fromStdString(received.get_header_value("Range"));
    wire::readTarget(request);
    wire::readMultipart(request, QByteArray::fromStdString(received.get_header_value(bodyTypeHeader)),
                        QByteArray::fromStdString(received.body));
    return request;
}

// False breaks the connection.
bool writePiece(const Reply& reply, qint64 offset, httplib::DataSink& sink) {
    qint64 end = std::min(reply.size, offset + pieceSize);
    if (reply.interruptAt == offset && !(reply.resume && reply.resume()))
        return false;
    if (reply.interruptAt > offset)
        end = std::min(end, *reply.interruptAt);
    const QByteArray piece = reply.read(offset, end - offset);
    return !piece.isEmpty() && sink.write(piece.constData(), piece.size());
}

void send(const Reply& reply, httplib::Response& response) {
    const std::string type = reply.contentType.toStdString();
    response.status = reply.status;
    response.set_header("Accept-Ranges", "bytes");
    response.set_header("Cache-Control", "no-store");
    if (!reply.contentRange.isEmpty())
        response.set_header("Content-Range", reply.contentRange.toStdString());

    if (reply.size == 0) {
        response.set_content("", type);
    } else if (reply.announcesLength) {
        response.set_content_provider(reply.size, type,
                                      [reply](size_t offset, size_t, httplib::DataSink& sink) {
                                          return writePiece(reply, qint64(offset), sink);
                                      });
    } else {
        response.set_content_provider(type, [reply](size_t offset, httplib::DataSink& sink) {
            if (qint64(offset) < reply.size)
                return writePiece(reply, qint64(offset), sink);
            sink.done();
            return true;
        });
    }
}

} // namespace

class Listener::Http : public httplib::Server {
public:
    explicit Http(const Listener::Handler& handler) {
        const auto answer = [handler](const httplib::Request& request, httplib::Response& response) {
            send(handler(converted(request), arrivalOfThisThread + ++requestsOfThisThread), response);
        };
        Get(".*", answer);
        Post(".*", answer);
        new_task_queue = [] { return new ThreadPerConnection; };
        set_tcp_nodelay(true);
        // The library's default would let two servers share one port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    int open(int port) {
        const int bound = port == 0 ? bind_to_any_port(loopback) : (bind_to_port(loopback, port) ? port : -1);
        if (bound < 0)
            throw std::runtime_error("Port " + std::to_string(port) + " is not available");
        // The library's backlog of five makes a burst of connections wait a second for their retry.
        ::listen(svr_sock_, SOMAXCONN);
        m_acceptor = std::thread([this] { listen_after_bind(); });
        // stop() does nothing until the accept loop runs.
        while (!is_running())
            std::this_thread::yield();
        return bound;
    }

    void close() {
        stop();
        {
            const std::lock_guard lock(m_mutex);
            m_closing = true;
            for (const socket_t socket : m_sockets)
                ::shutdown(socket, SHUT_RDWR);
        }
        m_acceptor.join();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto serveOne = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, keepFromLibrary);
        };
        const bool served =
            admit(socket) && httplib::detail::process_client_socket(socket, socketTimeoutSeconds, 0,
                                                                    socketTimeoutSeconds, 0, serveOne);
        const std::lock_guard lock(m_mutex);
        m_sockets.erase(socket);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    bool admit(socket_t socket) {
        const std::lock_guard lock(m_mutex);
        m_sockets.insert(socket);
        return !m_closing;
    }

    std::thread m_acceptor;
    std::mutex m_mutex;
    std::set<socket_t> m_sockets;
    bool m_closing = false;
};

Listener::Listener(int port, Handler handler)
    : m_http(std::make_unique<Http>(handler)), m_port(m_http->open(port)) {}

Listener::~Listener() {
    m_http->close();
}

} // namespace standin
