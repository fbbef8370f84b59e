/*
 * Answers queries on the template model: a random starter card, an element of the saved card, and
 * the catalogues by tag. elementsOf() finds the group of a kind in a mixed list, while catalogue()
 * picks the whole list that belongs to a kind. The public queries return copies, which are empty
 * for an unknown kind or an index out of range.
 */
#include "heartwords/templates/CXinyinData.h"

#include <QRandomGenerator>

#include <algorithm>

namespace heartwords {
namespace {

const std::vector<XyElement>& elementsOf(const CXinyinData::Groups& groups, int kind) {
    // Static, so that the returned reference outlives the call.
    static const std::vector<XyElement> none;
    for (const CXyGroupData& group : groups) {
        if (group.e_type == kind)
            return group.aqz;
    }
    return none;
}

} // namespace

std::optional<XyCard> CXinyinData::getmixdata() const {
    const auto& sentences = elementsOf(acurrent, TYPE_TEXT);
    const auto& backgrounds = elementsOf(acurrent, TYPE_BACKGROUND);
    const auto& stickers = elementsOf(acurrent, TYPE_SPRITE);
    // The shortest list sets the range. With 5 sentences, 4 backgrounds and 3 stickers the index
    // runs from 0 to 2 and fits all three.
    const auto count = static_cast<int>(std::min({sentences.size(), backgrounds.size(), stickers.size()}));
    if (count == 0)
        return std::nullopt;
    const int index = QRandomGenerator::global()->bounded(count);
    return XyCard{.bk = backgrounds[index], .sp = stickers[index], .txt = sentences[index]};
}

std::optional<XyElement> CXinyinData::getcustomerdata(int kind) const {
    const auto& elements = elementsOf(acustomer, kind);
    return elements.empty() ? std::nullopt : std::optional(elements.front());
}

std::vector<XyElement> CXinyinData::getdataarray(int kind, int index) const {
    const Groups& groups = catalogue(kind);
    if (index < 0 || index >= std::ssize(groups))
        return {};
    return groups[index].aqz;
}

std::vector<XyTag> CXinyinData::gettagarray(int kind) const {
    std::vector<XyTag> tags;
    // A tag's position here is the index that getdataarray() takes.
    for (const CXyGroupData& group : catalogue(kind))
        tags.push_back({group.groupname, group.groupnewflag});
    return tags;
}

const CXinyinData::Groups& CXinyinData::catalogue(int kind) const {
    static const Groups none;
    switch (kind) {
    case TYPE_TEXT: return atext;
    case TYPE_BACKGROUND: return abackground;
    case TYPE_SPRITE: return asprite;
    default: return none;
    }
}

} // namespace heartwords
