#pragma once

// Signs in with WeChat's authorisation code. It closes the wait popup.

#include "socket/frame/Request.h"

namespace sockets {

class CSKRegisterBabyWithWX : public Request {
public:
    void send(const QString& code);

private:
    void apply(const Reply& reply);
};

} // namespace sockets
