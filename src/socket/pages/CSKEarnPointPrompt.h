#pragma once

// Claims the daily points box.

#include "socket/frame/Request.h"

namespace sockets {

class CSKEarnPointPrompt : public Request {
public:
    // `ended` follows every outcome, also one without an answer.
    void send(std::function<void(bool claimed)> callback, std::function<void()> ended = {});
};

} // namespace sockets
