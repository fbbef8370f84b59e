#pragma once

// Loads the parenting home, then goes on to the parenting circle.

#include "socket/frame/Request.h"

namespace sockets {

class CSKHome : public Request {
public:
    void send();
};

} // namespace sockets
