#pragma once

// A request whose sends go out one at a time, none abandoning another. Of those that wait, the latest goes
// first.

#include "socket/frame/Request.h"

#include <vector>

namespace sockets {

class QueuedRequest : public Request {
protected:
    // The query is built when its turn comes, with the account of that moment.
    void enqueue(std::function<Query()> query, Handling handling);

private:
    void sendNext();

    bool m_finsh = true;
    std::vector<Callback> m_adata;
};

} // namespace sockets
