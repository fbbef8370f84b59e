#pragma once

// Loads the achievement page: activeness by day, and the items played lately.

#include "socket/frame/Request.h"

namespace sockets {

class CSKActiveness : public Request {
public:
    void send();
};

} // namespace sockets
