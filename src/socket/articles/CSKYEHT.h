#pragma once

// Loads the articles of each tab of the parenting circle.

#include "socket/frame/Request.h"

namespace sockets {

class CSKYEHT : public Request {
public:
    void send();
};

} // namespace sockets
