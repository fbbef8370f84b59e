#pragma once

// Publishes a photo in the user's community. It closes the wait popup.

#include "socket/frame/Request.h"

class QImage;

namespace sockets {

class CSKEnterpriseUpload : public Request {
public:
    // The picture may be null. Only a success calls back, with the server's text.
    void send(const QImage& picture, const QString& title, TextCallback callback = {},
              const QString& date = {}, const QString& name = {}, bool outside = false);
};

} // namespace sockets
