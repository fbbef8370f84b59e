#pragma once

// A video course or an audio album as the pages and the pickers see it, whichever of the two it is.

#include "model/base/Forward.h"

#include <QString>

#include <functional>
#include <vector>

namespace coursepages {

using Episodes = std::vector<model::ItemPtr>;

struct Course {
    // Null gives a course without episodes.
    static Course of(const model::VideoGroupPtr& group);
    static Course of(const model::SoundGroupPtr& group);

    // Null when the course has no such episode.
    model::ItemPtr find(const QString& id) const;
    // Puts an episode on the download list, unless it is there already.
    void queueDownload(const QString& id) const;

    QString typeID;
    QString title;
    // What shares are counted under.
    QString columnID;
    Episodes episodes;
    // Stores a counter from a reply in the group.
    std::function<void(int code, const QString& count, bool state, const QString& id)> updatetype;
};

} // namespace coursepages
