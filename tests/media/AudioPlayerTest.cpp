/*
 * Drives the audio player page by tapping its textures and named objects, then checks the shown
 * texts, the engine's state and the requests that reached the test server. The fixture opens an
 * album, lets the page come to rest and offers helpers for the menu, the progress track and the
 * lyric page. The lyric page is a web view outside the display list, so it is examined through its
 * own document and bitmap. Time moves by advance for animations, while settle and waitUntil cover
 * requests and loading.
 */
#include "AudioTest.h"
#include "dialogs/notices/CInfomation.h"
#include "media/pictures/CLDImage.h"
#include "media/player/CAudioDesc.h"
#include "media/player/SSAudioPlayer.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/downloads/CDLData.h"
#include "model/downloads/CDownLoadData.h"
#include "platform/display/TextField.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/controls/MyImageEx.h"
#include "web/bridge/PageBridge.h"
#include "web/lyrics/CWView.h"

#include <gmock/gmock.h>

namespace {

using media::CSoundUtil;
using media::SSAudioPlayer;
using shell::CGlobalData;

class AudioPlayerTest : public AudioTest {
protected:
    using AudioTest::AudioTest;

    static SSAudioPlayer& player() { return *SSAudioPlayer::instance(); }

    void open(const std::shared_ptr<model::CGSoundData>& album) {
        SSAudioPlayer::startAlbum(album, album->aqz.front()->id);
        advance(1100);
    }

    // The catalogue's own album, with sounds that outlast the test.
    std::shared_ptr<model::CGSoundData> openDemoAlbum() {
        const auto album = CGlobalData::g_kcmmdtdata->searchtypeid(standin::demo::audioAlbum);
        const QString url = serveSilence("long", LongSound);
        // The addresses change before the album opens, because opening it starts the first sound.
        for (const auto& sound : album->aqz)
            sound->url = url;
        open(album);
        return album;
    }

    void openMenu() {
        tapTexture("menub");
        advance(300);
    }

    void chooseFromMenu(const QString& texture) {
        openMenu();
        tapTexture(texture);
        advance(600);
    }

    void tapTrack(double fraction) {
        // Bounds relative to null are stage coordinates, which a tap needs. A fraction of 0.25
        // lands a quarter of the width from the track's left edge.
        const QRectF track = findNamed("progressTrack")->boundsIn(nullptr);
        tap(QPointF(track.left() + fraction * track.width(), track.center().y()));
    }

    // Null unless the lyric page shows.
    static platform::WebView* lyrics() {
        web::PageBridge* page = web::CWView::g_webview;
        // A page can exist while its native view is detached, so both are checked.
        return page && page->nativeView().attached() ? &page->nativeView() : nullptr;
    }

    [[nodiscard]] bool showsLyricsOf(const QString& title) {
        // The document can hold the title before anything is painted. A bitmap equal to a copy
        // filled with its own corner pixel has a single colour, so nothing is drawn yet.
        const auto isDrawn = [] {
            const QImage picture = lyrics()->drawToBitmap();
            QImage blank = picture;
            blank.fill(picture.pixel(0, 0));
            return picture != blank;
        };
        return waitUntil([&] {
            // The null check must come first, since the page may go away between two polls and the
            // other two conditions dereference it.
            return lyrics() && evaluate(*lyrics(), "document.body.textContent").toString().contains(title) &&
                   isDrawn();
        });
    }

    void like() {
        // The icon is favb once the sound is liked and fava otherwise, so the helper taps
        // whichever is there.
        tapTexture(findTexture("fava") ? "fava" : "favb");
        advance(500);
        settle();
    }

    // Checks the layout for both stage heights: the cover ends above the progress track, the stop
    // button lies within the stage, and the lyric view ends above its arrow, which in turn ends
    // above the track.
    void expectEverythingInView(const QString& name) {
        startSignedIn();
        openDemoAlbum();
        const auto* cover = findAll<media::CLDImage>().front();
        ASSERT_TRUE(player().contains(cover));
        // Without this wait the screenshot could be taken before the cover picture has arrived.
        ASSERT_TRUE(waitUntil([&] { return cover->getImage()->texture()->width() > 1; }));
        ASSERT_TRUE(waitUntilLoaded());
        // A seek has no effect before the sound has loaded, hence the wait above. 0.35 of ten
        // minutes is 03:30.
        tapTrack(0.35);
        screenshot(name);
        EXPECT_LT(findTexture("stop")->boundsIn(nullptr).bottom(), stage().stageHeight());
        EXPECT_LT(cover->boundsIn(nullptr).bottom(), findNamed("progressTrack")->boundsIn(nullptr).top());
        openMenu();
        screenshot(name + "-menu");
        tapTexture("infoa");
        ASSERT_TRUE(showsLyricsOf(engine().get_currentsound()->title));
        screenshot(name + "-lyrics");
        EXPECT_EQ(lyrics()->viewPort().toRect().width(), stage().stageWidth());
        EXPECT_LT(lyrics()->viewPort().bottom(), findTexture("bottomarrow")->boundsIn(nullptr).top());
        EXPECT_LT(findTexture("bottomarrow")->boundsIn(nullptr).bottom(),
                  findNamed("progressTrack")->boundsIn(nullptr).top());
    }
};

class ShortAudioPlayerTest : public AudioPlayerTest {
protected:
    // Only the stage size differs; the constructor that takes it is inherited from AudioTest.
    ShortAudioPlayerTest() : AudioPlayerTest(ShortStage) {}
};

TEST_F(AudioPlayerTest, FitsTheStage) {
    expectEverythingInView("audio-player");
}

TEST_F(ShortAudioPlayerTest, FitsTheStage) {
    expectEverythingInView("audio-player-short");
}

TEST_F(AudioPlayerTest, TheTransportDrivesTheEngine) {
    startAsGuest();
    open(albumOf("AbC"));
    EXPECT_TRUE(showsText("精品推荐"));
    EXPECT_TRUE(showsText("儿歌A"));
    // The total reads 10:00 only after loading, and the seek below depends on that.
    ASSERT_TRUE(waitUntil([&] { return showsText("10:00"); }));

    tapTexture("stop");
    EXPECT_FALSE(engine().isPlaying());
    tapTrack(0.25);
    // A quarter of ten minutes is 02:30, but the tap's place on the track may round to a second
    // less.
    EXPECT_THAT(shownTexts(), testing::Contains(testing::AnyOf("02:29", "02:30")));
    // An unknown id must not make the paused player look as if it were playing.
    engine().playmusic("unknown");
    EXPECT_FALSE(findTexture("stop"));
    tapTexture("audioplay");
    EXPECT_TRUE(engine().isPlayingid("A"));

    // The step passes over the locked b, and the shown time starts again from zero.
    tapTexture("next");
    EXPECT_TRUE(showsText("儿歌C"));
    EXPECT_TRUE(showsText("00:00"));
    tapTexture("pre");
    EXPECT_TRUE(engine().isPlayingid("A"));
    EXPECT_TRUE(findTexture("stop"));
}

TEST_F(AudioPlayerTest, TheMenuSetsTheModeAndStaysOpen) {
    startAsGuest();
    open(albumOf("AB"));
    openMenu();
    // The texture ending in b marks the chosen mode and those ending in a the others, so looping
    // the whole album is the default.
    EXPECT_TRUE(findTexture("allcircleb"));
    tapTexture("randomplaya");
    EXPECT_EQ(engine().mode(), CSoundUtil::TYPE_MODE_RANDOM);
    tapTexture("singlecirclea");
    EXPECT_EQ(engine().mode(), CSoundUtil::TYPE_MODE_ONE_LOOP);
    EXPECT_TRUE(findTexture("allcirclea") && findTexture("randomplaya"));

    tapTexture("stop");
    EXPECT_FALSE(findTexture("menukuang"));
    EXPECT_TRUE(engine().isPlaying()) << "a tap outside only closes the menu";
    // A menu opened anew must show the engine's mode, not the default.
    openMenu();
    EXPECT_TRUE(findTexture("singlecircleb"));
}

TEST_F(AudioPlayerTest, LikeAndDownloadReachTheServerOnce) {
    startSignedIn();
    const auto sound = openDemoAlbum()->aqz.front();
    // The catalogue's sound may already be liked or downloaded. Both flags are cleared so that the
    // taps below find the unmarked icons.
    sound->bis_like = sound->bis_download = false;
    player().setVisible(true);

    tapTexture("fava");
    // The icon is still fava at the second tap, which must not lead to a second request.
    tapTexture("fava");
    advance(500);
    settle();
    EXPECT_EQ(server().count("like_log"), 1);
    EXPECT_EQ(findTexture("favb") != nullptr, sound->bis_like);

    tapTexture("downloada");
    EXPECT_TRUE(showsText("音频已经加入下载！"));
    settle();
    // Once marked as downloaded, another tap neither sends a request nor adds a second entry.
    tapTexture("downloadb");
    EXPECT_TRUE(findTexture("downloadb"));
    EXPECT_EQ(server().count("download_log"), 1);
    ASSERT_EQ(CGlobalData::g_dldata->asounddata.size(), 1u);
    EXPECT_EQ(CGlobalData::g_dldata->asounddata.front()->data, sound);
}

TEST_F(AudioPlayerTest, AGuestMayLikeButNotDownload) {
    startAsGuest();
    const auto sound = openDemoAlbum()->aqz.front();
    tapTexture("downloada");
    like();
    EXPECT_EQ(server().lastRequest("like_log").parameter("item_id"), sound->id);
    EXPECT_TRUE(findTexture("downloada"));
    EXPECT_TRUE(CGlobalData::g_dldata->asounddata.empty());
}

TEST_F(AudioPlayerTest, NothingIsSentWithoutASoundOrForABoughtOne) {
    startSignedIn();
    // No album has been opened here, so the like, download and share taps have no sound to act on.
    player().setVisible(true);
    advance(1100);
    like();
    tapTexture("downloada");
    chooseFromMenu("sharea");
    EXPECT_TRUE(findTexture("fava") && findTexture("downloada"));

    const auto bought = albumOf("A");
    // With bfee false, both download and share answer with a notice and send nothing.
    bought->aqz[0]->bfee = false;
    open(bought);
    tapTexture("downloada");
    EXPECT_TRUE(showsText("该产品不支持下载哦！"));
    EXPECT_TRUE(findTexture("downloada"));
    chooseFromMenu("sharea");
    EXPECT_TRUE(showsText("该产品不支持分享哦！"));
    settle();
    // Counts cannot be negative, so a sum of zero rules out both requests for both halves of the
    // test.
    EXPECT_EQ(server().count("like_log") + server().count("download_log"), 0);
}

TEST_F(AudioPlayerTest, SharesTheSoundThatIsPlaying) {
    startSignedIn();
    const auto album = openDemoAlbum();
    tapTexture("next");
    const auto sound = album->aqz[1];
    // The playing sound moves from index 1 to 0. A share that went by the old index would no
    // longer find it.
    album->aqz.erase(album->aqz.begin());

    chooseFromMenu("sharea");
    tapNamed("_copy");
    advance(600);
    EXPECT_EQ(services().clipboard.text, sound->shareurl);
    EXPECT_TRUE(showsText("链接已复制到剪贴板！"));

    chooseFromMenu("sharea");
    tapNamed("_wechat");
    advance(600);
    settle();
    ASSERT_FALSE(services().weChat.calls.empty());
    EXPECT_TRUE(services().weChat.calls.back().arguments.join(' ').contains(sound->title));
    // Copying the link and sharing to WeChat together leave one record.
    EXPECT_EQ(server().count("share_send_record"), 1);
    EXPECT_EQ(server().lastRequest("share_send_record").parameter("item_id"), sound->id);
}

TEST_F(AudioPlayerTest, TheRemoveCallbackWaitsForACompletedSlideOut) {
    startAsGuest();
    open(albumOf("A"));
    int removed = 0;
    player().removecallback = [&] { ++removed; };
    tapTexture("toparrow");
    tapNamed("playerBack");
    // Half a second is less than the slide takes, so showing the player again interrupts it, and
    // the callback must not come later either.
    advance(500);
    player().setVisible(true);
    advance(1500);
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(findTexture("changpian"));

    tapNamed("playerBack");
    advance(1100);
    EXPECT_EQ(removed, 1);
    // The player drops the callback after calling it, so a later close cannot call it again.
    EXPECT_FALSE(player().removecallback);
    // A closed player must not catch taps meant for what lies beneath it.
    EXPECT_FALSE(player().contains(stage().hitTest({1, 1000})));
    EXPECT_TRUE(engine().isPlaying());
}

TEST_F(AudioPlayerTest, ClosedWhilePlayingItLeavesTheStripThatOpensItAgain) {
    startAsGuest();
    const auto bars = findAll<shell::CBottomBar>();
    ASSERT_EQ(bars.size(), 1u);
    const auto* bar = bars.front();
    const auto sound = openDemoAlbum()->aqz.front();
    tapNamed("playerBack");
    advance(1100);

    // The search is limited to labels inside the bar, as the player itself may hold the same
    // title.
    const auto titles = findAll([&](platform::DisplayObject& object) {
        const auto* label = dynamic_cast<platform::TextField*>(&object);
        return label && label->text() == sound->title && bar->contains(label);
    });
    ASSERT_EQ(titles.size(), 1u);
    screenshot("audio-player-closed");
    tap(titles.front()->localToGlobal({10, 10}));
    advance(1100);
    // The page rests at x 0 when it is fully open.
    EXPECT_EQ(player().x(), 0);
    EXPECT_TRUE(engine().isPlayingid(sound->id));

    engine().pause();
    tapNamed("playerBack");
    advance(1100);
    EXPECT_TRUE(bar->contains(findTexture("musicplay"))) << "the strip offers to go on";
}

TEST_F(AudioPlayerTest, TheLyricPageFollowsTheSoundAndMakesWayForTheMenuAndTheShareSheet) {
    startSignedIn();
    const auto album = openDemoAlbum();
    tapTexture("toparrow");
    ASSERT_TRUE(showsLyricsOf(album->aqz[0]->title));
    // An information dialog is refused while the lyrics show.
    EXPECT_FALSE(dialogs::CInfomation::showDLG({}));
    engine().playmusic(album->aqz[1]->id);
    ASSERT_TRUE(showsLyricsOf(album->aqz[1]->title));
    screenshot("audio-player-next-lyrics");

    // The menu takes the web view off the screen and a picture of the lyrics stands in for it. The
    // share sheet keeps it that way until it is closed.
    openMenu();
    EXPECT_FALSE(lyrics());
    EXPECT_TRUE(findNamed("lyricPicture"));
    screenshot("audio-player-menu-over-lyrics");
    tapTexture("sharea");
    advance(600);
    EXPECT_FALSE(lyrics());
    tapTexture("27btn03");
    advance(600);
    EXPECT_TRUE(lyrics());
    EXPECT_FALSE(findNamed("lyricPicture"));

    tapNamed("playerBack");
    // There is no advance before this check: the web view must go as the slide starts, not when it
    // ends.
    EXPECT_FALSE(web::CWView::g_webview);
    EXPECT_THAT(platform::WebView::shown(), testing::IsEmpty());
}

TEST_F(AudioPlayerTest, TheLyricAddressEscapesTheId) {
    startAsGuest();
    // Unescaped, the id would end at the ampersand and add a uid parameter of its own. Escaped, &
    // becomes %26 and = becomes %3D.
    EXPECT_TRUE(media::CAudioDesc::lyricUrl("7&uid=1").contains("&id=7%26uid%3D1&timestamp="));
}

} // namespace
