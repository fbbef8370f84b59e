#pragma once

// Reports the device's push token.

#include "socket/frame/Request.h"

namespace sockets {

class CSKTokenID : public Request {
public:
    void send();
};

} // namespace sockets
