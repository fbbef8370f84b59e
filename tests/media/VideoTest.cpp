/*
 * Drives video playback from a catalogue episode, a bare address or a ready play list into the
 * platform's video service and checks what arrives there. The test service keeps the hand-off in a
 * queue that is read by key, and a test ends playback itself by finishing it; one test runs on the
 * desktop services instead. The episode comes out of the demo catalogue, so an edit to it changes
 * the object that the application itself holds.
 */
#include "AudioTest.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/video/CVideoDlg.h"
#include "model/catalogues/CKCThemeData.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"

namespace {

using media::CVideoDlg;

class VideoTest : public AudioTest {
protected:
    void SetUp() override {
        startAsGuest();
        video = shell::CGlobalData::g_kcthemedata->searchtypeid(standin::demo::themeCourse)->aqz.front();
    }

    // The queue must hold exactly one item. An empty or longer one gives a text that matches no
    // expected value, so the caller's check fails instead of reading the wrong item.
    QString handedOver(const QString& key) const {
        const auto& queue = services().video.queue;
        return queue.size() == 1 ? queue.front()[key].toString() : "not one item";
    }

    std::shared_ptr<model::CVideoData> video;
};

TEST_F(VideoTest, PausesTheAudioCountsThePlayAndSkipsTheOpeningOnRequest) {
    engine().pushdata(albumOf("A"));
    engine().playmusic("A");
    video->time_long_head = "3";
    const int plays = video->pNum.toInt();

    shell::CQApp::bskipflag = false;
    ASSERT_TRUE(CVideoDlg::playEpisode(*video));
    settle();
    EXPECT_FALSE(engine().isPlaying());
    EXPECT_TRUE(services().video.shown);
    EXPECT_EQ(handedOver("id"), video->id);
    EXPECT_EQ(handedOver("url"), video->getplayurl());
    EXPECT_EQ(handedOver("head"), "");
    EXPECT_EQ(video->pNum.toInt(), plays + 1);

    // The first hand-off was never finished, yet the queue must still hold one item, so a second
    // play replaces the waiting list rather than growing it.
    shell::CQApp::bskipflag = true;
    CVideoDlg::playEpisode(*video);
    EXPECT_EQ(handedOver("head"), "3");
}

TEST_F(VideoTest, OneCompletionGivesTheScreenBackAfterTwoHandOffs) {
    int closed = 0;
    CVideoDlg::playAddress(video->url);
    EXPECT_EQ(handedOver("id"), "-1");
    // This second hand-off comes while the first is still open, so the single finish below has to
    // run the callback once and take the backdrop down for both.
    CVideoDlg::showDLG(R"([{"url": "http://127.0.0.1/b.mp4", "head": "", "id": "2"}])", [&] { ++closed; });
    EXPECT_EQ(stage().hitTest({1070, 2330}), findNamed("videoBackdrop"));

    services().video.finish();
    frame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(services().video.shown);
    EXPECT_FALSE(findNamed("videoBackdrop"));
}

TEST_F(VideoTest, TheDesktopPlayerSkipsTheOpeningAndGivesTheScreenBackAtTheEnd) {
    useDesktopServices();
    shell::CQApp::bskipflag = true;

    // Played from its start, it would outlast the wait.
    const QString url = serveSilence("long", LongSound);
    // The opening to skip is the length in whole seconds less one: 20000 would give 19, so between
    // one and two seconds are left to play.
    ASSERT_TRUE(CVideoDlg::playEpisode({video->id, url, QString::number(LongSound / 1000 - 1), {}}));
    ASSERT_TRUE(findNamed("videoBackdrop"));
    EXPECT_TRUE(waitUntil([&] { return !findNamed("videoBackdrop"); }));
}

TEST_F(VideoTest, PlaysTheDownloadedCopyWhileItExists) {
    writeStorage("mov/qb1.mp4", "video");
    media::CMainData::g_dlcacheTable->pushdata(video->url, "mov/qb1.mp4");
    CVideoDlg::playEpisode(*video);
    EXPECT_EQ(handedOver("url"), "file://" + storagePath("mov/qb1.mp4"));

    // The table still names the copy; the missing file alone must bring back the web address.
    platform::files::remove(storagePath("mov/qb1.mp4"));
    CVideoDlg::playEpisode(*video);
    EXPECT_EQ(handedOver("url"), video->getplayurl());
}

TEST_F(VideoTest, TheWaitingPageSlidesInAndClosesWithItsBackButton) {
    const auto page = std::make_shared<CVideoDlg>();
    page->doModal();
    EXPECT_GT(page->x(), 0);
    advance(600);
    EXPECT_EQ(page->x(), 0);
    screenshot("video-waiting-page");
    tapTexture("playicon08");
    EXPECT_FALSE(findText("视频课程"));
}

TEST_F(VideoTest, RefusesAnAddressThatIsEmptyOrNotOnTheWeb) {
    video->url.clear();
    EXPECT_FALSE(CVideoDlg::playEpisode(*video));
    EXPECT_FALSE(CVideoDlg::playAddress("file:///home/someone/private.mp4"));
    settle();
    // Each refusal opens its own alert, and the front one belongs to the empty address.
    ASSERT_EQ(services().alert.open.size(), 2u);
    EXPECT_EQ(services().alert.open.front().text, "视频路径不存在，请检查路径！");
    EXPECT_FALSE(services().video.shown);
    EXPECT_EQ(server().count("play_log"), 0);
}

} // namespace
