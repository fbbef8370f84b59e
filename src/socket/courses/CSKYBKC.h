#pragma once

// Loads the course home, then goes on to the audio catalogue.

#include "socket/frame/Request.h"

namespace sockets {

class CSKYBKC : public Request {
public:
    void send();
};

} // namespace sockets
