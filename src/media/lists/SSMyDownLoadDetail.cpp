/*
 * Shows the download records of g_dldata, which keeps one vector for each tab, and holds the
 * pause-all toggle in step with them. A row is tied to its record by the item's id, which
 * findRecord resolves for playing and deleting. While the screen is on stage, each tick checks
 * again whether the toggle is needed. Deleting changes the records in place, and the base class
 * then rebuilds the list from them.
 */
#include "media/lists/SSMyDownLoadDetail.h"

#include "baselib/core/CTick.h"
#include "baselib/values/StoragePath.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/download/CEPManager.h"
#include "media/lists/CDLNavigator.h"
#include "media/lists/CPlayStopCtrl.h"
#include "media/player/SSAudioPlayer.h"
#include "media/rows/CEdDLDetailKuang.h"
#include "model/catalogues/CGSoundData.h"
#include "model/downloads/CDownLoadData.h"
#include "platform/runtime/Files.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/statistics/CSKCount.h"
#include "socket/statistics/CSKStatistics.h"
#include "toolkit/placement/CPosUtil.h"

#include <algorithm>

namespace media {

using baselib::CTick;
using model::CDLData;
using shell::CGlobalData;

namespace {

constexpr int PersonalTab = 3;
constexpr const char* DownloadsColumn = "530";

void deleteStoredFile(const QString& url) {
    const QLatin1String scheme("file://");
    const QString address = CMainData::g_dlcacheTable->checkurl(url);
    if (address.isEmpty())
        return;
    if (const auto path = baselib::storagePath(address.mid(scheme.size()));
        path && platform::files::remove(*path))
        CMainData::g_dlcacheTable->clearurl(url);
}

} // namespace

// The first row begins below the pause-all toggle.
SSMyDownLoadDetail::SSMyDownLoadDetail() : MediaListScreen("我的下载", 216, 226) {}

void SSMyDownLoadDetail::setindex(int index) {
    if (!m_tabs) {
        // Before the first show there are no tabs yet, so the choice waits here until initialize
        // applies it.
        m_firstTab = index;
    } else if (index != m_tabs->nindex()) {
        m_tabs->setNindex(index);
        // A screen that is not active only moves its tab, since the next show rebuilds the list
        // anyway.
        if (isActivity())
            rebuild();
    }
}

void SSMyDownLoadDetail::initialize() {
    MediaListScreen::initialize();
    createBottomBar(PersonalTab);
    m_tabs->setNindex(m_firstTab);
    m_pauseAll = _mainLayer->add<CPlayStopCtrl>();
    toolkit::CPosUtil::setPos(m_pauseAll, 0, 165);
}

void SSMyDownLoadDetail::addedToStageHandler() {
    MediaListScreen::addedToStageHandler();
    CGlobalData::g_dldata->setNcount(0);
    m_pauseAll->create();
    m_BottomBar->showbar();
    rebuild();
    checkPauseAll();
    // Downloads finish while the screen is open, so the check has to be repeated. The listener is
    // removed again when the screen leaves the stage.
    CTick::instance().addEventListener(baselib::CTickEvent::TICK, this, &SSMyDownLoadDetail::checkPauseAll);
}

void SSMyDownLoadDetail::removedFromStageHandler() {
    CTick::instance().removeEventListenersOf(this);
    m_pauseAll->clean();
    MediaListScreen::removedFromStageHandler();
}

std::vector<model::DownloadPtr>& SSMyDownLoadDetail::records() const {
    return isVideoTab() ? CGlobalData::g_dldata->aybdata : CGlobalData::g_dldata->asounddata;
}

model::DownloadPtr SSMyDownLoadDetail::findRecord(const QString& id) const {
    // A record whose data has been taken away, as deleteItems does, is passed over.
    for (const auto& record : records())
        if (record->data && record->data->id == id)
            return record;
    return nullptr;
}

std::vector<MediaListScreen::Row> SSMyDownLoadDetail::takeRows() {
    std::vector<Row> rows;
    for (const auto& record : records()) {
        const auto row = CMEDDLDetailKuang::instance().getKuang();
        row->setdata(record);
        rows.push_back(row);
    }
    return rows;
}

void SSMyDownLoadDetail::freeRow(const Row& row) {
    // Rows reach this point only from takeRows, which gets them from this same pool; the static
    // cast relies on that.
    CMEDDLDetailKuang::instance().freekuang(std::static_pointer_cast<CEdDLDetailKuang>(row));
}

void SSMyDownLoadDetail::checkPauseAll() {
    // Only the tab on show counts. An empty tab, or one with nothing but complete records, hides
    // the toggle.
    m_pauseAll->setVisible(std::any_of(records().begin(), records().end(), [](const auto& record) {
        return record->state != CDLData::Complete;
    }));
}

void SSMyDownLoadDetail::switchEditMode(bool editing) {
    m_BottomBar->setVisible(!editing);
    setEditing(editing);
}

void SSMyDownLoadDetail::play(const QString& id) {
    if (isVideoTab()) {
        if (const auto record = findRecord(id))
            CGlobalData::g_skcount->send(DownloadsColumn, record->type_id, id);
        return;
    }
    const auto& album = CGlobalData::g_dldata->gsd;
    // There is one shared album for downloaded sounds, so it is emptied and filled anew at each
    // play. A record without sound data gives a null cast and is left out.
    album->clean();
    album->setdata({}, "下载音频", {}, {});
    for (const auto& record : records())
        if (auto sound = std::dynamic_pointer_cast<model::CSoundData>(record->data))
            album->aqz.push_back(std::move(sound));
    SSAudioPlayer::startAlbum(album, id);
}

void SSMyDownLoadDetail::deleteItems(const QStringList& ids) {
    for (const QString& id : ids) {
        const auto record = findRecord(id);
        if (!record)
            continue;
        // Taking the data out of the record first means that whoever still holds the record no
        // longer finds an item in it.
        const auto item = std::exchange(record->data, nullptr);
        item->bis_download = false;
        if (record->state == CDLData::Complete) {
            item->dNum = countedDown(item->dNum);
            deleteStoredFile(item->url);
        } else if (record->state == CDLData::Downloading && record->ep) {
            // The running download is not closed here, only marked as one to be thrown away, so
            // that its file goes too when it is closed.
            record->ep->bcancel = true;
        }
        CGlobalData::g_skstatistics->rmdownloadsend(statisticsKind(), id);
        std::erase(records(), record);
    }
    // Called once for the whole selection, after the records have left the vector and before the
    // toggle reads isPaused again.
    CGlobalData::g_epManager->updatedownloadstate();

    // The last record that was saved as paused may have gone.
    m_pauseAll->create();
}

} // namespace media
