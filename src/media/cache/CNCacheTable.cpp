#include "media/cache/CNCacheTable.h"

#include "baselib/values/StoragePath.h"
#include "platform/runtime/Files.h"

namespace media {

QString CNCacheTable::checkurl(const QString& url) const {
    const CacheEntry* entry = find(url);
    return entry ? entry->pic : QString();
}

void CNCacheTable::removepic(const QString& pic) {
    std::erase_if(aCacheTable, [pic](const CacheEntry& entry) { return entry.pic == pic; });
}

void CNCacheTable::clear() {
    for (const CacheEntry& entry : aCacheTable) {
        // A damaged path may name a whole folder.
        const auto path = baselib::storagePath(entry.pic);
        if (path && !platform::files::isFolder(*path))
            platform::files::remove(*path);
    }
    aCacheTable.clear();
}

} // namespace media
