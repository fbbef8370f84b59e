#pragma once

// Loads the user's favourites, as groups that hold the catalogues' own items.

#include "socket/frame/Request.h"

namespace sockets {

class CSKFavGetAll : public Request {
public:
    // Does nothing until the family, theme and audio catalogues each hold a group.
    void send();

private:
    void apply(const Reply& reply);
};

} // namespace sockets
