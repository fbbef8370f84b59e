#pragma once

// The picture table: where the picture of each remote address is stored.

#include "media/cache/CacheTable.h"

namespace media {

class CNCacheTable : public CacheTable {
public:
    // The stored path, or an empty text. The file is not looked at.
    QString checkurl(const QString& url) const;

    // The file stays.
    void removeurl(const QString& url) { remove(url); }

    // Forgets the addresses that a file stood for, now that it holds another picture. The head pictures and
    // the enterprise's picture have one file each, whoever is signed in.
    void removepic(const QString& pic);

    // Deletes every listed file, too.
    void clear();
};

} // namespace media
