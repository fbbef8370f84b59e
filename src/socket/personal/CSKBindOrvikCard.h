#pragma once

// Redeems a stored-value card. It closes the wait popup with 0, whatever the outcome.

#include "socket/frame/Request.h"

namespace sockets {

class CSKBindOrvikCard : public Request {
public:
    // Only a success calls back, with the server's text; a refusal shows a toast.
    void send(const QString& cardNumber, const QString& cardPassword, TextCallback callback);
};

} // namespace sockets
