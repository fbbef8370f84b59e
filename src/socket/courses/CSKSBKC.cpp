/*
 * Fetches the user's flags by item id and writes them onto the items of the family and theme
 * catalogues, which must be filled before. The favourites are requested next, as they are built
 * from these items.
 */
#include "socket/courses/CSKSBKC.h"

#include "heartwords/requests/CSKXinYu.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCThemeData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/CSKFavGetAll.h"
#include "socket/courses/ItemRecords.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

// Cartoon episodes carry no flags.
void takeFlags(const Reply& reply) {
    // An item whose id is not in the reply keeps the flags it had.
    applyUserFlagsToAll(*CGlobalData::g_kcfamilydata, reply);
    applyUserFlagsToAll(*CGlobalData::g_kcthemedata, reply);
    CGlobalData::g_skfavgetall->send();
    CGlobalData::update();
    CGlobalData::g_skxinyu->init();
}

} // namespace

void CSKSBKC::send() {
    get(Query(script::Course, "video_get_likedownfav_status").uid().token(),
        {.logLine = "Send complete! video onResult1", .onSuccess = takeFlags});
}

} // namespace sockets
