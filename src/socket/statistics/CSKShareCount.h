#pragma once

// Records a share as it starts, and keeps the record's id in CQApp::id206.

#include "socket/frame/Request.h"

namespace sockets {

class CSKShareCount : public Request {
public:
    void send(const QString& columnId, const QString& typeId = {}, const QString& itemId = {});
};

} // namespace sockets
