// Two runs of the application on one storage: the first is a process of its own, ended by a real SIGTERM.

#include "baselib/settings/Settings.h"
#include "media/pictures/CLoadFile.h"
#include "model/downloads/CDownLoadData.h"
#include "model/items/CSoundData.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "support/AppTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdio>

namespace {

using shell::CGlobalData;
namespace files = platform::files;

constexpr qint64 FileSize = 400000;
// Where the first run stops, at 200000 bytes, and so the start of the range the second run must
// ask for.
constexpr qint64 Half = FileSize / 2;
// Follows from the id "long" given to the sound in the first run, and has to change with it.
constexpr const char* StoredFile = "mov/qblong.mp3";
constexpr int ProcessDeadline = 120000;

class RestartTest : public support::AppTest {
protected:
    // Loads through a bare loader without any view. The wait ends when it holds a bitmap, and a
    // failed load shows as false after the wait runs out.
    [[nodiscard]] bool loadsPicture(const QString& url) {
        const auto loader = std::make_shared<media::CLoadFile>();
        loader->loadpic(url);
        return waitUntil([&] { return !loader->bitmapData.isNull(); });
    }
};

// The prefix keeps this out of ordinary runs, where its environment variables are not set. The
// other test starts it by name in a second process.
TEST_F(RestartTest, DISABLED_FirstRun) {
    // Puts a link to the other process's storage in place of this one's own, so both runs use the
    // same files. The folder has to go first, because a link can't be made over an existing name.
    ASSERT_TRUE(files::remove(storagePath()) &&
                QFile::link(qEnvironmentVariable("RUN_STORAGE"), storagePath()));
    baselib::Settings::current().apiBase = qEnvironmentVariable("RUN_API");
    launchToStartScreen();
    settle();
    ASSERT_TRUE(loadsPicture(qEnvironmentVariable("RUN_PICTURE")));

    const auto sound = std::make_shared<model::CSoundData>();
    sound->id = "long";
    sound->url = qEnvironmentVariable("RUN_SOUND");
    CGlobalData::g_dldata->addDLMMData(sound, 0);
    ASSERT_TRUE(waitUntil([&] { return files::size(storagePath(StoredFile)) == Half; }));

    // The signal is handled only once the event loop runs.
    QTimer::singleShot(0, [] {
        std::puts("halfway");
        // Output to a pipe is buffered, so without the flush the waiting process would not see the
        // word.
        std::fflush(stdout);
    });
    // Runs until the signal arrives. An orderly end returns 0, which the other process sees in the
    // exit code.
    EXPECT_EQ(runtime().run(), 0);
}

TEST_F(RestartTest, ADownloadClosedHalfwayResumesAndPicturesAreNotFetchedAgain) {
    const QString sound = server().serveSynthetic("/test/long.mp3", FileSize);
    const QString picture = server().serve(
        "/test/picture.png", files::read(runtime().packagePath() + "/pictures/icon128.png").value_or(""));
    // Applies once and skips the probe, so it stops the transfer of the first run only; the second
    // run meets a healthy server.
    server().fail(sound, {.kind = standin::Fault::Stalled, .times = 1, .skip = 1, .bytes = Half});
    prepare(Device::Guest);

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("RUN_STORAGE", storagePath());
    environment.insert("RUN_API", server().apiBase());
    environment.insert("RUN_SOUND", sound);
    environment.insert("RUN_PICTURE", picture);
    QProcess first;
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=RestartTest.DISABLED_FirstRun"});
    QByteArray output;
    // Reads in pieces until the word appears. The deadline applies to each wait for more output,
    // and the loop also ends if the process does.
    while (!output.contains("halfway") && first.waitForReadyRead(ProcessDeadline))
        output += first.readAll();
    ASSERT_TRUE(output.contains("halfway")) << output.toStdString();

    // Whatever the second run knows, it must have from the save at closing.
    ASSERT_TRUE(files::remove(storagePath("QDXY.dat")));
    // Sends SIGTERM on Unix, which gives the application the chance to save before it ends.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(ProcessDeadline));
    // A crash fails the first condition, and a failed check in the first run gives a nonzero exit
    // code, so its results count here too.
    ASSERT_TRUE(first.exitStatus() == QProcess::NormalExit && first.exitCode() == 0)
        << first.readAll().toStdString();
    EXPECT_EQ(readStorage(StoredFile).size(), Half);

    // The second run starts in this process only after the first has ended, so the two never use
    // the storage at the same time.
    launchToStartScreen();
    ASSERT_EQ(CGlobalData::g_dldata->asounddata.size(), 1u);
    const auto record = CGlobalData::g_dldata->asounddata.front();
    ASSERT_TRUE(waitUntil([&] { return record->state == model::CDLData::Complete; }));
    // Continues at the 200000 bytes on disk; the end is the full size of the file.
    EXPECT_EQ(server().lastRequest(sound).range, "bytes=200000-400000");
    EXPECT_TRUE(readStorage(StoredFile) == standin::Server::syntheticBytes(0, FileSize));

    EXPECT_TRUE(loadsPicture(picture));
    // The one request was made by the first run, so the second took the picture from storage.
    EXPECT_EQ(server().count(picture), 1);
}

} // namespace
