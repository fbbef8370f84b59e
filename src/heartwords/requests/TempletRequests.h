#pragma once

// The four requests that each replace one list of the template model. A failure changes nothing.

#include "heartwords/templates/CXinyinData.h"
#include "socket/frame/Request.h"

class QJsonValue;

namespace heartwords {

class TempletRequest : public sockets::Request {
public:
    // `func` runs on success only.
    void send(sockets::Callback func = nullptr);

protected:
    using List = CXinyinData::Groups CXinyinData::*;
    using Reader = CXinyinData::Groups (*)(const QJsonValue& content);

    TempletRequest(const char* action, List list, Reader read)
        : m_action(action), m_list(list), m_read(read) {}

private:
    const char* m_action;
    List m_list;
    Reader m_read;
};

struct CXyInit : TempletRequest {
    CXyInit();
};

struct CXyTextTemplet : TempletRequest {
    CXyTextTemplet();
};

struct CXyBgTemplet : TempletRequest {
    CXyBgTemplet();
};

struct CXySpritTemplet : TempletRequest {
    CXySpritTemplet();
};

} // namespace heartwords
