#pragma once

// The picture downloader: fetches two pictures at a time, stores them re-encoded, enters them in the picture
// table and tells the loaders that wait. Further requests queue up and start half a second apart.

#include "platform/net/HttpTransfer.h"

#include <array>
#include <deque>

namespace baselib {
class CTickEvent;
}

namespace media {

class CDownloadManager : public platform::Object {
public:
    // Called, with 0, only when the download has failed.
    using Result = std::function<void(int)>;

    CDownloadManager();

    void download(const QString& url, const QString& savefile, Result result);

    // The caller is about to write `savefile` itself: no download, past or pending, stands for it any more.
    void reclaim(const QString& savefile);

private:
    struct Request {
        QString url;
        QString savefile;
        Result result;
    };

    struct Slot {
        platform::HttpTransfer transfer;
        Request request;
    };

    static constexpr int dlnum = 2;

    bool start(const Request& request);
    void onTick(baselib::CTickEvent& tick);
    static void finish(const Request& request, const platform::HttpResponse& response);

    std::array<Slot, dlnum> m_slots;
    std::deque<Request> m_arqueen;
    double m_waited = 0;
};

} // namespace media
