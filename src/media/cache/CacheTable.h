#pragma once

// What the picture table and the media table share: remote addresses with the files stored for them, kept
// in the save file.

#include "media/cache/PositionIndex.h"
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

    // In the order of adding.
    const std::vector<CacheEntry>& aCacheTable() const { return m_entries; }

protected:
    // The stored path of an address, or nothing.
    const QString* find(const QString& url) const;

    bool remove(const QString& url);
    void removePaths(const QString& pic);
    void removeAll();

private:
    std::optional<std::size_t> positionOf(const QString& url, std::size_t hash) const;
    std::optional<std::size_t> firstWithPath(const QString& pic, std::size_t hash) const;

    // After a removal has moved the entries behind it.
    template <class Renumbered>
    void renumber(Renumbered renumbered);

    std::vector<CacheEntry> m_entries;

    // Tables grow with every picture that was ever shown, so neither an address nor a path is looked for
    // by walking the list. A path is filed for its first entry only, however many share it.
    PositionIndex m_byUrl;
    PositionIndex m_byPic;
};

} // namespace media
