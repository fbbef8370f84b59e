#pragma once

// The pictures that are being fetched, each with the loaders that wait for it.

#include "platform/core/Object.h"

#include <vector>

namespace media {

class CPreNCacheTable {
public:
    // True when the request is new and the caller must start the download; otherwise the first requester's
    // path holds. A loader is an Object with a cacheLoadfile(path) method, and is held weakly.
    template <class Loader>
    bool pushdata(const QString& url, const QString& pic, Loader* loader) {
        return enlist(url, pic, loader, platform::guard(loader, &Loader::cacheLoadfile));
    }

    bool isPending(const QString& url) const;

    // These end the request with that address or path. Only the first tells its waiters.
    void notice(const QString& text);
    void errornotice(const QString& text);

private:
    using Tell = std::function<void(const QString&)>;

    struct Waiter {
        platform::WeakObject loader;
        Tell tell;
    };

    struct Request {
        QString url;
        QString pic;
        std::vector<Waiter> arLoadFile;
    };

    bool enlist(const QString& url, const QString& pic, const platform::Object* loader, Tell tell);

    // Without waiters when there is no such request.
    Request take(const QString& text);

    std::vector<Request> m_requests;
};

} // namespace media
