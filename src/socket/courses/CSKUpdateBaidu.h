#pragma once

// Fetches a fresh time-limited play address for a video. Sends queue.

#include "socket/frame/QueuedRequest.h"

namespace sockets {

class CSKUpdateBaidu : public QueuedRequest {
public:
    // The expiry is in seconds since 1970. Either text may be empty.
    using AddressCallback = std::function<void(const QString& url, const QString& expiry)>;

    void send(const QString& itemId, AddressCallback callback);
};

} // namespace sockets
