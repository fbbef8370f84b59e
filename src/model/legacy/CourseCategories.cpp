/*
 * Searches the courses of all categories for an episode id, then either updates that episode in
 * place or builds a play list from the course around it. Both start at find, which hands back an
 * iterator into the course's own vector. Lists must be added with createData before pushdata can
 * fill them.
 */
#include "model/legacy/CourseCategories.h"

#include "baselib/values/LooseJson.h"

#include <algorithm>

namespace model {

void CourseCategories::pushdata(int index, CCourseData course) {
    constexpr int MostCategories = 6;
    if (index < 0 || index >= MostCategories || index >= std::ssize(all))
        return;
    all[static_cast<std::size_t>(index)].push_back(std::move(course));
    bDirty = true;
}

void CourseCategories::updatesynchronize(const CQBdata& record) {
    const auto [episodes, episode] = find(record.id);
    if (!episodes)
        return;
    episode->gNum = record.gNum;
    episode->bis_like = record.bis_like;
    episode->pNum = record.pNum;
    episode->dNum = record.dNum;
}

std::vector<CQBdata> CourseCategories::episodesFrom(const QString& id) {
    std::vector<CQBdata> rotated;
    // With episodes a, b, c, d and the id of c, the copy is c, d, a, b. An unknown id leaves it
    // empty.
    if (const auto [episodes, episode] = find(id); episodes)
        std::rotate_copy(episodes->begin(), episode, episodes->end(), std::back_inserter(rotated));
    return rotated;
}

QString CourseCategories::playList(const std::vector<CQBdata>& episodes) {
    QJsonArray entries;
    for (const CQBdata& episode : episodes)
        entries.append(QJsonObject{{"url", episode.url()}, {"head", ""}});
    return baselib::json::stringify(entries);
}

// A null `episodes` means no match and must be tested before the iterator is used, which holds
// only while that course's vector is unchanged.
CourseCategories::Place CourseCategories::find(const QString& id) {
    for (Courses& category : all) {
        for (CCourseData& course : category) {
            auto& episodes = course.sub_article.aqbly;
            const auto episode = std::find_if(episodes.begin(), episodes.end(),
                                              [&](const CQBdata& held) { return held.id == id; });
            if (episode != episodes.end())
                return {&episodes, episode};
        }
    }
    return {};
}

} // namespace model
