/*
 * Runs the downloads one at a time over a single endpoint. onTick() lets startNext() choose a
 * record, whose `ep` then ties it to the endpoint; later calls find the record again by searching
 * for that pointer. Hence one record at most may carry it, and unlink() comes before the next link
 * and before the endpoint dies. The endpoint's events end a download: onComplete() books the file,
 * a failure just cuts the link.
 */
#include "media/download/CEPManager.h"

#include "baselib/core/CTick.h"
#include "dialogs/notices/CToast.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "model/downloads/CDownLoadData.h"
#include "model/items/CCBaseData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "socket/statistics/CSKStatistics.h"

namespace media {
namespace {

using model::CDLData;
using model::DownloadPtr;
using shell::CGlobalData;
using sockets::CSKStatistics;

// In milliseconds.
constexpr qint64 PassInterval = 500;

// Sounds first.
std::vector<DownloadPtr> allRecords() {
    std::vector<DownloadPtr> records = CGlobalData::g_dldata->asounddata;
    const std::vector<DownloadPtr>& videos = CGlobalData::g_dldata->aybdata;
    records.insert(records.end(), videos.begin(), videos.end());
    return records;
}

template <class Predicate>
DownloadPtr firstRecord(Predicate matches) {
    for (const DownloadPtr& record : allRecords()) {
        if (matches(*record))
            return record;
    }
    return nullptr;
}

} // namespace

CEPManager::CEPManager() {
    m_endpoint.addEventListener(platform::Event::Complete, this, &CEPManager::onComplete);
    m_endpoint.addEventListener(platform::Event::Failed, this, &CEPManager::unlink);
    baselib::CTick::instance().addEventListener(baselib::CTickEvent::TICK, this, &CEPManager::onTick);
}

// A record may outlive the manager and must not keep the address of its endpoint.
CEPManager::~CEPManager() {
    unlink();
}

void CEPManager::stop() {
    m_stopped = true;
    m_endpoint.stop();
    if (const DownloadPtr record = linkedRecord())
        record->state = CDLData::Paused;
}

void CEPManager::resume() {
    for (const DownloadPtr& record : allRecords()) {
        // A record without an endpoint has lost its transfer and must queue again; the linked one
        // simply goes on.
        if (record->state == CDLData::Paused || record->state == CDLData::Downloading)
            record->state = record->ep ? CDLData::Downloading : CDLData::Waiting;
    }
    m_stopped = false;
    // Last, because it can finish or fail the download at once. A failure then leaves the record
    // Downloading; were the loop to run afterwards, it would queue the record again.
    m_endpoint.resume();
}

bool CEPManager::isPaused() const {
    return m_stopped || firstRecord([](const CDLData& record) { return record.state == CDLData::Paused; });
}

void CEPManager::updatedownloadstate() {
    // A deleted record is in neither list, so the search finds nothing although its transfer may
    // still run.
    if (!linkedRecord())
        m_endpoint.close();
}

void CEPManager::projectexit() {
    if (const DownloadPtr record = linkedRecord())
        record->state = CDLData::Waiting;
    // close() sends no event, so the link is cut here.
    unlink();
    m_endpoint.close();
}

void CEPManager::onTick(baselib::CTickEvent& tick) {
    if (m_stopped)
        return;
    m_sinceLastPass += tick.interval;
    if (m_sinceLastPass < PassInterval)
        return;
    // The surplus is dropped: with ticks of 200, a pass comes at 600 and the count starts again
    // from 0.
    m_sinceLastPass = 0;
    if (m_endpoint.isFree())
        startNext();
}

void CEPManager::startNext() {
    const DownloadPtr record = firstRecord([](const CDLData& candidate) {
        // A record without an address is passed over, so that it does not hold up those behind it.
        return candidate.state == CDLData::Waiting && !candidate.data->url.isEmpty();
    });
    if (!record)
        return;

    // A cancelled download ends without an event, and its record must not be credited with this one.
    unlink();
    record->state = CDLData::Downloading;
    record->ep = &m_endpoint;
    record->savePath = CDLData::pathFor(*record->data);
    // Held weakly, so that a record deleted during the transfer is not kept alive by the endpoint.
    m_endpoint.start(record->data->url, record->savePath, [weak = std::weak_ptr(record)] {
        if (const DownloadPtr finished = weak.lock())
            finished->callback();
    });
}

// The endpoint sends this event before it runs the completion handler, so the record's callback()
// comes after the booking.
void CEPManager::onComplete() {
    const DownloadPtr record = linkedRecord();
    if (!record)
        return;
    model::CCBaseData& item = *record->data;
    CMainData::g_dlcacheTable->pushdata(item.url, record->savePath);
    item.size = baselib::toInt(static_cast<double>(m_endpoint.fileSize()));
    item.bis_download = true;
    // Added in 64 bits, so that 2147483647 becomes 2147483648 instead of overflowing.
    item.dNum = QString::number(baselib::toInt(baselib::parseNumber(item.dNum)) + qint64{1});
    CGlobalData::g_dldata->setNcount(baselib::toInt(CGlobalData::g_dldata->ncount() + 1.0));
    record->state = CDLData::Complete;

    dialogs::CToast::show(shell::CMain::instance(), item.isVideo() ? "视频下载成功！" : "音频下载成功！");
    CGlobalData::g_skstatistics->downloadsend(
        item.isVideo() ? CSKStatistics::TYPE_VIDEO : CSKStatistics::TYPE_SOUND, item.id);
}

void CEPManager::unlink() {
    if (const DownloadPtr record = linkedRecord())
        record->ep = nullptr;
}

DownloadPtr CEPManager::linkedRecord() const {
    return firstRecord([this](const CDLData& record) { return record.ep == &m_endpoint; });
}

} // namespace media
