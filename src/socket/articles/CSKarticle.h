#pragma once

// Fetches an article's counters after it was read, and refreshes the rows that show it.

#include "socket/frame/Request.h"

namespace sockets {

class CSKarticle : public Request {
public:
    void send(const QString& articleId);
};

} // namespace sockets
