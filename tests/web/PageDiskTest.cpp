/*
 * Checks how page links are mapped to files, how pages are rewritten when stored, and how long
 * temporary pages live. PageDisk is used through static functions and has to be initialized with
 * the stage before each test. The results are compared with files on disk.
 */
#include "web/bridge/PageDisk.h"

#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"
#include "support/StageTest.h"

#include <QUrl>

namespace {

using namespace platform;
using web::PageDisk;

struct PageDiskTest : support::StageTest {
    void SetUp() override { PageDisk::initialize(&stage()); }
};

TEST_F(PageDiskTest, LinksStayInsideTheirFolders) {
    EXPECT_EQ(PageDisk::getFilePath("applink:/a/b.html"),
              files::resolve(storagePath("wwwSource/a/b.html")).value());
    EXPECT_EQ(PageDisk::getFilePath("doclink:/c.html"),
              files::resolve(Runtime::documentsPath() + "/c.html").value());

    // Refused are a climb out of the folder, directly or after a step down, a link buried in
    // another address, and a plain file address.
    for (const char* link :
         {"applink:/../reg.dat", "doclink:/a/../../x", "http://host/applink:/a", "file:/a"})
        EXPECT_THROW(PageDisk::getFilePath(link), Error) << link;
    EXPECT_THROW(PageDisk::createFile("appfile:/../reg.dat", "x"), Error);
    // The folder above wwwSource is where the path would have led, so the refusal must come before
    // anything is written.
    EXPECT_FALSE(files::exists(storagePath("reg.dat")));
}

TEST_F(PageDiskTest, PagesAreRewritten) {
    const QString root = PageDisk::getRootPath();
    const QString documents = QUrl::fromLocalFile(Runtime::documentsPath()).toString(QUrl::FullyEncoded);
    // The upper-case prefix is replaced in front of the .CSS name but left alone before d.png,
    // while the lower-case prefix is replaced there too.
    const QString page = "<head> APPFILE:/a/b.CSS appfile:/c.png APPFILE:/d.png docfile:/e";
    const QString references = ' ' + root + "/a/b.CSS " + root + "/c.png APPFILE:/d.png " + documents + "/e";

    EXPECT_EQ(files::read(PageDisk::createFile("appfile:/a/page.html", page)),
              (R"(<head><script type="text/javascript"></script>)" + references).toUtf8());
    // With false as the last argument the references are still replaced, but no script element is
    // put after the head tag.
    PageDisk::createFile("appfile:/plain.txt", page, false);
    EXPECT_EQ(files::read(storagePath("wwwSource/plain.txt")), ("<head>" + references).toUtf8());
}

TEST_F(PageDiskTest, TemporaryPagesGoWithTheBackKeyAndTheirNumbersGoOn) {
    const QString first = PageDisk::createTempFile("one");
    EXPECT_TRUE(first.endsWith("/PageTmp/0.html"));
    pressBack();
    EXPECT_FALSE(files::exists(first));
    // The number moves on to 1 although page 0 has been deleted, so a name is not used twice.
    EXPECT_TRUE(PageDisk::createTempFile("two", true, "htm").endsWith("/PageTmp/1.htm"));
}

} // namespace
