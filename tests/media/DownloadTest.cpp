/*
 * Runs the download scheduler against a test server and a clock the tests move by hand. A sound or
 * video is queued in the shared lists of CGlobalData, the scheduler picks one waiting record,
 * sends a first request as a probe, and fetches the missing bytes with a second request when the
 * file on disk is not already whole. The tests then compare the record, the stored file, the cache
 * table and the requests the server received. Faults are set per address and must be in place
 * before the clock lets the record start.
 */
#include "baselib/settings/Settings.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/download/CEPManager.h"
#include "model/downloads/CDownLoadData.h"
#include "model/items/CSoundData.h"
#include "model/items/CVideoData.h"
#include "model/storage/CDataManager.h"
#include "platform/media/Sound.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "support/AppTest.h"
#include "support/Heap.h"

#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

using model::CDLData;
using model::DownloadPtr;
using shell::CGlobalData;
using standin::Fault;
namespace files = platform::files;

namespace {

// Default size of a served file. It returns as the end of the expected ranges, as in
// bytes=1000-5000, and in the progress of a stalled transfer, 2000 / 5000 = 0.4.
constexpr qint64 FileSize = 5000;

class DownloadTest : public support::StageTest {
protected:
    DownloadTest() {
        // The address of the test server has to be set before the global objects are initialised,
        // so that nothing they build from the settings points elsewhere.
        baselib::Settings::current().apiBase = server.apiBase();
        CGlobalData::setprefix_url(true);
        CGlobalData::onInit();
        frame();
    }

    static media::CEPManager& scheduler() { return *CGlobalData::g_epManager; }
    static model::CDownLoadData& lists() { return *CGlobalData::g_dldata; }
    static QByteArray content(qint64 size = FileSize) { return standin::Server::syntheticBytes(0, size); }

    // Queues a sound and returns the record the list made for it. The new record is taken from the
    // end of the list, so nothing else may be queued in between.
    DownloadPtr queueSound(const QString& id, qint64 size = FileSize) {
        lists().addDLMMData(served<model::CSoundData>(id, size), 0);
        return lists().asounddata.back();
    }

    DownloadPtr queueVideo(const QString& id) {
        lists().addDLKCData(served<model::CVideoData>(id, FileSize), 0);
        return lists().aybdata.back();
    }

    // Lets the scheduler start one record, and waits for all that follows from it.
    void pass() {
        // A waiting record is still untouched after 400 ms and starts by 512 ms, so one step of
        // 512 starts at most one download. Two queued records therefore need two passes.
        advance(512);
        settle();
    }

    // Starts a record whose transfer stops after 2000 bytes, until the server is released.
    void startAndStall(const DownloadPtr& record) {
        // Skipping one request lets the probe through, so the fault hits the transfer itself. It
        // applies once, which leaves a later retry or resume with a healthy server.
        server.fail(record->data->url, {.kind = Fault::Stalled, .times = 1, .skip = 1, .bytes = 2000});
        ASSERT_TRUE(waitUntil([&] { return stored(record).size() == 2000; }));
    }

    QString pathOf(const DownloadPtr& record) const { return storagePath(CDLData::pathFor(*record->data)); }
    QByteArray stored(const DownloadPtr& record) const { return files::read(pathOf(record)).value_or(""); }
    QString lastRange(const DownloadPtr& record) const { return server.lastRequest(record->data->url).range; }

    // Compares with content() at its default size, so it suits only records queued with FileSize
    // bytes. The cache table must also lead from the address to the saved path, since players look
    // files up there.
    void expectComplete(const DownloadPtr& record) {
        EXPECT_EQ(record->state, CDLData::Complete);
        EXPECT_EQ(record->ep, nullptr);
        EXPECT_TRUE(stored(record) == content());
        EXPECT_TRUE(record->data->bis_download);
        EXPECT_TRUE(media::CMainData::g_dlcacheTable->checkurl(record->data->url).endsWith(record->savePath));
    }

    // A failed record stays in the Downloading state but has lost its endpoint. That pair tells it
    // from a running one, and it is not picked again until resume() puts it back to Waiting.
    void expectFailed(const DownloadPtr& record) {
        EXPECT_EQ(record->state, CDLData::Downloading);
        EXPECT_EQ(record->ep, nullptr);
        EXPECT_FALSE(record->data->bis_download);
        EXPECT_EQ(media::CMainData::g_dlcacheTable->checkurl(record->data->url), "");
    }

    standin::Server server;

private:
    template <class Item>
    model::ItemPtr served(const QString& id, qint64 size) {
        const auto item = std::make_shared<Item>();
        item->id = id;
        // The running number gives each item an address of its own, so request counts and faults
        // of one record never mix with those of another, even for equal ids.
        item->url = server.serveSynthetic("/files/" + QString::number(++m_served), size);
        return item;
    }

    int m_served = 0;
};

// The video is queued first, yet the sound must be fetched first. The record without an address is
// older than the good sound and must be passed over without blocking it.
TEST_F(DownloadTest, FetchesOneAtATimeSoundsFirstAndBooksEach) {
    const DownloadPtr video = queueVideo("10101");
    const DownloadPtr addressless = queueSound("40102");
    const DownloadPtr sound = queueSound("40101");
    // Cleared only after queueing, so the record enters the list like any other and the scheduler
    // itself has to cope with the empty address.
    addressless->data->url.clear();
    sound->data->dNum = "7";

    // 400 ms is too early for a start; the further 112 ms make up the 512 of a full pass.
    advance(400);
    EXPECT_EQ(sound->state, CDLData::Waiting);
    advance(112);
    settle();
    expectComplete(sound);
    EXPECT_EQ(sound->savePath, "mov/qb40101.mp3");
    // The download counter is text, and a finished download raises it by one, from "7" to "8".
    EXPECT_EQ(sound->data->dNum, "8");
    EXPECT_EQ(sound->data->size, FileSize);
    EXPECT_EQ(video->state, CDLData::Waiting);

    pass();
    expectComplete(video);
    EXPECT_EQ(video->savePath, "mov/qb10101.mp4");
    EXPECT_EQ(addressless->state, CDLData::Waiting);
    EXPECT_EQ(lists().ncount(), 2);

    const auto logs = server.requests("download_log");
    ASSERT_EQ(logs.size(), 2);
    // Each finished download is reported once, in the order of completion. Type 2 is a sound and
    // type 1 a video.
    EXPECT_EQ(logs[0].parameter("type_id") + '/' + logs[0].parameter("item_id"), "2/40101");
    EXPECT_EQ(logs[1].parameter("type_id") + '/' + logs[1].parameter("item_id"), "1/10101");
}

// The bytes already on disk decide the second request. With 1000 of 5000 the transfer continues at
// 1000; with all 5000 the probe is enough; with 6000 the file cannot be a beginning of this one,
// so it starts again at 0.
TEST_F(DownloadTest, MakesAWholeFileOfWhateverIsOnTheDisk) {
    const struct {
        const char* name;
        QByteArray onDisk;
        std::optional<Fault::Kind> fault;
        const char* range;
        // Counts the probe as well, so 1 means that no transfer was needed and 2 that one
        // followed.
        int requests;
    } cases[] = {{"partial", content(1000), {}, "bytes=1000-5000", 2},
                 {"whole", content(), {}, "", 1},
                 {"longer", QByteArray(6000, 'x'), {}, "bytes=0-5000", 2},
                 {"range-ignored", content(1000), Fault::RangeIgnored, "bytes=1000-5000", 2},
                 {"no-length", QByteArray(1000, 'x'), Fault::NoLength, "", 2}};
    for (const auto& [name, onDisk, fault, range, requests] : cases) {
        SCOPED_TRACE(name);
        const DownloadPtr record = queueSound(name);
        files::write(pathOf(record), onDisk);
        if (fault)
            server.fail(record->data->url, {*fault});
        // A single pass has to be enough, whatever was on the disk, because probe and transfer
        // belong to the same start.
        pass();
        expectComplete(record);
        EXPECT_EQ(lastRange(record), range);
        // Leaving a probe whose reply has no length closes its connection, and now and then the network sends
        // the next request again on a fresh one. That resend is not the download's.
        const int received = server.count(record->data->url);
        EXPECT_TRUE(received == requests || (fault == Fault::NoLength && received == requests + 1))
            << received;
    }
}

// Faults that skip one request spare the probe and spoil the transfer. A failed probe leaves the
// 1000 bytes on disk as they were, while a failed transfer leaves nothing to continue from, since
// its bytes can't be relied on.
TEST_F(DownloadTest, ABadServerNeverCompletesARecordOrBlocksTheNext) {
    const struct {
        const char* name;
        Fault fault;
        bool keepsPartialFile;
    } cases[] = {{"probe-404", {.kind = Fault::HttpError, .status = 404}, true},
                 {"probe-500", {.kind = Fault::HttpError}, true},
                 {"probe-204", {.kind = Fault::HttpError, .status = 204}, true},
                 {"range-404", {.kind = Fault::HttpError, .skip = 1, .status = 404}, false},
                 {"range-500", {.kind = Fault::HttpError, .skip = 1}, false},
                 {"error-page", {.kind = Fault::NotJson, .skip = 1}, false},
                 {"empty", {.kind = Fault::EmptyBody, .skip = 1}, false},
                 {"wrong-offset", {.kind = Fault::WrongOffset}, false},
                 {"cut-short", {.kind = Fault::CutShort, .skip = 1}, false}};
    // The server is shared by all cases, so its log count is a running total. It may grow by one
    // per case, for the good record alone.
    int completed = 0;
    for (const auto& [name, fault, keepsPartialFile] : cases) {
        SCOPED_TRACE(name);
        const DownloadPtr bad = queueSound(name);
        const DownloadPtr next = queueSound(QString(name) + "-next");
        files::write(pathOf(bad), content(1000));
        server.fail(bad->data->url, fault);
        // The first pass is used up by the bad record, the second must reach the one behind it.
        pass();
        pass();
        expectFailed(bad);
        EXPECT_EQ(stored(bad).size(), keepsPartialFile ? 1000 : 0);
        expectComplete(next);
        EXPECT_EQ(server.count("download_log"), ++completed);
    }
}

TEST_F(DownloadTest, AStalledTransferFailsAndIsRetriedOnlyOnResume) {
    const DownloadPtr record = queueSound("40101");
    startAndStall(record);
    // Long enough for the scheduler to give up on a transfer that receives nothing more. The count
    // of 2 below is the probe and the stalled transfer, so no retry was made.
    advance(31000);
    settle();
    expectFailed(record);
    EXPECT_EQ(server.count(record->data->url), 2);

    scheduler().resume();
    EXPECT_EQ(record->state, CDLData::Waiting);
    pass();
    expectComplete(record);
}

// Imitates a full disk by limiting the size of files this process may write. Room is 1048576 bytes
// and the large file is 100 bytes over it, so the write fails only near the end.
TEST_F(DownloadTest, AFullDiskFailsTheDownload) {
    constexpr qint64 Room = 1 << 20;
    rlimit earlier{};
    getrlimit(RLIMIT_FSIZE, &earlier);
    // Set up before the limit is lowered, so the old one returns even when an assertion leaves the
    // test early. Only the soft limit changes, because an ordinary process can't raise a lowered
    // hard limit again.
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &earlier); });
    const rlimit limited{Room, earlier.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it turns
    // into a write error that the download can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

    const DownloadPtr large = queueSound("40101", Room + 100);
    const DownloadPtr small = queueSound("40102");
    pass();
    pass();
    expectFailed(large);
    EXPECT_FALSE(files::exists(pathOf(large)));
    expectComplete(small);
}

// The id becomes part of a file name, so slashes and dots in it are written as ~2F and ~2E and it
// can't climb out of the folder. A file address is refused as a download source, and the listing
// shows that it left no file in mov either.
TEST_F(DownloadTest, NeitherAnIdNorAnAddressReachesOtherFiles) {
    files::write(storagePath("private"), "secret");
    const DownloadPtr local = queueSound("40101");
    local->data->url = "file://" + storagePath("private");
    const DownloadPtr climbing = queueSound("/../../x");
    pass();
    pass();
    expectFailed(local);
    expectComplete(climbing);
    EXPECT_EQ(files::list(storagePath("mov")), QStringList{"qb~2F~2E~2E~2F~2E~2E~2Fx.mp3"});
}

TEST_F(DownloadTest, APauseLetsTheTransferRunButHoldsItsCompletion) {
    const DownloadPtr running = queueSound("40101");
    const DownloadPtr waiting = queueSound("40102");
    startAndStall(running);
    EXPECT_DOUBLE_EQ(running->ep->currentpercent(), 0.4);

    scheduler().stop();
    server.release();
    pass();
    // A second stop() must not act as a toggle; the scheduler stays paused until resume().
    scheduler().stop();
    pass();
    EXPECT_TRUE(scheduler().isPaused());
    EXPECT_EQ(running->state, CDLData::Paused);
    EXPECT_EQ(stored(running).size(), FileSize);
    EXPECT_EQ(waiting->state, CDLData::Waiting);

    scheduler().resume();
    // No time is advanced here: all bytes have arrived already, so resume() alone completes the
    // record. The waiting one still needs its pass.
    expectComplete(running);
    pass();
    expectComplete(waiting);
}

TEST_F(DownloadTest, APauseDuringTheProbeHoldsTheRangeRequest) {
    const DownloadPtr record = queueSound("40101");
    server.fail(record->data->url, {Fault::Held});
    // Waits until the probe has reached the server and is held there, so the pause falls between
    // probe and transfer.
    ASSERT_TRUE(waitUntil([&] { return server.count(record->data->url) == 1; }));
    scheduler().stop();
    server.release();
    pass();
    EXPECT_EQ(server.count(record->data->url), 1);

    scheduler().resume();
    EXPECT_EQ(record->state, CDLData::Downloading);
    // The record is already running after resume(), so settling is enough and no new pass is
    // needed.
    settle();
    expectComplete(record);
}

TEST_F(DownloadTest, DeletingTheRunningRecordRemovesItsFileAndFreesTheEndpoint) {
    const DownloadPtr deleted = queueSound("40101");
    const DownloadPtr next = queueSound("40102");
    startAndStall(deleted);
    // An update while the record is still listed must leave its transfer running.
    scheduler().updatedownloadstate();
    EXPECT_TRUE(deleted->ep->bloading());

    // The record is cancelled and taken from the list before the scheduler updates. Releasing the
    // server afterwards gives late bytes a chance to arrive, and they must not bring the file
    // back.
    deleted->ep->bcancel = true;
    lists().removeData(deleted->data);
    scheduler().updatedownloadstate();
    server.release();
    pass();
    EXPECT_FALSE(files::exists(pathOf(deleted)));
    expectComplete(next);
    EXPECT_EQ(lists().ncount(), 1);
}

TEST_F(DownloadTest, ContinuesFromTheFileAfterARestartWhileAPausedRecordWaits) {
    startAndStall(queueSound("40101"));
    queueSound("40102")->state = CDLData::Paused;
    CGlobalData::g_dataManager->save();

    // Plays a restart within one process: the old scheduler goes, the lists are emptied and filled
    // again from the save, and a new scheduler starts on the loaded records.
    delete CGlobalData::g_epManager;
    lists().asounddata.clear();
    CGlobalData::loaddata();
    CGlobalData::g_epManager = new media::CEPManager;
    ASSERT_EQ(lists().asounddata.size(), 2u);
    const DownloadPtr interrupted = lists().asounddata[0];
    const DownloadPtr paused = lists().asounddata[1];

    pass();
    pass();
    expectComplete(interrupted);
    EXPECT_EQ(lastRange(interrupted), "bytes=2000-5000");
    EXPECT_EQ(paused->state, CDLData::Paused);
    // The loaded paused record keeps the scheduler paused, yet the interrupted one was still
    // finished.
    EXPECT_TRUE(scheduler().isPaused());

    scheduler().resume();
    pass();
    expectComplete(paused);
}

TEST_F(DownloadTest, StreamsToTheDisk) {
    // The transfer stalls at 48 MiB of 96, so memory is measured while it is still open. Less than
    // 12 MiB of growth shows that the received bytes are not collected in memory.
    constexpr qint64 Received = 48 << 20;
    const DownloadPtr record = queueSound("40101", Received * 2);
    server.fail(record->data->url, {.kind = Fault::Stalled, .skip = 1, .bytes = Received});
    const qint64 before = support::heapInUse();
    ASSERT_TRUE(waitUntil([&] { return files::size(pathOf(record)) == Received; }));
    EXPECT_LT(support::heapInUse() - before, Received / 4);
}

using OfflineTest = support::AppTest;

TEST_F(OfflineTest, ADownloadIsAnnouncedAndPlaysWithoutTheServer) {
    startAsGuest();
    const auto sound = std::make_shared<model::CSoundData>();
    sound->id = "40101";
    sound->url = server().url("/media/40101.mp3");
    CGlobalData::g_dldata->addDLMMData(sound, 0);
    ASSERT_TRUE(waitUntil([&] { return showsText("音频下载成功！"); }));
    EXPECT_TRUE(readStorage("mov/qb40101.mp3") == server().fileBytes(sound->url));

    // Everything that follows the download must be done before the server stops; from then on only
    // the stored file can supply the sound.
    settle();
    server().stop();
    platform::Sound player;
    player.load(media::CMainData::g_dlcacheTable->checkurl(sound->url));
    player.play();
    EXPECT_TRUE(waitUntil([&] { return player.position() > 0; }));
}

} // namespace
