#pragma once

// Claims the daily points box.

#include "socket/frame/Request.h"

namespace sockets {

class CSKEarnPointPrompt : public Request {
public:
    void send(std::function<void(bool claimed)> callback);
};

} // namespace sockets
