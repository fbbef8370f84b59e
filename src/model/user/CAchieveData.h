#pragma once

// The achievement page: activity by day, and what was watched and heard lately.

#include "model/base/Forward.h"

#include <QStringList>

#include <vector>

namespace model {

// One day: its score, then the numbers of sign-ins, videos, sounds and comments.
struct CAchieveItem {
    QString activeness{};
    QString ndenglu{};
    QString nvideo{};
    QString nsound{};
    QString ncomment{};
    QString note{};
};

struct CAchieveData {
    void clean();

    // Swaps the entries of `apitem` for the catalogues' own objects, where they have them.
    void updaterecommenddata();

    QString activeness;

    // The day that the page shows.
    int bindex = 0;
    bool bdirty = false;

    // The dates of the days in `aitem`.
    QStringList m_artx{"2016年6月"};
    std::vector<CAchieveItem> aitem;
    std::vector<ItemPtr> apitem;
};

} // namespace model
