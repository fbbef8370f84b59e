#pragma once

// Uploads the user's or the baby's head picture. It closes the wait popup.

#include "socket/frame/Request.h"

class QImage;

namespace sockets {

class CSKRegisterUser : public Request {
public:
    static constexpr const char* UPLOAD_CUSTOMER = "0";
    static constexpr const char* UPLOAD_BABY = "1";

    // The picture may be null. The callback gets the server's prompt, which may be empty.
    void send(const QImage& picture, TextCallback callback = {}, const QString& type = UPLOAD_CUSTOMER);
};

} // namespace sockets
