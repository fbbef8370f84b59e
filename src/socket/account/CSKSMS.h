#pragma once

// Has the server text a verification code to a phone. The server checks the code in the request that follows.

#include "socket/frame/Request.h"

namespace sockets {

class CSKSMS : public Request {
public:
    static constexpr const char* TYPE_REGISTER = "1";
    static constexpr const char* TYPE_BIND = "2";
    static constexpr const char* TYPE_ANY = "3";

    enum State { TYPE_INI, TYPE_SEND, TYPE_RESULT, TYPE_FAILED };

    // Only a refusal calls back, with the server's message.
    void send(const QString& phone, const QString& type, TextCallback onRefused = {});

    // Whether a code was typed and the latest one asked for has gone out.
    bool checksmsvalue(const QString& code) const;

    State state() const { return m_state; }

private:
    State m_state = TYPE_INI;
};

} // namespace sockets
