#pragma once

// Signs in with a phone number and a password. The caller sends initialize afterwards.

#include "socket/frame/Request.h"

namespace sockets {

class CSKDengLu : public Request {
public:
    void send(const QString& phone, const QString& password, ResultCallback callback);
};

} // namespace sockets
