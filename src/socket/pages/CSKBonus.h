#pragma once

// Loads the coupon list, and exchanges a coupon.

#include "socket/frame/Request.h"

namespace sockets {

class CSKBonus : public Request {
public:
    void send();

    // The callback gets an empty text on success, and the server's message on a refusal.
    void sendexchange(const QString& couponId, TextCallback callback = {});

private:
    platform::HttpTransfer m_exchangeLoader;
};

} // namespace sockets
