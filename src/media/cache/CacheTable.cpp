#include "media/cache/CacheTable.h"

#include "baselib/values/StoragePath.h"
#include "model/storage/Records.h"

namespace media {

void CacheTable::pushdata(const QString& url, const QString& pic) {
    if (m_paths.contains(url))
        return;
    m_paths.insert(url, pic);
    m_entries.push_back({url, pic});
}

void CacheTable::save(model::Writer& out) const {
    model::writeList(out, m_entries, [](model::Writer& body, const CacheEntry& entry) {
        if (!model::allFit(entry.url, entry.pic))
            return false;
        model::writeFields(body, entry.url, entry.pic);
        return true;
    });
}

void CacheTable::load(model::Reader& in) {
    baselib::PathsInside inStorage = baselib::PathsInside::storage();
    for (int left = in.readInt(); left > 0 && in.ok(); --left) {
        CacheEntry entry;
        model::readFields(in, entry.url, entry.pic);
        if (in.ok() && inStorage(entry.pic))
            pushdata(entry.url, entry.pic);
    }
}

const QString* CacheTable::find(const QString& url) const {
    const auto found = m_paths.constFind(url);
    return found == m_paths.constEnd() ? nullptr : &*found;
}

bool CacheTable::remove(const QString& url) {
    // A copy: `url` may be the entry's own field.
    const QString removed = url;
    if (!m_paths.remove(removed))
        return false;
    std::erase_if(m_entries, [&](const CacheEntry& entry) { return entry.url == removed; });
    return true;
}

void CacheTable::removePaths(const QString& pic) {
    const QString removed = pic;
    std::erase_if(m_entries, [&](const CacheEntry& entry) {
        if (entry.pic != removed)
            return false;
        m_paths.remove(entry.url);
        return true;
    });
}

void CacheTable::removeAll() {
    m_entries.clear();
    m_paths.clear();
}

} // namespace media
