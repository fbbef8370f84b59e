#pragma once

// The media table: where the download of each media address is stored.

#include "media/cache/CacheTable.h"

namespace media {

class CDLCacheTable : public CacheTable {
public:
    // "file://" and the absolute path, or an empty text. An entry whose file has gone, or that names a
    // folder, is forgotten.
    QString checkurl(const QString& url);

    // Replaces an entry whose file has gone.
    void pushdata(const QString& url, const QString& pic) override;

    // Whether there was an entry. The file stays.
    bool clearurl(const QString& url) { return remove(url); }

    // Downloads are removed only one by one, through clearurl().
    void clear() {}

protected:
    // A save file may list every address twice, so its known entries are checked as its paths are.
    void pushloaded(const QString& url, const QString& pic, baselib::PathsInside& inStorage) override;

private:
    template <class InStorage>
    QString check(const QString& url, InStorage&& inStorage);
};

} // namespace media
