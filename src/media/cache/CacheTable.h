#pragma once

// What the picture table and the media table share: remote addresses with the files stored for them, kept
// in the save file.

#include "model/base/Forward.h"

#include <QHash>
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
    std::vector<CacheEntry> m_entries;

    // Each address's path again, so that a look-up does not walk the list: tables grow with every picture
    // that was ever shown.
    QHash<QString, QString> m_paths;
};

} // namespace media
