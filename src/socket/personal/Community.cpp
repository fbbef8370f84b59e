#include "socket/personal/Community.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Reply.h"

namespace sockets {

using shell::CGlobalData;

void takeCommunity(const Record& reply) {
    model::CUserInfo& user = *CGlobalData::g_userinfo;
    if (const QString name = reply.text("community_name"); !name.isEmpty())
        user.enterprisename = name;
    if (const QString picture = reply.text("community_image"); !picture.isEmpty())
        user.enterpriseulr = picture;
}

} // namespace sockets
