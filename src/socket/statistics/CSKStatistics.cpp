/*
 * Passes each report on to the log that builds its query and reads its reply. The callbacks are
 * moved along because one log uses each of them; playsend alone feeds two logs.
 */
#include "socket/statistics/CSKStatistics.h"

namespace sockets {

void CSKStatistics::advsend() {
    m_advLog.send();
}

void CSKStatistics::getplayvalue(const QString& typeId, PlayCountsCallback callback) {
    m_playCounts.send(typeId, std::move(callback));
}

// The points log is started whatever becomes of the play log's request. Both need the callback, so
// it is taken by reference and copied into each.
void CSKStatistics::playsend(const QString& kind, const QString& itemId, const PlayCallback& callback) {
    m_playLog.send(kind, itemId, callback);
    m_pointsLog.send(kind, itemId, callback);
}

void CSKStatistics::likesend(const QString& kind, const QString& itemId, ItemCallback callback) {
    m_likeLog.send(kind, itemId, std::move(callback));
}

void CSKStatistics::downloadsend(const QString& kind, const QString& itemId, ItemCallback callback) {
    m_downloadLog.send(kind, itemId, std::move(callback));
}

void CSKStatistics::rmdownloadsend(const QString& kind, const QString& itemId, ItemCallback callback) {
    m_removalLog.send(kind, itemId, std::move(callback));
}

void CSKStatistics::favsend(const QString& typeId, const QString& kind, const QString& itemId,
                            ItemCallback callback) {
    m_favLog.send(typeId, kind, itemId, std::move(callback));
}

} // namespace sockets
