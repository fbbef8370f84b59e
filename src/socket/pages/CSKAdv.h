#pragma once

// Loads the start screen's opening adverts.

#include "socket/frame/Request.h"

namespace sockets {

class CSKAdv : public Request {
public:
    void send();
};

} // namespace sockets
