#include "media/cache/CacheTable.h"

#include "baselib/values/StoragePath.h"
#include "model/storage/Records.h"

#include <algorithm>
#include <limits>

namespace media {

void CacheTable::pushdata(const QString& url, const QString& pic) {
    const std::size_t hash = PositionIndex::hashOf(url);
    if (positionOf(url, hash))
        return;
    m_byUrl.insert(hash, m_entries.size());
    const std::size_t picHash = PositionIndex::hashOf(pic);
    if (!firstWithPath(pic, picHash))
        m_byPic.insert(picHash, m_entries.size());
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
    const std::size_t removed = *position;
    const QString pic = m_entries[removed].pic;
    const std::size_t picHash = PositionIndex::hashOf(pic);
    const bool wasFirst = firstWithPath(pic, picHash) == removed;
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(removed));
    renumber([removed](std::size_t at) -> std::optional<std::size_t> {
        if (at == removed)
            return std::nullopt;
        return at < removed ? at : at - 1;
    });
    if (wasFirst) {
        // Any later entry with the same path is the first one now.
        const auto next = std::find_if(m_entries.begin() + std::ptrdiff_t(removed), m_entries.end(),
                                       [&](const CacheEntry& entry) { return entry.pic == pic; });
        if (next != m_entries.end())
            m_byPic.insert(picHash, std::size_t(next - m_entries.begin()));
    }
    return true;
}

void CacheTable::removePaths(const QString& pic) {
    // Each new picture comes here with a path that no entry has yet.
    if (!firstWithPath(pic, PositionIndex::hashOf(pic)))
        return;
    // A copy: `pic` may be an entry's own field.
    const QString removed = pic;
    constexpr std::size_t gone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> moved(m_entries.size(), gone);
    std::size_t kept = 0;
    for (std::size_t at = 0; at < m_entries.size(); ++at) {
        if (m_entries[at].pic != removed)
            moved[at] = kept++;
    }
    std::erase_if(m_entries, [&](const CacheEntry& entry) { return entry.pic == removed; });
    renumber([&](std::size_t at) -> std::optional<std::size_t> {
        if (moved[at] == gone)
            return std::nullopt;
        return moved[at];
    });
}

void CacheTable::removeAll() {
    m_entries.clear();
    m_byUrl.clear();
    m_byPic.clear();
}

std::optional<std::size_t> CacheTable::positionOf(const QString& url, std::size_t hash) const {
    return m_byUrl.find(hash, [&](std::size_t position) { return m_entries[position].url == url; });
}

std::optional<std::size_t> CacheTable::firstWithPath(const QString& pic, std::size_t hash) const {
    return m_byPic.find(hash, [&](std::size_t position) { return m_entries[position].pic == pic; });
}

template <class Renumbered>
void CacheTable::renumber(Renumbered renumbered) {
    m_byUrl.renumber(renumbered);
    m_byPic.renumber(renumbered);
}

} // namespace media
