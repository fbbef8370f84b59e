/*
 * Fetches pictures in a fixed set of slots and keeps a queue for what does not fit. A finished
 * reply is decoded, stored and entered in g_ncacheTable, and then the loaders waiting in
 * g_prencacheTable are told; a failure at any of these steps sends them an error notice instead.
 * The tick moves the queue forward, one request at a time.
 */
#include "media/pictures/CDownloadManager.h"

#include "baselib/core/CTick.h"
#include "baselib/values/StoragePath.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "media/cache/CPreNCacheTable.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"

namespace media {

namespace {

constexpr double QueueInterval = 500;

// A reply that does not decode gives a null picture and counts as a failure, as does a path
// outside storage. The name decides the format: "jpg" anywhere in it means JPEG, anything else
// PNG.
bool store(const QImage& picture, const QString& savefile) {
    const auto path = baselib::storagePath(savefile);
    if (picture.isNull() || !path)
        return false;
    return platform::files::write(*path, savefile.contains("jpg") ? platform::bitmap::encodeJpeg(picture)
                                                                  : platform::bitmap::encodePng(picture));
}

} // namespace

CDownloadManager::CDownloadManager() {
    baselib::CTick::instance().addEventListener(baselib::CTickEvent::TICK, this, &CDownloadManager::onTick);
}

void CDownloadManager::download(const QString& url, const QString& savefile, Result result) {
    if (url.isEmpty())
        return;
    Request request{url, savefile, std::move(result)};
    // A free slot is taken at once, even when older requests are still queued.
    if (!start(request))
        m_arqueen.push_back(std::move(request));
}

void CDownloadManager::reclaim(const QString& savefile) {
    const auto withdraw = [&savefile](const Request& request) {
        if (request.savefile != savefile)
            return false;
        // The waiting loaders are told, but the request's own result function is not called.
        CMainData::g_prencacheTable->errornotice(request.url);
        return true;
    };
    std::erase_if(m_arqueen, withdraw);
    for (auto& slot : m_slots) {
        // A slot keeps its last request after the transfer has ended, so only an active one may be
        // matched.
        if (slot.transfer.active() && withdraw(slot.request))
            slot.transfer.abandon();
    }
    CMainData::g_ncacheTable->removepic(savefile);
}

bool CDownloadManager::start(const Request& request) {
    for (auto& slot : m_slots) {
        if (slot.transfer.active())
            continue;
        platform::HttpRequest get;
        get.url = request.url;
        platform::HttpTransfer::Callbacks callbacks;
        // The callback holds its own copy, because slot.request is overwritten by the next start.
        callbacks.onFinished = [request](const platform::HttpResponse& reply) { finish(request, reply); };
        slot.request = request;
        slot.transfer.start(get, std::move(callbacks));
        return true;
    }
    return false;
}

void CDownloadManager::onTick(baselib::CTickEvent& tick) {
    if (m_arqueen.empty())
        return;
    m_waited += tick.interval;
    if (m_waited < QueueInterval)
        return;
    // With ticks of 200 the sum passes 500 at the third, which tries one request. If no slot is
    // free, the request stays at the front and waits another full interval.
    m_waited = 0;
    if (start(m_arqueen.front()))
        m_arqueen.pop_front();
}

void CDownloadManager::finish(const Request& request, const platform::HttpResponse& response) {
    if (response.ok() && store(platform::bitmap::decode(response.body), request.savefile)) {
        // The file now holds this picture, so older entries for it must go before the new one is
        // made. The notice comes last, when the loaders can find the entry.
        CMainData::g_ncacheTable->removepic(request.savefile);
        CMainData::g_ncacheTable->pushdata(request.url, request.savefile);
        CMainData::g_prencacheTable->notice(request.url);
        return;
    }
    CMainData::g_prencacheTable->errornotice(request.url);
    if (request.result)
        request.result(0);
}

} // namespace media
