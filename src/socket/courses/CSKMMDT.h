#pragma once

// Loads the audio catalogue and the user's flags on its items, then goes on to the video catalogues.

#include "socket/frame/Request.h"

namespace sockets {

class CSKMMDT : public Request {
public:
    void send();

private:
    void sendFlags();

    platform::HttpTransfer m_flagLoader;
};

} // namespace sockets
