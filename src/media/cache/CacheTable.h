#pragma once

// What the picture table and the media table share: remote addresses with the files stored for them, kept
// in the save file.

#include "model/base/Forward.h"

#include <QHash>
#include <QString>

#include <list>

namespace baselib {
class PathsInside;
} // namespace baselib

namespace media {

struct CacheEntry {
    QString url;

    // Relative to private storage.
    QString pic;
};

class CacheTable {
public:
    CacheTable() = default;

    // The indexes point into the entries.
    CacheTable(const CacheTable&) = delete;
    CacheTable& operator=(const CacheTable&) = delete;

    virtual ~CacheTable() = default;

    // Changes nothing for a known address.
    virtual void pushdata(const QString& url, const QString& pic);

    void save(model::Writer& out) const;

    // Leaves out entries whose path leads out of private storage.
    void load(model::Reader& in);

    // In the order of adding.
    const std::list<CacheEntry>& aCacheTable() const { return m_entries; }

protected:
    // The stored path of an address, or nothing.
    const QString* find(const QString& url) const;

    bool remove(const QString& url);
    void removePaths(const QString& pic);
    void removeAll();

    // Adds an entry of the save file, whose path `inStorage` has let in, as pushdata() would.
    virtual void pushloaded(const QString& url, const QString& pic, baselib::PathsInside& inStorage);

private:
    using Entry = std::list<CacheEntry>::iterator;

    struct Place {
        Entry entry;
        std::list<Entry>::iterator sharer;
    };

    // Tables grow with every picture that was ever shown, and a save file may repeat every address, so
    // neither a look-up nor a removal walks them: a list lets an entry go without moving the others, and
    // each address, and each path, knows where its entries stand.
    std::list<CacheEntry> m_entries;
    QHash<QString, Place> m_byUrl;

    // Every entry with that path, which many addresses may share.
    QHash<QString, std::list<Entry>> m_byPic;
};

} // namespace media
