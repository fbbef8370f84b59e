#pragma once

// Serves HTTP on a loopback port while it lives, with one request to a connection and one thread to each.
// It is the only class that knows the HTTP library.

#include "standin/Request.h"
#include "standin/http/Reply.h"

#include <functional>
#include <memory>

namespace standin {

class Listener {
public:
    // `arrival` grows with the order in which the connections were accepted, which their threads do not keep,
    // and then with the order of the requests on one connection. No two requests share one.
    using Handler = std::function<Reply(const Request& request, quint64 arrival)>;

    // Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    Listener(int port, Handler handler);
    // Breaks the open connections and waits for their handlers.
    ~Listener();

    int port() const { return m_port; }

private:
    class Http;
    std::unique_ptr<Http> m_http;
    int m_port;
};

} // namespace standin
