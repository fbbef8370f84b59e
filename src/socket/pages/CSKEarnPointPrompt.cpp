#include "socket/pages/CSKEarnPointPrompt.h"

#include "model/adverts/CIntrodata.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace sockets {

void CSKEarnPointPrompt::send(std::function<void(bool claimed)> callback, std::function<void()> ended) {
    const auto accept = [callback = std::move(callback)](const Reply& reply) {
        // Either way the box is no longer due, even if its dialog was closed meanwhile.
        shell::CGlobalData::g_introdata->box_prompt_used = false;
        notify(callback, truthOf(reply.content()));
    };
    get(Query::plain(script::Index, "earnPointPrompt"),
        {.needsContent = false, .onSuccess = accept, .onEnded = std::move(ended)});
}

} // namespace sockets
