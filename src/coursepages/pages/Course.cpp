/*
 * Turns a video or a sound group into one common Course, so that pages and pickers need not tell
 * them apart. The list is a copy but the episodes are shared, so a change to one shows in the
 * group as well. The bound updatetype holds the group and keeps it alive as long as the Course or
 * a copy of it exists.
 */
#include "coursepages/pages/Course.h"

#include "model/catalogues/CGSoundData.h"
#include "model/catalogues/CGVideoData.h"
#include "model/downloads/CDownLoadData.h"
#include "model/items/CSoundData.h"
#include "model/items/CVideoData.h"
#include "platform/clock/Clock.h"
#include "shell/hubs/CGlobalData.h"

#include <QDateTime>

namespace coursepages {

namespace {

template <class Group>
Course courseOf(const std::shared_ptr<Group>& group) {
    // This Course has an empty updatetype, and calling that would throw.
    if (!group)
        return {};
    return {group->typeID, group->title, group->columnID, Episodes(group->aqz.begin(), group->aqz.end()),
            std::bind_front(&Group::updatetype, group)};
}

} // namespace

Course Course::of(const model::VideoGroupPtr& group) {
    return courseOf(group);
}

Course Course::of(const model::SoundGroupPtr& group) {
    return courseOf(group);
}

// Searches from the front, so the first of several equal ids wins.
model::ItemPtr Course::find(const QString& id) const {
    const auto found = std::find_if(episodes.begin(), episodes.end(),
                                    [&](const auto& episode) { return episode->id == id; });
    return found == episodes.end() ? nullptr : *found;
}

void Course::queueDownload(const QString& id) const {
    const auto episode = find(id);
    if (!episode)
        return;
    // A double holds whole numbers exactly up to 2^53, far more than these milliseconds need.
    const auto now = static_cast<double>(platform::Clock::wallTime().toMSecsSinceEpoch());
    if (episode->isVideo())
        shell::CGlobalData::g_dldata->addDLKCData(episode, now, typeID);
    else
        shell::CGlobalData::g_dldata->addDLMMData(episode, now, typeID);
}

} // namespace coursepages
