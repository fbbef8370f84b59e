/*
 * Answers look-ups from the base table's indexes; clear() alone goes to the disk.
 */
#include "media/cache/CNCacheTable.h"

#include "baselib/values/StoragePath.h"
#include "platform/runtime/Files.h"

namespace media {

QString CNCacheTable::checkurl(const QString& url) const {
    const QString* pic = find(url);
    return pic ? *pic : QString();
}

void CNCacheTable::removepic(const QString& pic) {
    removePaths(pic);
}

void CNCacheTable::clear() {
    baselib::PathsInside inStorage = baselib::PathsInside::storage();
    // The files go before the entries, since the list is what names them. An entry whose path is
    // refused is still forgotten.
    for (const CacheEntry& entry : aCacheTable()) {
        // A damaged path may name a whole folder.
        const auto path = inStorage(entry.pic);
        if (path && !platform::files::isFolder(*path))
            platform::files::remove(*path);
    }
    removeAll();
}

} // namespace media
