/*
 * Each look-up also tests the disk: check() hands out an entry only while its file is there and
 * otherwise forgets it, so that pushdata() can then add the address anew with another path.
 */
#include "media/cache/CDLCacheTable.h"

#include "baselib/values/StoragePath.h"
#include "platform/runtime/Files.h"

namespace media {

QString CDLCacheTable::checkurl(const QString& url) {
    return check(url, baselib::storagePath);
}

void CDLCacheTable::pushdata(const QString& url, const QString& pic) {
    if (checkurl(url).isEmpty())
        CacheTable::pushdata(url, pic);
}

void CDLCacheTable::pushloaded(const QString& url, const QString& pic, baselib::PathsInside& inStorage) {
    if (check(url, inStorage).isEmpty())
        CacheTable::pushdata(url, pic);
}

template <class InStorage>
QString CDLCacheTable::check(const QString& url, InStorage&& inStorage) {
    const QString* pic = find(url);
    if (!pic)
        return {};
    const auto path = inStorage(*pic);
    // A damaged entry may name a folder, which deleting the download would take along.
    if (path && platform::files::exists(*path) && !platform::files::isFolder(*path))
        return "file://" + *path;
    // `pic` points into the entry and must not be read after this.
    remove(url);
    return {};
}

} // namespace media
