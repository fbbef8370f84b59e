#pragma once

// Removes the account's WeChat or Weibo binding.

#include "socket/frame/Request.h"

namespace sockets {

class CSKUnRegister : public Request {
public:
    static constexpr const char* WeChat = "1";
    static constexpr const char* Weibo = "2";

    // The callback hears whether the binding was removed.
    void send(const QString& binding, std::function<void(bool removed)> callback = {});
};

} // namespace sockets
