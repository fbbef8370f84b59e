#pragma once

// The first request of every run, and of every change of account. Its reply says who the user is; for a
// device that the server knows, it also starts the loading of all content.

#include "socket/frame/Request.h"

namespace sockets {

class CSKInitialize : public Request {
public:
    void send();

private:
    void retry();

    // Never reset: a run has three automatic resends in all.
    int m_failures = 0;
};

} // namespace sockets
