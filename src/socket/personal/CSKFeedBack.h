#pragma once

// Sends the user's feedback.

#include "socket/frame/Request.h"

namespace sockets {

class CSKFeedBack : public Request {
public:
    // Only a success calls back; a refusal shows an alert.
    void send(const QString& message, const QString& contact, Callback callback);
};

} // namespace sockets
