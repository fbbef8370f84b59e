/*
 * Runs the sound engine on albums of silent sounds and checks what it plays, passes over, repeats
 * and logs. The fixture registers one callback that sorts the engine's reports into started ids,
 * the latest position and a count of stops. A test pushes an album before it steps or plays, and
 * waits for whatever depends on loading or on time passing.
 */
#include "AudioTest.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"

namespace {

using media::CSoundUtil;

class AudioEngineTest : public AudioTest {
protected:
    void SetUp() override {
        startAsGuest();
        engine().registerfunc(&m_owner, [this](auto& text, auto type, auto& id, auto&) {
            // Ids are appended, so one string shows both the order and the number of starts.
            if (type == CSoundUtil::TYPE_SELECT)
                started += id;
            else if (type == CSoundUtil::TYPE_PLAYING)
                position = text;
            else
                ++stops;
        });
    }

    QString started;
    QString position;
    int stops = 0;

private:
    platform::Object m_owner;
};

TEST_F(AudioEngineTest, StepsWrapAroundAndPassOverLockedSounds) {
    engine().pushdata(albumOf("xy"));
    engine().donextsound();
    engine().playmusic("x");
    EXPECT_FALSE(engine().isPlaying());

    engine().pushdata(albumOf("zAbCD"));
    // The first step passes over the locked z to A, the next over b to C, then comes D, and the
    // fourth wraps past z to A.
    for (int i = 0; i < 4; ++i)
        engine().donextsound();
    EXPECT_EQ(started, "ACDA");

    engine().pause();
    // Backwards from A the steps wrap to D, then C, then pass over b to A, which adds DCA. The
    // locked b and the unknown id add nothing.
    for (int i = 0; i < 3; ++i)
        engine().dopresound();
    engine().playmusic("b");
    engine().playmusic("unknown");
    EXPECT_EQ(started, "ACDADCA");
    EXPECT_TRUE(engine().isPlayingid("A"));

    engine().pushdata(albumOf("EF"));
    engine().donextsound();
    EXPECT_TRUE(engine().isPlayingid("A"));
}

TEST_F(AudioEngineTest, ShufflePlaysEverySoundOnceARoundAndSurvivesAShrinkingAlbum) {
    const QString ids = "ABCDEFGHIJKLMN";
    const auto album = albumOf(ids);
    engine().pushdata(album, CSoundUtil::TYPE_MODE_RANDOM);
    // Fifteen steps over fourteen sounds: without its last letter the string is one whole round,
    // and the last step opens the next one with A.
    for (int i = 0; i <= ids.size(); ++i)
        engine().donextsound();
    QString round = started.chopped(1);
    EXPECT_NE(round, ids);
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, ids);
    EXPECT_EQ(engine().currentid(), "A");

    // The engine shares this album object, so twelve sounds vanish under the running shuffle and
    // steps may land only on A and B.
    album->aqz.resize(2);
    started.clear();
    engine().donextsound();
    engine().donextsound();
    EXPECT_EQ(started, "BA");
}

TEST_F(AudioEngineTest, TheEndOfASoundStartsTheNextUnlockedOneAndLogsIt) {
    const auto album = albumOf("AbC");
    album->aqz[0]->url = serveSilence("short", 300);
    engine().pushdata(album);
    engine().playmusic("A");
    ASSERT_TRUE(waitUntil([&] { return started == "AC"; }));
    EXPECT_TRUE(engine().isPlaying());
    ASSERT_TRUE(waitUntil([&] { return server().lastRequest("play_log").parameter("item_id") == "C"; }));
}

TEST_F(AudioEngineTest, RepeatOneStartsAgainAtZeroWithoutANewPlay) {
    engine().pushdata(albumOf("AB"), CSoundUtil::TYPE_MODE_ONE_LOOP);
    engine().playmusic("A");
    ASSERT_TRUE(waitUntilLoaded());
    stops = 0;
    // 0.999 of ten minutes leaves 0.6 seconds until the sound ends.
    engine().setprecent(0.999);
    ASSERT_TRUE(waitUntil([&] { return stops > 0; }));
    position.clear();
    ASSERT_TRUE(waitUntil([&] { return position.startsWith("00:") && position != "00:00"; }));
    EXPECT_TRUE(engine().isPlayingid("A"));
    EXPECT_EQ(started, "A");
    EXPECT_EQ(server().count("play_log"), 1);
}

TEST_F(AudioEngineTest, ASeekWhilePausedOnlyMovesThePosition) {
    engine().pushdata(albumOf("A"));
    engine().playmusic("A");
    // Until the file has loaded, the length is the 7 seconds from the album data.
    EXPECT_EQ(engine().getTotaltime(), "00:07");
    engine().setprecent(0.5);
    EXPECT_EQ(position, "") << "nothing has loaded yet";
    ASSERT_TRUE(waitUntilLoaded());

    engine().pause();
    engine().setprecent(-1);
    EXPECT_EQ(position, "00:00");
    engine().setprecent(0.5);
    // A fraction above 1 is dropped, not clamped, so the position stays at half of ten minutes.
    engine().setprecent(1.2);
    EXPECT_EQ(position, "05:00");
    EXPECT_EQ(engine().getpercent(), 50);
    EXPECT_FALSE(engine().isPlaying());

    // Playing the current id resumes it, so started gets no second A.
    engine().playmusic("A");
    ASSERT_TRUE(waitUntil([&] { return position != "05:00"; }));
    EXPECT_TRUE(position.startsWith("05:")) << position.toStdString();
    EXPECT_EQ(started, "A");
}

TEST_F(AudioEngineTest, ADownloadedCopyPlaysWithTheServerStopped) {
    const auto album = albumOf("A");
    writeStorage("mov/qbA.mp3", silence(LongSound));
    media::CMainData::g_dlcacheTable->pushdata(album->aqz[0]->url, "mov/qbA.mp3");
    server().stop();
    engine().pushdata(album);
    engine().playmusic("A");
    // The texts are zero-padded, so comparing them as strings compares times, and an empty one
    // sorts first.
    ASSERT_TRUE(waitUntil([&] { return position > "00:00"; }));
    EXPECT_TRUE(engine().isPlaying());
}

TEST_F(AudioEngineTest, ALoadErrorPausesAndPlayTriesAgain) {
    const auto album = albumOf("AB");
    server().fail(album->aqz[0]->url, {standin::Fault::HttpError});
    engine().pushdata(album);
    engine().playmusic("A");
    ASSERT_TRUE(waitUntil([] { return !engine().isPlaying(); }));

    server().clearFaults();
    engine().play();
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_TRUE(engine().isPlayingid("A"));

    writeStorage("private.wav", silence(LongSound));
    album->aqz[1]->url = "file://" + storagePath("private.wav");
    engine().playmusic("B");
    EXPECT_FALSE(engine().isPlaying()) << "the server must not choose local files";
}

TEST_F(AudioEngineTest, TheBackgroundLoopsWhileAnEffectEnds) {
    struct Sounds : media::CSoundBase {
        explicit Sounds(const QString& folder) : CSoundBase(typeid(Sounds), "Sounds") {
            m_musicFolder = folder;
        }
    } sounds(storagePath("music"));
    writeStorage("music/loop.wav", silence(200));
    writeStorage("music/effect.wav", silence(1500));

    sounds.playBackground("loop.wav");
    sounds.playEffect("effect.wav");
    EXPECT_EQ(sounds.playingTypes(), Sounds::TYPE_SOUND_BK | Sounds::TYPE_SOUND_PROGRAM);
    // The 200 ms loop would have ended long before the 1500 ms effect, so its flag remains only if
    // it repeats.
    ASSERT_TRUE(waitUntil([&] { return sounds.playingTypes() == Sounds::TYPE_SOUND_BK; }));
    sounds.pauseBackground();
    EXPECT_EQ(sounds.playingTypes(), 0);
}

TEST_F(AudioEngineTest, OnlyTheFirstResumeOnMobileDataSaysSo) {
    const QString notice = "该功能会使用手机流量";
    shell::CExchageInfo::instance().b3gflag = true;
    shell::CQApp::bnetworkflag = true;
    engine().pushdata(albumOf("A"));
    // The first pass starts the sound, the second is the first resume, and the third resumes
    // again. The long advance lets the notice go before the next pass looks for it.
    for (const bool expected : {false, true, false}) {
        engine().pause();
        engine().playmusic("A");
        advance(600);
        EXPECT_EQ(showsText(notice), expected);
        advance(6000);
    }
}

} // namespace
