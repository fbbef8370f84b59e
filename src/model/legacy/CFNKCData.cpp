/*
 * Builds a play list from copies of the course's episodes, so putting in local files leaves the
 * catalogue's addresses unchanged.
 */
#include "model/legacy/CFNKCData.h"

#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/statistics/CSKCount.h"

namespace model {

QString CFNKCData::getcontextbyid(const QString& id) {
    std::vector<CQBdata> episodes = episodesFrom(id);
    // Unknown ids yield no episodes and are not counted.
    if (auto* counter = shell::CGlobalData::g_skcount; counter && !episodes.empty())
        counter->send(shell::CQApp::first_Label, shell::CQApp::second_typeid, id);

    for (CQBdata& episode : episodes) {
        // An empty answer keeps the episode's own address.
        const QString local = media::CMainData::g_dlcacheTable->checkurl(episode.url());
        if (!local.isEmpty())
            episode.urlphone_file = local;
    }
    return playList(episodes);
}

} // namespace model
