/*
 * Follows the app from its splash to its exit and looks at what it leaves in storage. A test
 * prepares files or faults first, since the start reads them, then launches and checks the files,
 * the requests and the screen reached. The later tests cover leaving: the back key, the loss of
 * the foreground and changes of network.
 */
#include "media/video/CVideoDlg.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/root/CMain.h"
#include "shell/startup/CFilezip.h"
#include "support/AppTest.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using namespace shell;

// A length of two bytes, high byte first, and then the version text. The size is given because the
// text begins with a zero byte, at which a plain C string would end. The literal is split because
// the escape \x05 would otherwise take in the digit 3 that follows.
const QByteArray Marker("\x00\x05"
                        "3.2.1",
                        7);

CExchageInfo& hub() {
    return CExchageInfo::instance();
}

// Searches anywhere in the text; a pattern that should cover it all has to bring its own anchors.
bool matches(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern).match(text).hasMatch();
}

using StartUpTest = support::AppTest;

TEST_F(StartUpTest, TheSplashStaysForASecondBeforeAnythingStarts) {
    launch();
    // Back is pressed while the splash stands and must open no question.
    pressBack();
    advance(900);
    EXPECT_EQ(CMain::instance(), nullptr);
    EXPECT_TRUE(services().alert.open.empty());
    EXPECT_EQ(hub().advimage.size(), TallStage);
    screenshot("splash");

    // 900 and 120 milliseconds make 1020, just past the second.
    advance(120);
    EXPECT_NE(CMain::instance(), nullptr);
}

TEST_F(StartUpTest, AFirstRunWritesItsFiles) {
    reachStartScreen(Device::New);

    const QString id = server().lastRequest("initialize").parameter("device_id");
    EXPECT_TRUE(matches(id, "^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")) << id;
    // The id has 36 characters, 0x24, and the same two-byte length stands before it.
    EXPECT_EQ(readStorage("reg.dat"), QByteArray("\x00\x24", 2) + id.toUtf8());
    EXPECT_EQ(readStorage("pages.init"), Marker);
    for (const char* page : {"html/test.html", "html/active.html", "html/icon128.png"})
        EXPECT_FALSE(readStorage(page).isEmpty()) << page;
    // The archive is only needed for unpacking and is gone afterwards.
    EXPECT_FALSE(storageHas("html.zip"));

    const QString log = readStorage("application.log");
    const QString time = R"(\[\d+:\d+:\d+:\d+\])";
    // Anchored at the start alone: these must be the first two lines, and others may follow.
    EXPECT_TRUE(matches(log, "^" + time + R"(\[Orvik_KVZ7_APhone\]==========begin！========\n)" + time +
                                 R"(\[model::CDataManager\]version:3\.2\.1\$onlineversion:3\.2\.1\n)"))
        << log;
    EXPECT_DOUBLE_EQ(CQGlobal::FULLSCREENHEIGHT, 2437.5);
}

TEST_F(StartUpTest, AKnownDeviceKeepsItsIdAndItsPages) {
    // The marker matches the current version, so the pages are taken as unpacked and no "html"
    // folder appears. The scratch folder is cleared in any case.
    writeStorage("pages.init", Marker);
    writeStorage("PageTmp/0.html", "left over");
    reachStartScreen(Device::Guest);

    EXPECT_EQ(server().lastRequest("initialize").parameter("device_id"), DeviceId);
    EXPECT_FALSE(storageHas("html"));
    EXPECT_FALSE(storageHas("PageTmp"));
    EXPECT_EQ(services().push.calls.size(), 1u);
}

TEST_F(StartUpTest, DamagedFilesAreReplaced) {
    // The length promises 36 bytes but only 5 follow, so a new id must be made: 2 + 36 = 38 bytes.
    writeStorage("reg.dat", QByteArray("\x00\x24short", 7));
    writeStorage("QDXY.dat", "\xff\xff not a save file");
    // A marker of another version causes the pages to be unpacked again over the older ones.
    writeStorage("pages.init", QByteArray("\x00\x05"
                                          "3.2.0",
                                          7));
    writeStorage("html/test.html", "an older page");
    reachStartScreen(Device::New);

    EXPECT_EQ(readStorage("reg.dat").size(), 38);
    EXPECT_EQ(readStorage("pages.init"), Marker);
    EXPECT_TRUE(readStorage("html/test.html").contains("<html"));
}

TEST_F(StartUpTest, AnUnpackingThatFailsLeavesNoMarker) {
    // A plain file where the folder should be makes the unpacking fail. The start goes on
    // regardless, and without a marker the pages do not count as unpacked.
    writeStorage("html", "a file in the folder's way");
    reachStartScreen(Device::New);
    EXPECT_EQ(activeScreenId(), "adregister");
    EXPECT_FALSE(storageHas("pages.init"));
}

TEST_F(StartUpTest, AnArchiveCannotWriteOutsideTheStorage) {
    // Holds "../out", "html/../../out" and "html/a/in".
    const QByteArray archive = QByteArray::fromBase64(
        "UEsDBBQAAAAAAAAAIQCDFtyMAQAAAAEAAAAGAAAALi4vb3V0eFBLAwQUAAAAAAAAACEAgxbcjAEAAAABAAAADgAAAGh0bWwv"
        "Li4vLi4vb3V0eFBLAwQUAAAAAAAAACEAgxbcjAEAAAABAAAACQAAAGh0bWwvYS9pbnhQSwECFAMUAAAAAAAAACEAgxbcjAEA"
        "AAABAAAABgAAAAAAAAAAAAAAgAEAAAAALi4vb3V0UEsBAhQDFAAAAAAAAAAhAIMW3IwBAAAAAQAAAA4AAAAAAAAAAAAAAIAB"
        "JQAAAGh0bWwvLi4vLi4vb3V0UEsBAhQDFAAAAAAAAAAhAIMW3IwBAAAAAQAAAAkAAAAAAAAAAAAAAIABUgAAAGh0bWwvYS9p"
        "blBLBQYAAAAAAwADAKcAAAB6AAAAAAA=");
    writeStorage("source/hostile.zip", archive);
    const QDir package(platform::Runtime::packagePath());

    bool unpacked = false;
    CFilezip zip;
    // The archive is named relative to the package folder, so the storage path is converted first.
    zip.unzip(package.relativeFilePath(storagePath("source/hostile.zip")), [&] { unpacked = true; });
    advance(100);
    // The callback comes although two entries are left out, and the third is still written.
    EXPECT_TRUE(unpacked);
    EXPECT_EQ(readStorage("html/a/in"), "x");
    // Both outward names resolve to this same place beside the storage folder, so one check covers
    // them.
    EXPECT_FALSE(storageHas("../out"));
}

TEST_F(StartUpTest, StorageThatTakesNoFileDoesNotStopTheStart) {
    // Permissions would not hold back a test that runs as root.
    ASSERT_TRUE(platform::files::remove(runtime().storagePath()));
    // With a plain file in place of the storage folder, no file below it can be written.
    ASSERT_TRUE(platform::files::write(runtime().storagePath(), "no folder"));
    expectTrace("save file failed！");

    startAsNewGuest();
    EXPECT_EQ(server().count("initialize"), 2);
    // Leaving has to work without storage too.
    runtime().requestExit();
}

TEST_F(StartUpTest, WithoutAServerItTriesFourTimesAndSaysSo) {
    // The fault has no count and so meets every attempt.
    server().fail("initialize", {standin::Fault::HttpError});
    reachStartScreen(Device::Guest);

    EXPECT_EQ(server().count("initialize"), 4);
    ASSERT_EQ(services().alert.open.size(), 1u);
    EXPECT_EQ(services().alert.open.front().title, "链接失败");

    tapNamed("_btnskip");
    advance(6000);
    // Once the alert has been shown, skipping still leads on to the first screen.
    EXPECT_EQ(activeScreenId(), "adregister");
}

TEST_F(StartUpTest, BackAsksBeforeItExitsAndSaves) {
    startAsGuest();
    // The file is removed so that its presence at the end proves the save on exit.
    platform::files::remove(storagePath("QDXY.dat"));

    pressBack();
    services().alert.answer("取消");
    frame();
    EXPECT_FALSE(runtime().hasExited());

    pressBack();
    // A single open alert also shows that the cancelled one was closed.
    ASSERT_EQ(services().alert.open.size(), 1u);
    EXPECT_EQ(services().alert.open.front().text, "确定要退出应用吗？");
    services().alert.answer("确定");
    frame();
    EXPECT_TRUE(runtime().hasExited());
    EXPECT_TRUE(storageHas("QDXY.dat"));
    EXPECT_TRUE(storageHas("reg.dat"));
}

TEST_F(StartUpTest, GoingToTheBackSavesAndExitsOnlyDuringAVideo) {
    startAsGuest();
    platform::files::remove(storagePath("QDXY.dat"));
    writeStorage("PageTmp/0.html", "scratch");

    // Losing the foreground saves, clears the scratch folder and stops the stage, but the app
    // lives on. The file was removed beforehand so that the save can be seen.
    runtime().setActive(false);
    EXPECT_TRUE(storageHas("QDXY.dat"));
    EXPECT_FALSE(storageHas("PageTmp"));
    EXPECT_FALSE(stage().isStarted());
    EXPECT_FALSE(runtime().hasExited());

    runtime().setActive(true);
    EXPECT_TRUE(stage().isStarted());
    // With a video playing, the same loss of the foreground ends the app.
    media::CVideoDlg::playAddress(server().url("/media/10101.mp4"));
    runtime().setActive(false);
    EXPECT_TRUE(runtime().hasExited());
}

TEST_F(StartUpTest, NetworkChangesAreAnnouncedOnlyOnRequest) {
    reachStartScreen(Device::Guest);
    services().network.switchTo("MOBILE_MMS");
    advance(300);
    // The flag follows the network at once; only the message depends on bnetworkflag.
    EXPECT_TRUE(hub().b3gflag);
    EXPECT_FALSE(showsText("已经切换到"));

    CQApp::bnetworkflag = true;
    services().network.switchTo("wifi");
    advance(300);
    EXPECT_FALSE(hub().b3gflag);
    EXPECT_TRUE(showsText("已经切换到wifi"));
}

} // namespace
