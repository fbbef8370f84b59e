#include "platform/media/Sound.h"
#include "platform/runtime/Files.h"
#include "standin/Server.h"
#include "support/StageTest.h"

#include <QJsonDocument>

namespace platform {
namespace {

class MediaTest : public support::StageTest, public Object {
protected:
    VideoPlayer& playVideo(const QString& url) {
        // Has to come before the player is fetched, so that services() hands out the desktop one.
        // The listener is in place before show(), so an early completion is counted too.
        useDesktopServices();
        VideoPlayer& player = *runtime().services().video;
        player.addEventListener(Event::Complete, this, [this] { ++completions; });
        player.enqueue(QJsonDocument(QJsonObject{{"url", url}, {"head", ""}}).toJson());
        player.show();
        return player;
    }

    standin::Server server;
    int completions = 0;
};

TEST_F(MediaTest, ASoundPlaysSeeksAndEnds) {
    Sound sound;
    sound.addEventListener(Event::Complete, this, [this] { ++completions; });
    sound.load(server.url("/media/40101.mp3"));
    sound.play();
    ASSERT_TRUE(waitUntil([&] { return sound.position() > 200 && sound.bytesLoaded() > 0; }));
    ASSERT_GT(sound.length(), 5000);

    // Skips most of the track: with a length of 6000 playback resumes at 5000 and soon ends.
    const double nearEnd = sound.length() - 1000;
    sound.stop();
    sound.play(nearEnd);
    EXPECT_GE(sound.position(), nearEnd - 100);
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    EXPECT_FALSE(sound.isPlaying());

    // A sound that has ended can be played again and completes again.
    sound.play(nearEnd);
    EXPECT_TRUE(waitUntil([&] { return completions == 2; }));
}

TEST_F(MediaTest, ABadSourceFailsOnce) {
    ASSERT_TRUE(files::write(storagePath("noise.mp3"), QByteArray(5000, 'x')));
    for (const QString& source :
         {storagePath("noise.mp3"), server.url("/missing.mp3"), QString("v4l2:///dev/video0")}) {
        // Declared before the sound, so the counter outlives the listener that refers to it.
        int failures = 0;
        Sound sound;
        sound.addEventListener(Event::Failed, this, [&] { ++failures; });
        sound.load(source);
        sound.play();
        // The failure may not be raised from within load() or play(); it arrives later, and the
        // extra 200 ms would reveal a repeat.
        EXPECT_EQ(failures, 0);
        EXPECT_TRUE(waitUntil([&] { return failures > 0; })) << source;
        advance(200);
        EXPECT_EQ(failures, 1);
    }
}

TEST_F(MediaTest, AVideoMovesAndReportsOneCompletionWhenClosed) {
    VideoPlayer& player = playVideo(server.url("/media/10101.mp4"));
    QImage first;
    const auto picture = [&] { return screenshot("platform-video").copy(0, 380, 432, 160); };
    // The picture that passes the brightness test stays in `first`, and the next wait needs one
    // that differs from it, which shows that the video moves.
    ASSERT_TRUE(waitUntil([&] { return qGray((first = picture()).pixel(10, 10)) > 30; }));
    EXPECT_TRUE(waitUntil([&] { return picture() != first; }));

    runtime().services().alert->show("信息", "有一条新消息", {"确定"}, {});
    // The first press closes the alert and the second closes the player. The tap on 关闭 then asks
    // for the same thing again and must not add a completion.
    pressBack();
    pressBack();
    EXPECT_EQ(completions, 1) << "Once the alert has gone, Escape is the player's again";
    tapNativeButton("关闭");
    advance(100);
    EXPECT_EQ(completions, 1);
    player.hide();
    EXPECT_EQ(screenshot("platform-video-closed").pixel(10, 10), 0xFFFFFFFF);
}

TEST_F(MediaTest, AVideoThatCannotBePlayedCompletes) {
    playVideo(server.url("/missing.mp4"));
    // A video that fails still reports Complete, so whoever waits for its end is not left hanging.
    EXPECT_TRUE(waitUntil([&] { return completions == 1; }));
}

} // namespace
} // namespace platform
