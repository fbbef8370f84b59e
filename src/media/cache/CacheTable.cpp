#include "media/cache/CacheTable.h"

#include "baselib/values/StoragePath.h"
#include "model/storage/Records.h"

namespace media {

void CacheTable::pushdata(const QString& url, const QString& pic) {
    const std::size_t hash = PositionIndex::hashOf(url);
    if (positionOf(url, hash))
        return;
    m_byUrl.insert(hash, m_entries.size());
    m_byPic.insert(PositionIndex::hashOf(pic), m_entries.size());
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
    const int count = in.readInt();

    // A damaged count cannot ask for more than the bytes that are left: each entry takes at least four.
    const qsizetype expected = std::clamp<qsizetype>(count, 0, in.remaining() / 4);
    m_entries.reserve(m_entries.size() + expected);
    m_byUrl.reserve(m_entries.size() + expected);
    m_byPic.reserve(m_entries.size() + expected);

    for (int left = count; left > 0 && in.ok(); --left) {
        CacheEntry entry;
        model::readFields(in, entry.url, entry.pic);
        if (in.ok() && inStorage(entry.pic))
            pushdata(entry.url, entry.pic);
    }
    if (!in.ok())
        m_entries.shrink_to_fit();
}

const QString* CacheTable::find(const QString& url) const {
    const auto position = positionOf(url, PositionIndex::hashOf(url));
    return position ? &m_entries[*position].pic : nullptr;
}

bool CacheTable::remove(const QString& url) {
    const auto position = positionOf(url, PositionIndex::hashOf(url));
    if (!position)
        return false;
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(*position));
    reindex();
    return true;
}

void CacheTable::removePaths(const QString& pic) {
    // Each new picture comes here with a path that no entry has yet.
    const auto has = [&](std::size_t position) { return m_entries[position].pic == pic; };
    if (!m_byPic.find(PositionIndex::hashOf(pic), has))
        return;
    // A copy: `pic` may be an entry's own field.
    std::erase_if(m_entries, [removed = pic](const CacheEntry& entry) { return entry.pic == removed; });
    reindex();
}

void CacheTable::removeAll() {
    m_entries.clear();
    m_byUrl.clear();
    m_byPic.clear();
}

std::optional<std::size_t> CacheTable::positionOf(const QString& url, std::size_t hash) const {
    return m_byUrl.find(hash, [&](std::size_t position) { return m_entries[position].url == url; });
}

void CacheTable::reindex() {
    m_byUrl.clear();
    m_byPic.clear();
    m_byUrl.reserve(m_entries.size());
    m_byPic.reserve(m_entries.size());
    for (std::size_t position = 0; position < m_entries.size(); ++position) {
        m_byUrl.insert(PositionIndex::hashOf(m_entries[position].url), position);
        m_byPic.insert(PositionIndex::hashOf(m_entries[position].pic), position);
    }
}

} // namespace media
