#pragma once

// An ordered list of groups as the server sends it. Every lookup answers the first match, or null.

#include "model/base/CDataBase.h"
#include "model/catalogues/CGSoundData.h"
#include "model/catalogues/CGVideoData.h"

namespace model {

template <class G>
using Groups = std::vector<std::shared_ptr<G>>;

template <class G>
std::shared_ptr<G> findGroupHolding(const Groups<G>& groups, const QString& id) {
    for (const auto& group : groups) {
        if (group->searchid(id))
            return group;
    }
    return nullptr;
}

template <class G>
typename G::ItemPointer findItem(const Groups<G>& groups, const QString& id) {
    const auto group = findGroupHolding(groups, id);
    return group ? group->searchid(id) : nullptr;
}

// A group without a type id matches nothing.
template <class G>
std::shared_ptr<G> findGroupOfType(const Groups<G>& groups, const QString& type) {
    for (const auto& group : groups) {
        if (!type.isEmpty() && group->typeID == type)
            return group;
    }
    return nullptr;
}

template <class G>
class Catalogue : public CDataBase {
public:
    typename G::ItemPointer searchid(const QString& id) const { return findItem(groups, id); }
    std::shared_ptr<G> searchtypeid(const QString& type) const { return findGroupOfType(groups, type); }

    // The groups stay whole for whoever still holds them.
    void clean() {
        groups.clear();
        bDirty = true;
    }

    Groups<G> groups;
};

class VideoCatalogue : public Catalogue<CGVideoData> {
public:
    VideoGroupPtr searchGVDbyid(const QString& id) const { return findGroupHolding(groups, id); }
};

} // namespace model
