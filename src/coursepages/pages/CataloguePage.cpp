/*
 * Asks for the play counts of a course and writes the reply into the episodes the page holds by
 * then.
 */
#include "coursepages/pages/CataloguePage.h"

#include "model/items/CCBaseData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/statistics/CSKStatistics.h"

namespace coursepages {

void CataloguePage::requestPlayCounts(const QString& typeId) {
    const auto updatevalue = [this](const std::vector<sockets::PlayCount>& counts) {
        for (const auto& count : counts) {
            // Ids that the present course lacks are skipped, as can happen if the page has changed
            // its course while waiting.
            if (const auto episode = course().find(count.id))
                episode->pNum = count.play_amount;
        }
    };
    shell::CGlobalData::g_skstatistics->getplayvalue(typeId, platform::guard(this, updatevalue));
}

} // namespace coursepages
