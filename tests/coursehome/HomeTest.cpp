/*
 * Checks the course home page: its sections, carousel, subject strip, recommendation groups,
 * playback and start-up dialogs. Tests edit the shared model through `home()` and call
 * `announceChange` to make the page take it up; without that call the tiles on screen keep their
 * old state. Tiles are looked up by type and sorted by position, so `ids` compares what a reader
 * sees with the expected order. Replies and offers that matter at launch have to be set on the
 * server before the application starts.
 */
#include "ContentTest.h"

#include "coursehome/kchome/CAdvorLine.h"
#include "coursehome/kchome/CSoundItem.h"
#include "coursehome/kchome/CVideoNavigator.h"
#include "coursehome/tiles/CSDKuang.h"
#include "coursehome/tiles/CVDKuang.h"
#include "dialogs/promotions/CAdvperdayDlg.h"
#include "dialogs/promotions/CNewComerDlg.h"
#include "dialogs/promotions/CNewerRewardDlg.h"
#include "media/audio/CSoundUtil.h"
#include "media/pictures/CLDImage.h"
#include "media/player/SSAudioPlayer.h"
#include "model/adverts/CIntrodata.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/home/CKCHomeData.h"
#include "model/storage/CDataManager.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/controls/MyImageEx.h"

namespace coursehome {
namespace {

using coursepages::CVDItemKuang;
using shell::CGlobalData;
using testing::ElementsAre;

class HomeTest : public ContentTest {
protected:
    using ContentTest::ContentTest;

    static model::CKCHomeData& home() { return *CGlobalData::g_kchome; }

    static void announceChange() {
        // The flag is raised before the update so that whatever the update calls already sees the
        // model as changed.
        home().bDirty = true;
        CGlobalData::update();
    }

    void showAgain() {
        show("babyradiokecheng");
        show("duzedokecheng");
    }

    int page() const { return findAll<CVideoNavigator>().at(0)->currentPage(); }

    // The tiles that show, in reading order.
    template <class Tile>
    std::vector<Tile*> tiles() const {
        auto found = findAll<Tile>();
        std::sort(found.begin(), found.end(), [](const Tile* a, const Tile* b) {
            const QPointF first = a->localToGlobal({}), second = b->localToGlobal({});
            // Pairs compare y first and x second, so a tile at (500, 300) comes before one at
            // (100, 640), and tiles of one row sort from left to right.
            return std::pair(first.y(), first.x()) < std::pair(second.y(), second.x());
        });
        return found;
    }

    template <class Tile>
    QStringList ids() const {
        QStringList found;
        for (const Tile* tile : tiles<Tile>())
            found << tile->data()->id;
        return found;
    }

    // A point inside the tile, given in the tile's own coordinates, so it follows the tile through
    // scrolling and scaling.
    static QPointF pictureOf(const platform::DisplayObject* tile) { return tile->localToGlobal({120, 140}); }

    // An ASSERT that fails in here leaves this helper but not the test that called it, which goes
    // on with its next line.
    void checkWholePage(const QString& name) {
        startAsGuest();
        ASSERT_EQ(activeScreenId(), "duzedokecheng");
        loadPictures();
        screenshot(name);
        QStringList fetched;
        for (const auto& request : server().requests("/pictures/"))
            fetched << server().url(request.target);
        EXPECT_LT(fetched.indexOf(home().avderea[0]->pic), fetched.indexOf(home().asubbjectarea[0]->pic));
        EXPECT_TRUE(inSight(findText("专题推荐")));
        EXPECT_EQ(tiles<CSoundItem>().size(), 4u);

        scrollBy(1000);
        loadPictures();
        screenshot(name + "-middle");
        EXPECT_THAT(ids<CSDItemKuang>(), ElementsAre("40101", "40201", "40301", "40102", "40402", "40501"));

        // The strip has to be up before scrolling, since the end of the page must come to rest
        // above it.
        showMusicStrip();
        scrollToEnd();
        loadPictures();
        screenshot(name + "-end");
        EXPECT_THAT(ids<CVDItemKuang>(), ElementsAre("10101", "20102", "20202", "10201", "20301", "20402"));
        EXPECT_TRUE(aboveMusicStrip(findTexture("bottom")));
        for (const auto* picture : findAll<media::CLDImage>()) {
            // A picture without an address has nothing to fetch, so its width says nothing about
            // loading.
            if (!picture->url().isEmpty()) {
                EXPECT_GT(picture->getImage()->texture()->width(), 100) << qPrintable(picture->url());
            }
        }
    }
};

class ShortHomeTest : public HomeTest {
protected:
    // The stage choice travels up through the inherited constructors, which is why HomeTest and
    // ContentTest both re-export theirs.
    ShortHomeTest() : HomeTest(ShortStage) {}
};

TEST_F(HomeTest, ShowsEverySectionAndKeepsItsPlace) {
    checkWholePage("home");
    const int position = scrollPosition();
    showAgain();
    EXPECT_EQ(scrollPosition(), position);
    EXPECT_EQ(ids<CVDItemKuang>().size(), 6);
}

TEST_F(ShortHomeTest, ShowsEverySection) {
    checkWholePage("home-short");
}

TEST_F(HomeTest, TheCarouselAdvancesWrapsAndWaitsAfterATouch) {
    startAsGuest();
    for (const int expected : {1, 2, 3, 0}) {
        advance(5030);
        EXPECT_EQ(page(), expected);
    }

    // The drag falls 4000 ms into the wait. Another 4000 ms later the page is still 0, although 8
    // seconds have passed since the last turn, so the touch restarted the wait; 1000 ms more
    // complete it.
    advance(4000);
    drag({500, 400}, {545, 400}, 100);
    advance(4000);
    EXPECT_EQ(page(), 0);
    advance(1000);
    EXPECT_EQ(page(), 1);

    show("babyradiokecheng");
    // Six seconds on another screen exceed the carousel's interval, yet the page must be the same
    // on return.
    advance(6000);
    show("duzedokecheng");
    EXPECT_EQ(page(), 1);
}

TEST_F(HomeTest, ASwipeTurnsOnePageAndPlaysNothing) {
    startAsGuest();
    // Distance and the page expected after it, in sequence from page 0. A swipe of 60 px is too
    // short and one of 65 px is enough; 500 px still turns one page; neither the first nor the
    // last page wraps round. The list ends on page 2, where the next step starts.
    const std::vector<std::pair<int, int>> swipes{{300, 0},  {-60, 0},  {-65, 1}, {-500, 2},
                                                  {-200, 3}, {-200, 3}, {200, 2}};
    for (const auto& [distance, expected] : swipes) {
        drag({600, 400}, {600.0 + distance, 400}, 100);
        EXPECT_EQ(page(), expected) << distance;
    }
    advance(500);
    press({600, 400});
    // Moving 100 px left passes the turning distance and takes page 2 to page 3; coming back to
    // the start neither undoes that nor counts as a tap on the video.
    for (const double x : {500, 600}) {
        moveTo({x, 400});
        frame();
    }
    release({600, 400});
    frame();
    EXPECT_EQ(page(), 3) << "a swipe that returns to its start";
    EXPECT_FALSE(services().video.shown);

    advance(500);
    tap(QPointF(540, 400));
    ASSERT_EQ(services().video.queue.size(), 1u);
    EXPECT_EQ(services().video.queue[0]["id"].toString(), home().avderea[3]->id);
    EXPECT_THAT(lastClick(), ElementsAre("567", "0", home().avderea[3]->id));
}

TEST_F(HomeTest, EverySubjectOpensItsGroup) {
    startAsGuest();
    intercept("onevideo");
    intercept("onesound");

    QStringList expected, opened;
    for (const auto& subject : home().asubbjectarea)
        expected << subject->type_f1;
    const double y = pictureOf(tiles<CSoundItem>().at(0)).y();
    // Taps the subjects that are within the 1080 px stage and not yet opened, then pulls the strip
    // 200 px to the left to bring up more. One such round per subject bounds the loop.
    for (int step = 0; step < expected.size(); ++step) {
        for (const auto* tile : tiles<CSoundItem>()) {
            const QPointF point = pictureOf(tile);
            if (!opened.contains(tile->data()->type_f1) && point.x() > 0 && point.x() < 1080) {
                tap(point);
                // Each tap should add one event, so the number already opened is the index of the
                // newest. `value` yields an empty map when no event came, which shows up as a
                // mismatch instead of a crash.
                opened << heard.value(opened.size())["id"].toString();
            }
        }
        drag({700, y}, {500, y});
        advance(600);
    }
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(heard.size(), expected.size());
    EXPECT_THAT(lastClick(), ElementsAre("568", expected.last(), "0"));
}

TEST_F(HomeTest, ASubjectThatNoCatalogueHoldsDoesNothing) {
    startAsGuest();
    CGlobalData::g_kcmmdtdata->clean();
    intercept("onesound");
    server().clearRequests();

    tap(pictureOf(tiles<CSoundItem>().at(1)));
    // Gives a wrongly sent statistic time to arrive; counting at once could miss it.
    settle();
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(server().count("stats"), 0);
}

TEST_F(HomeTest, TheBannerIsRoutedAndLeavesAGapWhenItGoes) {
    startAsGuest();
    loadPictures();
    intercept("webview");
    tap(pictureOf(findAll<CAdvorLine>().at(0)));
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0]["url"], home().adv->url);
    EXPECT_THAT(lastClick(), ElementsAre("2", "106", "811"));

    const double before = centreOf(findText("猜你爱听")).y();
    home().adv.reset();
    announceChange();
    // The content below moves up by 104 layout units, which is 104 * 1080 / 640 = 175.5 px on the
    // stage.
    EXPECT_NEAR(before - centreOf(findText("猜你爱听")).y(), 104 * 1080 / 640.0, 1);
}

TEST_F(HomeTest, ReshufflingReordersOnlyItsOwnGroup) {
    startAsGuest();
    scrollBy(1000);
    const QStringList sounds = ids<CSDItemKuang>(), videos = ids<CVDItemKuang>();
    ASSERT_FALSE(videos.isEmpty());

    const QPointF button(920, centreOf(findText("猜你爱听")).y());
    // Starts on the reshuffle button but travels 100 px, so it has to scroll and not count as a
    // tap.
    drag(button, button + QPointF(0, 100));
    advance(1500);
    EXPECT_EQ(ids<CSDItemKuang>(), sounds) << "a drag that begins on the button";

    // A shuffle may by chance leave the order as it was.
    const auto reshuffle = [this](const QString& heading) {
        for (int i = 0; i < 3; ++i)
            tap(QPointF(920, centreOf(findText(heading)).y()));
    };
    reshuffle("猜你爱听");
    const QStringList reshuffled = ids<CSDItemKuang>();
    EXPECT_NE(reshuffled, sounds);
    // A set drops duplicates, so six ids left means that the shuffle repeated none.
    EXPECT_EQ(QSet(reshuffled.begin(), reshuffled.end()).size(), 6);
    EXPECT_EQ(ids<CVDItemKuang>(), videos);
    EXPECT_TRUE(showsText(home().recommendsd->aqz[0]->title));

    reshuffle("猜你爱看");
    EXPECT_NE(ids<CVDItemKuang>(), videos);
    EXPECT_EQ(ids<CSDItemKuang>(), reshuffled);
}

TEST_F(HomeTest, FollowsListsThatChangeTheirLength) {
    startAsGuest();
    home().recommendsd->aqz.resize(3);
    home().asubbjectarea.resize(2);
    home().avderea.clear();
    announceChange();
    // Longer than the carousel's interval, so its timer runs out while the list of carousel videos
    // is empty.
    advance(6000);
    EXPECT_EQ(tiles<CSoundItem>().size(), 2u);
    tapText("换一批 >");
    // With three entries left, a reshuffle is expected to keep them in their order.
    EXPECT_THAT(ids<CSDItemKuang>(), ElementsAre("40101", "40201", "40301"));

    // Just the `aqz` list of `recommendsd` is emptied, yet the video tiles and their heading are
    // expected to go as well.
    home().recommendsd->aqz.clear();
    announceChange();
    EXPECT_TRUE(ids<CVDItemKuang>().isEmpty());
    EXPECT_FALSE(showsText("猜你爱看"));
}

TEST_F(HomeTest, FillsWhenTheReplyComesLate) {
    // The hold must be in place before launch, because the request goes out during the start
    // screen. Waiting for it below ensures that the page opens while the reply is really
    // outstanding.
    server().fail("latest_recommend", {standin::Fault::Held});
    prepare(Device::Guest);
    launchToStartScreen();
    ASSERT_TRUE(waitUntil([&] { return server().count("latest_recommend") > 0; }));
    raise("complete");
    ASSERT_EQ(activeScreenId(), "duzedokecheng");
    EXPECT_TRUE(tiles<CSoundItem>().empty());

    server().release();
    settle();
    EXPECT_EQ(ids<CSDItemKuang>().size(), 6);
    EXPECT_EQ(tiles<CSoundItem>().size(), 4u);
    tap(QPointF(540, 400));
    EXPECT_TRUE(services().video.shown);
}

TEST_F(HomeTest, AVideoTilePlaysOnceAndCountsThePlay) {
    startAsGuest();
    scrollToEnd();
    EXPECT_FALSE(services().video.shown);
    const auto* tile = tiles<CVDItemKuang>().at(3);
    // Taken as a number before the tap, since the play changes the record: a count of 12 must then
    // show as 13, and after the second tap too, with a single `play_log` request.
    const int plays = tile->data()->pNum.toInt();

    tap(pictureOf(tile));
    services().video.finish();
    frame();
    tap(pictureOf(tile));
    EXPECT_THAT(lastClick(), ElementsAre("567", "", "10201"));
    EXPECT_EQ(server().count("play_log"), 1);
    EXPECT_NE(findText(QString::number(plays + 1)), nullptr);
}

TEST_F(HomeTest, AnAudioTilePlaysFromTheRecommendationsOrElseFromItsAlbum) {
    startAsGuest();
    auto& engine = media::CSoundUtil::instance();
    const auto* tile = tiles<CSDItemKuang>().at(1);
    tap(pictureOf(tile));
    EXPECT_EQ(engine.currentid(), "40201");
    EXPECT_EQ(engine.data(), home().recommendsd);
    EXPECT_TRUE(media::SSAudioPlayer::instance()->visible());

    media::SSAudioPlayer::instance()->setVisible(false);
    advance(1000);
    // Removed without announcing it, so the tile stays on screen while the recommendations no
    // longer hold its sound. Playback must then take the album, 401, as its list.
    home().recommendsd->removeitembyid("40101");
    tap(pictureOf(tiles<CSDItemKuang>().at(0)));
    EXPECT_EQ(engine.currentid(), "40101");
    EXPECT_EQ(engine.data()->typeID, "401");
    // Until the new statistic arrives, the last request may still be the one for 40201, so the
    // item is awaited before the column is read.
    ASSERT_TRUE(waitUntil([&] { return server().lastRequest("stats").parameter("item_id") == "40101"; }));
    EXPECT_EQ(server().lastRequest("stats").parameter("column_id"), "569");
}

TEST_F(HomeTest, AnOutdatedApplicationIsSentToItsDownload) {
    const QJsonObject latest{{"serial", "99.0.0"}, {"url", "https://example.com/app"}};
    // Patched before the start, as the version is read from the `initialize` reply.
    server().patchContent("initialize", {{"latest_ver", latest}});
    startAsGuest();
    auto& alert = services().alert;
    ASSERT_EQ(alert.open.size(), 1u);
    EXPECT_TRUE(alert.open[0].text.startsWith("版本需要更新！"));
    alert.answer("确定");
    frame();
    EXPECT_THAT(services().launcher.opened, ElementsAre("https://example.com/app"));
    ASSERT_EQ(alert.open.size(), 1u);
    EXPECT_EQ(alert.open[0].text, "确定要退出应用吗？");
    alert.answer("取消");

    // With a file: address in place, confirming must open nothing, so the launcher's count stays
    // at the 1 from above.
    CGlobalData::g_dataManager->m_onlinelink = "file:///usr/bin/anything";
    show("babyradiokecheng");
    alert.answer("确定");
    frame();
    EXPECT_EQ(services().launcher.opened.size(), 1);
}

TEST_F(HomeTest, TheDailyBoxComesOnceEvenIfTheHomeWasLeft) {
    prepare(Device::Guest);
    server().offerDailyBox(DeviceId);
    launchToStartScreen();
    settle();
    show("duzedokecheng");
    advance(2000);
    EXPECT_TRUE(findAll<dialogs::CAdvperdayDlg>().empty());

    show("babyradiokecheng");
    advance(1500);
    // The first stay, 2000 ms long, ended before the box came. After the return exactly one box
    // may open; a second would mean that the earlier stay's wait was still running.
    show("duzedokecheng");
    advance(3500);
    EXPECT_EQ(findAll<dialogs::CAdvperdayDlg>().size(), 1u);
    EXPECT_FALSE(CGlobalData::g_introdata->box_prompt_used);
}

TEST_F(HomeTest, AFirstRunIsGreetedByWhatTheUserRecordSays) {
    startAsGuest();
    const auto firstRun = [this](bool loaded, bool reward) {
        shell::CExchageInfo::instance().bFirst = true;
        CGlobalData::g_userinfo->isInit = loaded;
        CGlobalData::g_userinfo->bredbag = reward;
        // Begins each case with an empty panel layer. The counts are per case: after one reward
        // dialog in the second, the third expects none.
        screen<toolkit::CMControl7>("duzedokecheng")->getpanelLayer()->removeChildren(true);
        showAgain();
        advance(800);
        // The first-run mark is used up even when no dialog is shown, as in the first case below.
        EXPECT_FALSE(shell::CExchageInfo::instance().bFirst);
        return std::pair<int, int>(findAll<dialogs::CNewerRewardDlg>().size(),
                                   findAll<dialogs::CNewComerDlg>().size());
    };
    EXPECT_EQ(firstRun(true, false), std::pair(0, 0));
    EXPECT_EQ(firstRun(true, true), std::pair(1, 0));
    // A record that has not loaded leads to the newcomer dialog even though `bredbag` is set.
    EXPECT_EQ(firstRun(false, true), std::pair(0, 1));
}

} // namespace
} // namespace coursehome
