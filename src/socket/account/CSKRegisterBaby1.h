#pragma once

// Saves the nickname, the first baby's profile and the skip-opening setting. It closes the wait popup.

#include "socket/frame/Request.h"

namespace sockets {

class CSKRegisterBaby1 : public Request {
public:
    // Sends what the user record holds. The callback gets the server's prompt, which may be empty.
    void send(TextCallback callback = {});

    // Sends the given profile, and keeps the callback of the latest send().
    void send1(const QString& nickname, const QString& babyName, const QString& birthday, const QString& sex);

private:
    void submit(const Query& query, bool timed);

    TextCallback m_callback;
};

} // namespace sockets
