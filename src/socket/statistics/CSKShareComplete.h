#pragma once

// Reports that the share in CQApp::id206 went through.

#include "socket/frame/Request.h"

namespace sockets {

class CSKShareComplete : public Request {
public:
    // Only a reward prompt that is not empty calls back.
    void send(TextCallback callback);
};

} // namespace sockets
