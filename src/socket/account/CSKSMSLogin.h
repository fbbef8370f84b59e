#pragma once

// Signs in with a phone number and an SMS code, then sends initialize.

#include "socket/frame/Request.h"

namespace sockets {

class CSKSMSLogin : public Request {
public:
    // The text is for the user: a notice that the sign-in goes on, or why the server refused it.
    using LoginCallback = std::function<void(bool accepted, const QString& text)>;

    void send_loginwithmsg(const QString& phone, const QString& smsCode, LoginCallback callback);
};

} // namespace sockets
