#pragma once

// Signs in with WeChat's authorisation code. It closes the wait popup.

#include "socket/frame/Request.h"

#include <optional>

namespace sockets {

class CSKRegisterBabyWithWX : public Request {
public:
    // Marks the user as bound to WeChat, and takes that back if the request fails.
    void send(const QString& code);

private:
    void apply(const Reply& reply);

    std::optional<bool> m_boundBefore;
};

} // namespace sockets
