/*
 * Queries the server with the user's id and token, and on success lets the reader turn the reply's
 * content into groups that replace one list of the shared template model. The constructors differ
 * in action name, target list and reader.
 */
#include "heartwords/requests/TempletRequests.h"

#include "heartwords/requests/CardRecords.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace heartwords {

using namespace sockets;

void TempletRequest::send(Callback func) {
    const auto fill = [this, func = std::move(func)](const Reply& reply) {
        (*shell::CGlobalData::g_xinyudata).*m_list = m_read(reply.content());
        notify(func);
    };
    get(Query(script::HeartWords, m_action).uid().token(), {.onSuccess = fill});
}

CXyInit::CXyInit() : TempletRequest("heartlan_init", &CXinyinData::acurrent, readStarterCards) {}

CXyTextTemplet::CXyTextTemplet() : TempletRequest("language", &CXinyinData::atext, readSentences) {}

CXyBgTemplet::CXyBgTemplet()
    : TempletRequest("choose_background", &CXinyinData::abackground, readBackgrounds) {}

CXySpritTemplet::CXySpritTemplet()
    : TempletRequest("choose_air_bubble", &CXinyinData::asprite, readStickers) {}

} // namespace heartwords
