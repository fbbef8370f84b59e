#pragma once

// Tells the server which channel is about to pay for an order.

#include "socket/frame/Request.h"

namespace sockets {

class CSKPayCount : public Request {
public:
    // The channel is "weixinpay" or "alipay".
    void send(const QString& channel, const QString& orderNumber);
};

} // namespace sockets
