#pragma once

// What the picture table and the media table share: remote addresses with the files stored for them, kept
// in the save file.

#include "model/base/Forward.h"

#include <QString>

#include <vector>

namespace media {

struct CacheEntry {
    QString url;

    // Relative to private storage.
    QString pic;
};

class CacheTable {
public:
    virtual ~CacheTable() = default;

    // Changes nothing for a known address.
    virtual void pushdata(const QString& url, const QString& pic);

    void save(model::Writer& out) const;

    // Leaves out entries whose path leads out of private storage.
    void load(model::Reader& in);

    std::vector<CacheEntry> aCacheTable;

protected:
    const CacheEntry* find(const QString& url) const;
    bool remove(const QString& url);
};

} // namespace media
