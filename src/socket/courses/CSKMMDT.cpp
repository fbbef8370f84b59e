/*
 * Loads the audio catalogue in two requests, one after the other: the first fills the albums and
 * their tracks, the second lays the user's flags on those same items. The video catalogues are
 * requested only once the flags have arrived, so a failure of either step ends the chain there.
 */
#include "socket/courses/CSKMMDT.h"

#include "model/catalogues/CKCMMDTData.h"
#include "model/user/CAchieveData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/CSKFNKC.h"
#include "socket/courses/ItemRecords.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

void fillCatalogue(const Reply& reply) {
    model::CKCMMDTData& catalogue = *CGlobalData::g_kcmmdtdata;
    catalogue.clean();
    for (const Record& record : reply.records("musiclists")) {
        const auto album = groupFrom<model::CGSoundData>(record, reply.text("column_id"));
        for (const Record& track : record.records("sub_music"))
            album->aqz.push_back(soundFrom(track));
        catalogue.ammdt.push_back(album);
    }
    CGlobalData::g_achievedata->updaterecommenddata();
}

void takeFlags(const Reply& reply) {
    applyUserFlagsToAll(*CGlobalData::g_kcmmdtdata, reply);
    CGlobalData::g_skfnkc->send();
    CGlobalData::update();
}

} // namespace

void CSKMMDT::send() {
    const auto accept = [this](const Reply& reply) {
        // The albums must be in place before the flags arrive, which are matched to items by id.
        fillCatalogue(reply);
        sendFlags();
    };
    get(Query::plain(script::Course, "radio_getall"), {.logLine = SendComplete, .onSuccess = accept});
}

// Has a transfer of its own, since it starts inside the success handler of the first one.
void CSKMMDT::sendFlags() {
    get(m_flagLoader, Query(script::Course, "radio_get_likedownfav_status").uid().token(),
        {.logLine = "Send complete! onResult1", .onSuccess = takeFlags});
}

} // namespace sockets
