#pragma once

// Signs in with Weibo's user id and tokens. It closes the wait popup.

#include "socket/frame/Request.h"

namespace sockets {

class CSKRegisterBabyWithWeibo : public Request {
public:
    void send(const QString& weiboUserId, const QString& accessToken, const QString& refreshToken);
};

} // namespace sockets
