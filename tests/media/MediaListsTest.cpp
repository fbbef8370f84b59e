/*
 * Works the download and favourites pages as a signed-in user would, by tapping captions, pictures
 * and selection marks. Videos and sounds enter the shared lists through CGlobalData, the scheduler
 * fetches them from the test server, and the pages show them as rows. The tests then check what
 * the taps changed: records, stored files, item flags, the player's queue and the server's
 * account. Row numbers count from the top, so they depend on the order of queueing and on which
 * tab is open.
 */
#include "media/audio/CSoundUtil.h"
#include "media/lists/SSMyDownLoadDetail.h"
#include "media/rows/CDOItemKuang.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/Lookup.h"
#include "model/downloads/CDownLoadData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "socket/statistics/CSKStatistics.h"
#include "support/AppTest.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

namespace media {
namespace {

using model::CDLData;
using shell::CGlobalData;

class MediaListsTest : public support::AppTest {
protected:
    explicit MediaListsTest(QSize stageSize = TallStage) : AppTest(stageSize) { startSignedIn(); }

    // The item is marked as downloaded right away, before any byte arrives. Deleting must clear
    // that mark, which the tests can thus check for unfinished records too.
    static model::DownloadPtr queueVideo(const QString& id) {
        CGlobalData::g_dldata->addDLKCData(model::findVideo(id), 0, standin::demo::familyCourse);
        CGlobalData::g_dldata->aybdata.back()->data->bis_download = true;
        return CGlobalData::g_dldata->aybdata.back();
    }

    static model::DownloadPtr queueSound(const QString& id) {
        CGlobalData::g_dldata->addDLMMData(CGlobalData::g_kcmmdtdata->searchid(id), 0);
        return CGlobalData::g_dldata->asounddata.back();
    }

    void awaitComplete(const model::DownloadPtr& record) {
        ASSERT_TRUE(waitUntil([&] { return record->state == CDLData::Complete; }));
    }

    // Rows on the stage, from the top.
    std::vector<CDOItemKuang*> cells() const {
        // The search yields the rows in the opposite order, so it is reversed to make index 0 the
        // top row.
        auto found = findAll<CDOItemKuang>();
        std::reverse(found.begin(), found.end());
        return found;
    }

    // The pictures come over the network while the clock stands still, so a screenshot waits for them.
    void screenshotWithPictures(const QString& name) {
        EXPECT_TRUE(waitUntil([&] { return !findTexture("pic01"); }));
        screenshot(name);
    }

    void tapPicture(std::size_t row) { tap(&cells().at(row)->pictureFrame()); }
    // The mark stands left of the picture at the same height, so the row's picture gives the y
    // position. It can be tapped only in edit mode.
    void tapMark(std::size_t row) { tap(QPointF(65, centreOf(&cells().at(row)->pictureFrame()).y())); }
};

// Brings three videos into three conditions: one complete, one stalled in its transfer, and one
// waiting behind it because downloads run one at a time.
TEST_F(MediaListsTest, DownloadsShowTheirProgressPauseAndPlayOffline) {
    const auto done = queueVideo("10101");
    awaitComplete(done);
    const auto running = queueVideo("10102");
    server().fail(running->data->url, {.kind = standin::Fault::Stalled, .times = 1, .skip = 1});
    queueVideo("10103");
    // The stalled file must hold some bytes before the page opens, so that there is progress to
    // show.
    ASSERT_TRUE(waitUntil([&] { return !readStorage(CDLData::pathFor(*running->data)).isEmpty(); }));

    shell::CMain::instance()->navigator()->showScreen("mydownloaddetail");
    EXPECT_TRUE(waitUntil([&] { return findTexture("dload09") || findTexture("dload10"); }));
    advance(4000);
    screenshotWithPictures("downloads");
    // Rows 1 and 2 are unfinished, and tapping them must not open the player.
    tapPicture(1);
    tapPicture(2);
    EXPECT_FALSE(services().video.shown);

    // One button serves both ways: it offers to pause everything, and after that to start again.
    // It disappears when nothing is left to download.
    tapText("全部暂停");
    EXPECT_EQ(running->state, CDLData::Paused);
    tapText("开始下载");
    server().release();
    // The last record is done last, so waiting for it covers the stalled one as well.
    awaitComplete(CGlobalData::g_dldata->aybdata.back());
    frame();
    EXPECT_FALSE(findText("全部暂停"));

    tapPicture(0);
    settle();
    // The queue must hold the path of the stored file and not the server's address, while the play
    // is still reported to the server.
    EXPECT_EQ(services().video.queue.at(0)["url"].toString(), "file://" + storagePath("mov/qb10101.mp4"));
    EXPECT_EQ(server().lastRequest("play_log").parameter("item_id"), "10101");
}

TEST_F(MediaListsTest, DeletingRemovesTheSelectedFilesOnly) {
    const auto kept = queueVideo("10101");
    const auto deleted = queueVideo("10102");
    const auto item = deleted->data;
    awaitComplete(deleted);
    advance(4000);
    show("mydownloaddetail");

    tapText("编辑");
    advance(1200);
    // Selects all rows and then takes the first one out again. Deleting from the sound tab shows
    // that the choice made among the videos still counts there.
    tapText("全  选");
    tapMark(0);
    tapText("音频");
    screenshotWithPictures("downloads-editing");
    tapText("删  除");
    settle();

    // Compares pointers, so the remaining record must be the same object and not a copy.
    EXPECT_EQ(CGlobalData::g_dldata->aybdata, std::vector{kept});
    EXPECT_TRUE(storageHas("mov/qb10101.mp4"));
    EXPECT_FALSE(storageHas("mov/qb10102.mp4"));
    EXPECT_FALSE(item->bis_download);
    EXPECT_TRUE(findText("编辑"));

    tapText("音频");
    EXPECT_TRUE(findTexture("nothingpic02"));
    screenshot("downloads-empty");
}

TEST_F(MediaListsTest, UnfinishedDownloadsCanBeDeletedAndQueuedAgain) {
    const auto running = queueVideo("10101");
    const auto item = running->data;
    const QString file = CDLData::pathFor(*item);
    server().fail(item->url, {.kind = standin::Fault::Stalled, .times = 1, .skip = 1});
    const auto paused = queueVideo("10102");
    paused->state = CDLData::Paused;
    const auto waiting = queueVideo("10103");
    ASSERT_TRUE(waitUntil([&] { return storageHas(file); }));
    shell::CMain::instance()->navigator()->showScreen("mydownloaddetail");
    frame();
    // A single paused record is enough to make the button offer a start, even while another
    // download is running.
    EXPECT_TRUE(findText("开始下载"));

    tapText("编辑");
    advance(1200);
    // Marks the running and the paused record. With the paused one gone, the button offers to
    // pause again.
    tapMark(0);
    tapMark(1);
    tapText("删  除");
    EXPECT_TRUE(findText("全部暂停"));
    EXPECT_FALSE(storageHas(file));
    EXPECT_FALSE(item->bis_download);
    EXPECT_FALSE(model::findVideo("10102")->bis_download);

    // The waiting video can finish only if deleting the running one freed its place. The deleted
    // video is then queued anew and must arrive whole, with no remains of the first attempt.
    awaitComplete(waiting);
    awaitComplete(queueVideo("10101"));
    EXPECT_TRUE(readStorage(file) == server().fileBytes(item->url));
    EXPECT_EQ(server().count("download_cancell"), 2);
}

TEST_F(MediaListsTest, AFavouriteVideoPlaysAndIsRemoved) {
    const auto video = model::findVideo("10102");
    // The account starts without favourites, so the video added next is sure to be row 0.
    server().editState([&](standin::State& state) { state.accounts[standin::demo::uid].favourites.clear(); });
    CGlobalData::g_skstatistics->favsend(standin::demo::familyCourse, "1", video->id);
    settle();
    show("myfavorite");
    tapPicture(0);
    ASSERT_TRUE(services().video.shown);
    EXPECT_EQ(services().video.queue.at(0)["id"].toString(), video->id);
    services().video.finish();
    settle();

    // The counter is text as well; removing the favourite lowers it from "5" to "4" on the item
    // and also takes the entry from the account on the server.
    video->fNum = "5";
    tapText("编辑");
    advance(1200);
    tapMark(0);
    tapText("删  除");
    EXPECT_EQ(video->fNum, "4");
    EXPECT_FALSE(video->bis_fav);
    settle();
    EXPECT_TRUE(account().favourites.empty());

    tapText("编辑");
    EXPECT_FALSE(findText("取消")) << "an empty list has no edit mode";
    EXPECT_TRUE(findTexture("nothingpic04"));
    screenshot("favourites-empty");
    tapTexture("playicon08");
    EXPECT_EQ(activeScreenId(), "personal");
}

TEST_F(MediaListsTest, ADownloadedSoundPlaysAmongAllTheOthers) {
    queueSound("40101");
    awaitComplete(queueSound("40201"));
    // Index 1 opens the page on the sounds. Row 1 there is the second sound queued, 40201.
    screen<SSMyDownLoadDetail>("mydownloaddetail")->setindex(1);
    show("mydownloaddetail");
    tapPicture(1);

    const auto& engine = CSoundUtil::instance();
    EXPECT_TRUE(engine.isPlayingid("40201"));
    EXPECT_EQ(engine.data()->title, "下载音频");
    // Tapping one sound loads all downloaded sounds as the playlist, so the player can move on to
    // the other.
    EXPECT_EQ(engine.data()->aqz.size(), 2u);
}

// Uses a low stage, so a list of seven or more rows reaches past its end and has to scroll.
struct ShortMediaListsTest : MediaListsTest {
    ShortMediaListsTest() : MediaListsTest(ShortStage) {}
};

TEST_F(ShortMediaListsTest, FavouritesPlayAndKeepTheirSelectionWhileScrolling) {
    show("myfavorite");
    tapText("音频");
    const auto album = CGlobalData::g_kcmmdtdata->searchtypeid(standin::demo::audioAlbum);
    ASSERT_GE(album->aqz.size(), 7u);
    server().editState([&](standin::State& state) { state.accounts[standin::demo::uid].favourites.clear(); });
    for (const auto& sound : album->aqz)
        CGlobalData::g_skstatistics->favsend(album->typeID, "2", sound->id);
    settle();
    // The page was first opened before these favourites existed. Leaving it and coming back makes
    // it show them.
    show("mydownloaddetail");
    show("myfavorite");
    advance(1200);
    screenshotWithPictures("favourites");

    tapText("编辑");
    // The marked row is dragged far out of view. Exactly one favourite may vanish on deletion, so
    // the selection has to follow the sound and not the place on the stage.
    tapMark(0);
    for (int count = 0; count < 5; ++count)
        drag({700, 1600}, {700, 400});
    advance(2000);
    // At the end of the list the last picture must lie above 1920 - 150 = 1770, clear of the
    // lowest strip of the stage.
    EXPECT_LT(cells().back()->pictureFrame().boundsIn(nullptr).bottom(), 1920 - 150);
    tapText("删  除");
    settle();
    EXPECT_EQ(account().favourites.size(), album->aqz.size() - 1);

    tapPicture(0);
    EXPECT_TRUE(CSoundUtil::instance().isPlaying());
    EXPECT_EQ(CSoundUtil::instance().data()->aqz.size(), album->aqz.size() - 1);
}

} // namespace
} // namespace media
