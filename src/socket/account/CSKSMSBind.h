#pragma once

// Binds a phone number to the account.

#include "socket/frame/Request.h"

namespace sockets {

class CSKSMSBind : public Request {
public:
    void send(const QString& phone);
};

} // namespace sockets
