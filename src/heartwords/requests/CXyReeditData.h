#pragma once

// Fetches a card that the user has saved, to edit it again.

#include "socket/frame/Request.h"

class QJsonValue;

namespace heartwords {

using ContentCallback = std::function<void(const QJsonValue& content)>;

class CXyReeditData : public sockets::Request {
public:
    // `func` runs on success only.
    void send(const QString& id, ContentCallback func);
};

} // namespace heartwords
