#pragma once

// Joins an enterprise's community. On success the callbacks get the server's text.

#include "socket/frame/Request.h"

namespace sockets {

class CSKEnterpriseCheck : public Request {
public:
    void send(const QString& phone, const QString& enterpriseNumber, ResultCallback callback,
              const QString& smsCode = {});

    // Resets a forgotten password.
    void send_modify(const QString& phone, const QString& password, ResultCallback callback,
                     const QString& smsCode);

private:
    void submit(const Query& query, ResultCallback callback);
};

} // namespace sockets
