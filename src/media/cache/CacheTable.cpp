/*
 * Keeps three views of the same entries in step: the list owns them, m_byUrl finds one by its
 * address, and m_byPic gathers those that share a path. Adding and removing must touch all three.
 * The indexes hold list iterators, so they are cleaned while the entry still exists. Loading
 * rebuilds them by adding the entries one by one.
 */
#include "media/cache/CacheTable.h"

#include "baselib/values/StoragePath.h"
#include "model/storage/Records.h"

namespace media {

void CacheTable::pushdata(const QString& url, const QString& pic) {
    if (m_byUrl.contains(url))
        return;
    const Entry entry = m_entries.insert(m_entries.end(), {url, pic});
    // A new path gets an empty group here. Moving a std::list keeps the iterators to its elements,
    // so the stored places survive when the hash grows.
    std::list<Entry>& sharers = m_byPic[pic];
    m_byUrl.insert(url, {entry, sharers.insert(sharers.end(), entry)});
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
    // The count may be damaged, so nothing is reserved from it.
    for (int left = in.readInt(); left > 0 && in.ok(); --left) {
        CacheEntry entry;
        model::readFields(in, entry.url, entry.pic);
        // A read that breaks off inside an entry leaves its texts incomplete, hence the second
        // ok().
        if (in.ok() && inStorage(entry.pic))
            pushloaded(entry.url, entry.pic, inStorage);
    }
}

void CacheTable::pushloaded(const QString& url, const QString& pic, baselib::PathsInside&) {
    pushdata(url, pic);
}

const QString* CacheTable::find(const QString& url) const {
    const auto found = m_byUrl.constFind(url);
    return found == m_byUrl.constEnd() ? nullptr : &found->entry->pic;
}

bool CacheTable::remove(const QString& url) {
    const auto found = m_byUrl.constFind(url);
    if (found == m_byUrl.constEnd())
        return false;
    // Copied, because the erase ends what `found` refers to.
    const Place place = *found;
    m_byUrl.erase(found);
    const auto sharers = m_byPic.find(place.entry->pic);
    sharers->erase(place.sharer);
    if (sharers->empty())
        m_byPic.erase(sharers);
    // Last: `url` may be the entry's own field.
    m_entries.erase(place.entry);
    return true;
}

void CacheTable::removePaths(const QString& pic) {
    // take() lifts the whole group out first, so erasing its entries needs no upkeep of m_byPic.
    for (const Entry entry : m_byPic.take(pic)) {
        m_byUrl.remove(entry->url);
        m_entries.erase(entry);
    }
}

void CacheTable::removeAll() {
    m_byUrl.clear();
    m_byPic.clear();
    m_entries.clear();
}

} // namespace media
