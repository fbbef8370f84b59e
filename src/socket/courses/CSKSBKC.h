#pragma once

// Loads the user's flags on the family and theme videos, then goes on to the favourites.

#include "socket/frame/Request.h"

namespace sockets {

class CSKSBKC : public Request {
public:
    void send();
};

} // namespace sockets
