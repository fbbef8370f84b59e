#pragma once

// Signs out, then sends initialize.

#include "socket/frame/Request.h"

namespace sockets {

class CSKLogout : public Request {
public:
    // Only a success calls back.
    void send(Callback callback);
};

} // namespace sockets
