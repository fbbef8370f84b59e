#include "media/cache/CacheTable.h"

#include "baselib/values/StoragePath.h"
#include "model/storage/Records.h"

namespace media {

void CacheTable::pushdata(const QString& url, const QString& pic) {
    if (!find(url))
        aCacheTable.push_back({url, pic});
}

void CacheTable::save(model::Writer& out) const {
    model::writeList(out, aCacheTable, [](model::Writer& body, const CacheEntry& entry) {
        if (!model::allFit(entry.url, entry.pic))
            return false;
        model::writeFields(body, entry.url, entry.pic);
        return true;
    });
}

void CacheTable::load(model::Reader& in) {
    for (int left = in.readInt(); left > 0 && in.ok(); --left) {
        CacheEntry entry;
        model::readFields(in, entry.url, entry.pic);
        if (in.ok() && baselib::storagePath(entry.pic))
            pushdata(entry.url, entry.pic);
    }
}

const CacheEntry* CacheTable::find(const QString& url) const {
    const auto found = std::find_if(aCacheTable.begin(), aCacheTable.end(),
                                    [&](const CacheEntry& entry) { return entry.url == url; });
    return found == aCacheTable.end() ? nullptr : &*found;
}

bool CacheTable::remove(const QString& url) {
    // A copy: `url` may be the entry's own field.
    return std::erase_if(aCacheTable, [url](const CacheEntry& entry) { return entry.url == url; }) > 0;
}

} // namespace media
