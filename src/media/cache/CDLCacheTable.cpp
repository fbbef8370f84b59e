#include "media/cache/CDLCacheTable.h"

#include "baselib/values/StoragePath.h"
#include "platform/runtime/Files.h"

namespace media {

QString CDLCacheTable::checkurl(const QString& url) {
    const QString* pic = find(url);
    if (!pic)
        return {};
    const auto path = baselib::storagePath(*pic);
    if (path && platform::files::exists(*path))
        return "file://" + *path;
    remove(url);
    return {};
}

void CDLCacheTable::pushdata(const QString& url, const QString& pic) {
    if (checkurl(url).isEmpty())
        CacheTable::pushdata(url, pic);
}

} // namespace media
