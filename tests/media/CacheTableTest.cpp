#include "media/cache/CDLCacheTable.h"
#include "media/cache/CNCacheTable.h"
#include "media/cache/CPreNCacheTable.h"
#include "platform/runtime/Files.h"
#include "support/StageTest.h"

namespace media {
namespace {

namespace files = platform::files;
using CacheTableTest = support::StageTest;

struct Waiter : platform::Object {
    QString name;
    QStringList& told;

    Waiter(QString ownName, QStringList& log) : name(std::move(ownName)), told(log) {}
    void cacheLoadfile(const QString& path) { told << name + ':' + path; }
};

TEST_F(CacheTableTest, APictureKeepsItsFirstPathAndOnlyClearingDeletesFiles) {
    CNCacheTable pictures;
    for (const char* name : {"a", "b"}) {
        files::write(storagePath(QString("images/") + name), "picture");
        pictures.pushdata(name, QString("images/") + name);
    }
    pictures.pushdata("a", "images/other");
    pictures.pushdata("folder", "images");
    EXPECT_EQ(pictures.checkurl("a"), "images/a");

    pictures.removeurl("b");
    pictures.clear();
    EXPECT_EQ(files::list(storagePath("images")), QStringList{"b"});
    EXPECT_EQ(pictures.checkurl("a"), "");
}

TEST_F(CacheTableTest, AForgottenAddressCanComeBackAtTheEnd) {
    CNCacheTable pictures;
    for (const char* url : {"a", "b", "c", "d"})
        pictures.pushdata(url, url == QString("b") || url == QString("d") ? "images/head" : "images/own");
    pictures.removepic("images/head");
    pictures.removeurl("a");
    for (const char* url : {"a", "b", "c"})
        pictures.pushdata(url, "images/new");

    QStringList order;
    for (const CacheEntry& entry : pictures.aCacheTable())
        order << entry.url + ':' + entry.pic;
    EXPECT_EQ(order, QStringList({"c:images/own", "a:images/new", "b:images/new"}));
    EXPECT_EQ(pictures.checkurl("d"), "");
    EXPECT_EQ(pictures.checkurl("c"), "images/own");
}

TEST_F(CacheTableTest, APathThatManyAddressesShareIsForgottenWithAllOfThem) {
    CNCacheTable pictures;
    for (int i = 0; i < 2000; ++i)
        pictures.pushdata(QString::number(i), i % 2 ? "images/shared" : "images/" + QString::number(i));
    // The first address of the shared path goes on its own before the path does.
    pictures.removeurl("1");
    pictures.removepic("images/shared");
    pictures.removeurl("0");

    ASSERT_EQ(pictures.aCacheTable().size(), 999u);
    for (std::size_t at = 0; at < pictures.aCacheTable().size(); ++at) {
        const QString url = QString::number(2 * at + 2);
        EXPECT_EQ(pictures.aCacheTable()[at].url, url);
        EXPECT_EQ(pictures.checkurl(url), "images/" + url);
    }
    EXPECT_EQ(pictures.checkurl("3"), "");
    pictures.pushdata("3", "images/shared");
    EXPECT_EQ(pictures.aCacheTable().back().url, "3");
    pictures.removepic("images/shared");
    EXPECT_EQ(pictures.aCacheTable().size(), 999u);
}

TEST_F(CacheTableTest, ADownloadWhoseFileHasGoneIsForgottenOrReplaced) {
    CDLCacheTable downloads;
    files::write(storagePath("mov/qb2.mp3"), "sound");
    for (const char* path : {"mov/qb1.mp3", "mov/qb2.mp3", "mov/qb3.mp3"})
        downloads.pushdata("song", path);
    EXPECT_EQ(downloads.checkurl("song"), "file://" + files::resolve(storagePath("mov/qb2.mp3")).value());

    files::remove(storagePath("mov/qb2.mp3"));
    EXPECT_EQ(downloads.checkurl("song"), "");
    EXPECT_FALSE(downloads.clearurl("song"));
}

TEST_F(CacheTableTest, WaitersShareOneRequestAndAreToldOnceInOrder) {
    CPreNCacheTable pending;
    QStringList told;
    Waiter first("first", told);
    Waiter second("second", told);
    auto gone = std::make_unique<Waiter>("gone", told);

    EXPECT_TRUE(pending.pushdata("url", "images/a", &first));
    for (Waiter* waiter : {gone.get(), &second, &first})
        EXPECT_FALSE(pending.pushdata("url", "images/b", waiter));
    gone.reset();
    pending.notice("images/a");

    EXPECT_TRUE(pending.pushdata("url", "images/c", &first));
    pending.errornotice("url");
    pending.notice("url");
    EXPECT_EQ(told, QStringList({"first:images/a", "second:images/a"}));
}

} // namespace
} // namespace media
