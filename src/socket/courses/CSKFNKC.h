#pragma once

// Loads the family, theme and cartoon video catalogues, then goes on to their flags.

#include "socket/frame/Request.h"

namespace sockets {

class CSKFNKC : public Request {
public:
    void send();
};

} // namespace sockets
