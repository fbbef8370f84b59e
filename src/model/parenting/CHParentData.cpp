/*
 * Finds articles and adverts by linear search and changes the held data directly, while the save
 * file takes just the buttons. Counter updates go through pointers to the previews, so the lists
 * need no rewriting. Clearing the data or removing an advert marks it dirty.
 */
#include "model/parenting/CHParentData.h"

#include "baselib/values/Numbers.h"
#include "model/storage/Records.h"
#include "shell/hubs/CGlobalData.h"

namespace model {

void CHParentData::clear() {
    abtn.clear();
    ad.clear();
    topic.clear();
    lastsj.clear();
    lastfb.clear();
    bDirty = true;
}

// The group is returned, not the preview, since the group's getid is the key of the feed's row.
PreviewGroupPtr CHParentData::updatevalue(const QString& id, const QJsonValue& values) {
    for (const PreviewGroupPtr& group : lastsj) {
        if (const auto preview = findPreview(group->pGroup, id)) {
            preview->updateCounters(values);
            return group;
        }
    }
    return nullptr;
}

PreviewPtr CHParentData::updatevalue_fb(const QString& id, const QJsonValue& values) {
    auto preview = findPreview(lastfb, id);
    if (preview)
        preview->updateCounters(values);
    return preview;
}

// The pointer refers into `ad`, so it must not be kept while adverts are added, removed or
// cleared.
const CYEADData* CHParentData::checkad(int index) const {
    const auto found = std::find_if(ad.begin(), ad.end(), [&](const CYEADData& advert) {
        return baselib::parseNumber(advert.position) == index;
    });
    return found == ad.end() ? nullptr : &*found;
}

void CHParentData::remoread(const CYEADData& advert) {
    // `advert` may be an element of `ad` itself, as checkad returns, because it is not read after
    // the erase.
    const auto found =
        std::find_if(ad.begin(), ad.end(), [&](const CYEADData& held) { return held.id == advert.id; });
    if (found != ad.end())
        ad.erase(found);
    bDirty = true;
    shell::CGlobalData::update();
}

void CHParentData::save(Writer& out) const {
    writeRecords(out, abtn, CBtnData::storable);
}

void CHParentData::load(Reader& in) {
    abtn = readRecords<CBtnData>(in);
}

} // namespace model
