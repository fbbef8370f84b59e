/*
 * Merges requests for one address into a single download: the first enlist() creates the request
 * and has its caller start, later ones merely join the waiters. notice() or errornotice() takes
 * the request out, and the address counts as new again. A download that ended without either call
 * would leave its address pending, and later requests would wait in vain.
 */
#include "media/cache/CPreNCacheTable.h"

#include <algorithm>

namespace media {

bool CPreNCacheTable::enlist(const QString& url, const QString& pic, const platform::Object* loader,
                             Tell tell) {
    const auto request = std::find_if(m_requests.begin(), m_requests.end(),
                                      [&](const Request& pending) { return pending.url == url; });
    if (request == m_requests.end()) {
        m_requests.push_back({url, pic, {{loader, std::move(tell)}}});
        return true;
    }
    // A loader that asks twice is told once, through its first callback.
    auto& waiters = request->arLoadFile;
    if (std::none_of(waiters.begin(), waiters.end(),
                     [&](const Waiter& waiter) { return waiter.loader.is(loader); }))
        waiters.push_back({loader, std::move(tell)});
    return false;
}

bool CPreNCacheTable::isPending(const QString& url) const {
    return std::any_of(m_requests.begin(), m_requests.end(),
                       [&](const Request& pending) { return pending.url == url; });
}

void CPreNCacheTable::notice(const QString& text) {
    // Taken out first, because a waiter may ask for another picture at once.
    const Request request = take(text);
    for (const Waiter& waiter : request.arLoadFile)
        waiter.tell(request.pic);
}

void CPreNCacheTable::errornotice(const QString& text) {
    take(text);
}

// If two addresses share a path, the path ends the older request alone.
CPreNCacheTable::Request CPreNCacheTable::take(const QString& text) {
    const auto found = std::find_if(m_requests.begin(), m_requests.end(), [&](const Request& pending) {
        return pending.url == text || pending.pic == text;
    });
    if (found == m_requests.end())
        return {};
    Request request = std::move(*found);
    m_requests.erase(found);
    return request;
}

} // namespace media
