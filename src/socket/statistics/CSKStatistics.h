#pragma once

// Reports plays, likes, downloads and favourites, and hands back the item's new counters. Only a success
// calls back. A kind is TYPE_VIDEO or TYPE_SOUND; a type id is that of the item's group.

#include "socket/statistics/StatisticsLogs.h"

namespace sockets {

class CSKStatistics {
public:
    static constexpr const char* TYPE_VIDEO = "1";
    static constexpr const char* TYPE_SOUND = "2";

    // The daily points box was shown.
    void advsend();

    // Fetches the play counts of a group's items.
    void getplayvalue(const QString& typeId, PlayCountsCallback callback);

    // Calls back twice: for the play, and later for the points that it earned.
    void playsend(const QString& kind, const QString& itemId, const PlayCallback& callback);

    void likesend(const QString& kind, const QString& itemId, ItemCallback callback);

    // These three queue, so that none is lost when many are sent at once.
    void downloadsend(const QString& kind, const QString& itemId, ItemCallback callback = {});
    void rmdownloadsend(const QString& kind, const QString& itemId, ItemCallback callback = {});
    void favsend(const QString& typeId, const QString& kind, const QString& itemId,
                 ItemCallback callback = {});

private:
    CAdvLog m_advLog;
    CDownloadlog m_downloadLog;
    CPlaylog m_playLog;
    CLikelog m_likeLog;
    CFavLog m_favLog;
    CPlaylog_addscroe m_pointsLog;
    CRMDownloadlog m_removalLog;
    CPlayLogbyTypeid m_playCounts;
};

} // namespace sockets
