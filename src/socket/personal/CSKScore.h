#pragma once

// Loads the points and the badge counts of the personal centre.

#include "socket/frame/Request.h"

namespace sockets {

class CSKScore : public Request {
public:
    void send();
};

} // namespace sockets
