#include "model/catalogues/CBuyerOneData.h"

namespace model {

namespace {

// The earlier group is left whole: a page or the play list may still hold it.
template <class G>
void replaceOrAppend(Groups<G>& groups, const std::shared_ptr<G>& group) {
    const auto earlier = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& held) { return held->typeID == group->typeID; });
    if (earlier == groups.end())
        groups.push_back(group);
    else
        *earlier = group;
}

} // namespace

void CBuyerOneData::pushVideo(const VideoGroupPtr& group) {
    replaceOrAppend(aqzly, group);
    bDirty = true;
}

void CBuyerOneData::pushSound(const SoundGroupPtr& group) {
    replaceOrAppend(ammdt, group);
    bDirty = true;
}

void CBuyerOneData::clean() {
    aqzly.clear();
    ammdt.clear();
    bDirty = true;
}

} // namespace model
