/*
 * Checks the tables that map a media address to a stored path, and the one that gathers waiters
 * for a pending request. The picture and download tables keep entries in order of arrival and
 * differ in how they treat repeats and files. Small cases fix those rules, a long run compares the
 * picture table with a plain list after each group of steps, and further tests load and save
 * sections of the save file. The last test follows waiters from joining a request to being told.
 */
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CNCacheTable.h"
#include "media/cache/CPreNCacheTable.h"
#include "model/storage/Records.h"
#include "platform/runtime/Files.h"
#include "support/Heap.h"
#include "support/StageTest.h"

#include <QSet>

#include <limits>

namespace media {
namespace {

namespace files = platform::files;
using CacheTableTest = support::StageTest;

// All waiters write to one shared log, so it shows the order among them as well as what each was
// told. The log is held by reference and must outlive them.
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
    // A known address keeps its first path, so this push changes nothing.
    pictures.pushdata("a", "images/other");
    // This entry names the folder itself, and clearing must not delete the folder along with it.
    pictures.pushdata("folder", "images");
    EXPECT_EQ(pictures.checkurl("a"), "images/a");

    // Removing an address drops only the entry. Clearing therefore no longer knows about b, and
    // its file is the one left.
    pictures.removeurl("b");
    pictures.clear();
    EXPECT_EQ(files::list(storagePath("images")), QStringList{"b"});
    EXPECT_EQ(pictures.checkurl("a"), "");
}

TEST_F(CacheTableTest, AForgottenAddressCanComeBackAtTheEnd) {
    CNCacheTable pictures;
    for (const char* url : {"a", "b", "c", "d"})
        pictures.pushdata(url, url == QString("b") || url == QString("d") ? "images/head" : "images/own");
    // This forgets b and d, which share the path, and the next line forgets a, so only c is left.
    pictures.removepic("images/head");
    pictures.removeurl("a");
    // The addresses a and b are new again and go to the end, while c is still known and keeps its
    // old path.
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
    // Odd numbers share one path, and even numbers have one of their own.
    for (int i = 0; i < 2000; ++i)
        pictures.pushdata(QString::number(i), i % 2 ? "images/shared" : "images/" + QString::number(i));
    // The first address of the shared path goes on its own before the path does.
    pictures.removeurl("1");
    pictures.removepic("images/shared");
    pictures.removeurl("0");

    // Of the thousand even addresses only 0 is gone, so 2 to 1998 remain, in order.
    ASSERT_EQ(pictures.aCacheTable().size(), 999u);
    int index = 2;
    for (const CacheEntry& entry : pictures.aCacheTable()) {
        const QString url = QString::number(index);
        EXPECT_EQ(entry.url, url);
        EXPECT_EQ(pictures.checkurl(url), "images/" + url);
        index += 2;
    }
    EXPECT_EQ(pictures.checkurl("3"), "");
    // A forgotten path can be used again. Removing it a second time must take only the new entry
    // and none of the even ones.
    pictures.pushdata("3", "images/shared");
    EXPECT_EQ(pictures.aCacheTable().back().url, "3");
    pictures.removepic("images/shared");
    EXPECT_EQ(pictures.aCacheTable().size(), 999u);
}

// The table as a plain list, walked from the front, would keep it.
class PlainTable {
public:
    enum Kind { Add, Forget, ForgetPath };

    struct Step {
        Kind kind;
        QString text;
        QString pic = {};
    };

    void apply(const Step& step) {
        // Erases matching entries and takes their addresses out of the set in the same pass, so
        // that list and set stay in step. The removal returns true because each listed address is
        // also in the set.
        const auto erase = [&](auto matches) {
            std::erase_if(m_entries, [&](const CacheEntry& entry) {
                return matches(entry) && m_urls.remove(entry.url);
            });
        };
        switch (step.kind) {
        case Add:
            // As in the real table, the first path of a known address wins.
            if (!m_urls.contains(step.text)) {
                m_entries.push_back({step.text, step.pic});
                m_urls.insert(step.text);
            }
            break;
        case Forget: erase([&](const CacheEntry& entry) { return entry.url == step.text; }); break;
        case ForgetPath: erase([&](const CacheEntry& entry) { return entry.pic == step.text; }); break;
        }
    }

    // Every address that was ever added must give the path of its entry, or nothing.
    testing::AssertionResult matches(const CNCacheTable& table, const QSet<QString>& urls) const {
        // Equal sizes are established first, so the iterator below can move along with the plain
        // list without passing the end.
        if (table.aCacheTable().size() != m_entries.size())
            return testing::AssertionFailure()
                   << table.aCacheTable().size() << " entries, not " << m_entries.size();
        QHash<QString, QString> paths;
        auto entry = table.aCacheTable().begin();
        for (const CacheEntry& expected : m_entries) {
            if (entry->url != expected.url || entry->pic != expected.pic)
                return testing::AssertionFailure() << entry->url << " " << entry->pic << " where "
                                                   << expected.url << " " << expected.pic << " belongs";
            paths.insert(expected.url, expected.pic);
            ++entry;
        }
        for (const QString& url : urls) {
            // For a forgotten address the hash gives an empty text, which is what the table must
            // return as well.
            if (table.checkurl(url) != paths.value(url))
                return testing::AssertionFailure() << url << " gives " << table.checkurl(url);
        }
        return testing::AssertionSuccess();
    }

private:
    std::vector<CacheEntry> m_entries;

    // Only so that adding need not walk the list.
    QSet<QString> m_urls;
};

TEST_F(CacheTableTest, ALongTableWithRepeatsForgetsAsAPlainListWould) {
    using enum PlainTable::Kind;
    constexpr int Addresses = 50000;
    const auto url = [](int index) { return "http://pictures/" + QString::number(index); };
    // Every hundredth address shares one path, and the others share theirs in pairs.
    const auto pic = [](int index) {
        // Index 7 and index 40007 both give images/7.png, since 40007 % 40000 is 7. Indices 0,
        // 100, 200 and so on make up the 500 addresses of the head picture.
        return index % 100 == 0 ? "images/head.png" : "images/" + QString::number(index % 40000) + ".png";
    };
    std::vector<PlainTable::Step> filling, everyTwoHundredth, comingBack;
    for (int index = 0; index < Addresses; ++index) {
        filling.push_back({Add, url(index), pic(index)});
        // Repeats an address that is already in: index 13 pushes 6 again with another path, which
        // must be ignored.
        if (index % 7 == 6)
            filling.push_back({Add, url(index / 2), "images/again.png"});
    }
    for (int index = 1; index < Addresses; index += 200)
        everyTwoHundredth.push_back({Forget, url(index)});
    // These five have been forgotten by the time they return: 0, 5 and 49999 singly, 201 with
    // every two hundredth, and 40007 through the path it shares with 7.
    for (int index : {0, 5, 201, 40007, 49999})
        comingBack.push_back({Add, url(index), "images/back.png"});

    // The cases run in order on the same table, and each relies on what the earlier ones left. For
    // example, address 5 is gone when its path is forgotten, so only 40005 is left to go with it.
    const std::pair<const char*, std::vector<PlainTable::Step>> cases[] = {
        {"filling, with repeats", filling},
        {"the first address", {{Forget, url(0)}}},
        {"the last address", {{Forget, url(Addresses - 1)}}},
        {"one of two that share a path", {{Forget, url(5)}}},
        {"an unknown address and path", {{Forget, "http://pictures/none"}, {ForgetPath, "images/none.png"}}},
        {"a path that hundreds share", {{ForgetPath, "images/head.png"}}},
        {"a path that two share", {{ForgetPath, pic(7)}}},
        {"the path of an address forgotten before", {{ForgetPath, pic(5)}}},
        {"every two hundredth address", everyTwoHundredth},
        {"addresses that come back", comingBack},
        {"a known address with another path", {{Add, url(2), "images/other.png"}}},
        {"the path of those that came back", {{ForgetPath, "images/back.png"}}},
        {"one that comes back once more", {{Add, url(5), "images/back.png"}, {Add, url(5), pic(5)}}},
    };
    CNCacheTable table;
    PlainTable plain;
    QSet<QString> urls;
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        for (const PlainTable::Step& step : steps) {
            plain.apply(step);
            switch (step.kind) {
            case Add:
                table.pushdata(step.text, step.pic);
                // Addresses stay in this set after they are forgotten, so that the comparison also
                // covers those that must give nothing.
                urls.insert(step.text);
                break;
            case Forget: table.removeurl(step.text); break;
            case ForgetPath: table.removepic(step.text); break;
            }
        }
        // Stops at the first mismatch, since later cases build on this state.
        ASSERT_TRUE(plain.matches(table, urls));
    }
}

TEST_F(CacheTableTest, ADownloadWhoseFileHasGoneIsForgottenOrReplaced) {
    CDLCacheTable downloads;
    files::write(storagePath("mov/qb2.mp3"), "sound");
    // Only qb2 has a file. It replaces qb1, whose file is missing, and qb3 cannot replace it while
    // that file is there.
    for (const char* path : {"mov/qb1.mp3", "mov/qb2.mp3", "mov/qb3.mp3"})
        downloads.pushdata("song", path);
    EXPECT_EQ(downloads.checkurl("song"), "file://" + files::resolve(storagePath("mov/qb2.mp3")).value());

    files::remove(storagePath("mov/qb2.mp3"));
    // Looking up a download whose file has gone gives nothing, and afterwards there is nothing
    // left for clearurl to delete.
    EXPECT_EQ(downloads.checkurl("song"), "");
    EXPECT_FALSE(downloads.clearurl("song"));

    // A damaged entry that names a folder is no download: deleting the download would take the folder along.
    files::write(storagePath("images/a.png"), "picture");
    downloads.pushdata("film", "images");
    EXPECT_EQ(downloads.checkurl("film"), "");
    EXPECT_FALSE(downloads.clearurl("film"));
    EXPECT_TRUE(files::exists(storagePath("images/a.png")));
}

// As a section of the save file holds them.
QByteArray section(int count, const QByteArray& entries) {
    model::Writer out;
    // The count is written as given and not compared with the entries, so a test can claim more
    // than there are.
    out.writeInt(count);
    out.writeBytes(entries);
    return out.bytes();
}

QByteArray section(const std::vector<CacheEntry>& entries) {
    model::Writer out;
    for (const CacheEntry& entry : entries)
        model::writeFields(out, entry.url, entry.pic);
    return section(static_cast<int>(entries.size()), out.bytes());
}

// A template, so that the table's own container and a plain vector can be turned into the same
// list of texts.
template <class Entries>
QStringList textOf(const Entries& entries) {
    QStringList texts;
    for (const CacheEntry& entry : entries)
        texts << entry.url + ' ' + entry.pic;
    return texts;
}

TEST_F(CacheTableTest, EveryMediaAddressTwiceKeepsItsFirstPairUnlessItsFileHasGone) {
    constexpr int Addresses = 2000;
    std::vector<CacheEntry> earlier, later, inPairs, keptInPairs, keptAtFront, keptAtBack;
    for (int index = 0; index < Addresses; ++index) {
        const QString url = "http://media/" + QString::number(index);
        const CacheEntry first{url, "mov/qb" + QString::number(index) + ".mp3"};
        const CacheEntry second{url, "mov/qb" + QString::number(index) + ".mp4"};
        earlier.push_back(first);
        later.push_back(second);
        inPairs.insert(inPairs.end(), {first, second});

        // Only the earlier files of the even addresses are there. Where the file has gone, the later pair
        // replaces the entry at the end.
        const bool gone = index % 2 == 1;
        if (!gone)
            ASSERT_TRUE(files::write(storagePath(first.pic), "sound"));
        // None of the mp4 files exist either. A pair without a file is still kept as long as no
        // later pair for its address follows.
        keptInPairs.push_back(gone ? second : first);
        (gone ? keptAtBack : keptAtFront).push_back(gone ? second : first);
    }
    // With the whole list twice, a replaced entry leaves its place for the end: addresses 0, 1, 2
    // end up as 0.mp3, 2.mp3, 1.mp4. With each address twice in a row, the replaced entry is the
    // last one at that moment, so the order stays.
    const auto joined = [](std::vector<CacheEntry> front, const std::vector<CacheEntry>& back) {
        front.insert(front.end(), back.begin(), back.end());
        return front;
    };
    const std::tuple<const char*, std::vector<CacheEntry>, std::vector<CacheEntry>> cases[] = {
        {"the whole list twice", joined(earlier, later), joined(keptAtFront, keptAtBack)},
        {"each address twice in a row", inPairs, keptInPairs},
    };
    for (const auto& [layout, stored, kept] : cases) {
        SCOPED_TRACE(layout);
        CDLCacheTable downloads;
        model::Reader in(section(stored));
        downloads.load(in);
        EXPECT_EQ(textOf(downloads.aCacheTable()), textOf(kept));
        model::Writer out;
        downloads.save(out);
        // Saving must write the count of the kept entries, not of those that were read.
        EXPECT_TRUE(out.bytes() == section(kept));
    }
}

TEST_F(CacheTableTest, ADamagedCountHoldsNoRoomForEntriesThatAreNotThere) {
    model::Writer entries;
    model::writeFields(entries, u"http://pictures/a"_qs, u"images/a.png"_qs);
    // A million pairs of empty texts, which no entry keeps.
    entries.writeBytes(QByteArray(4'000'000, '\0'));
    // The count claims over two thousand million entries, so loading has to stop where the bytes
    // end.
    model::Reader in(section(std::numeric_limits<qint32>::max(), entries.bytes()));

    CNCacheTable pictures;
    // Measured after the reader has its four million bytes, so the difference shows only what
    // loading keeps. Room reserved for the claimed count, or for the empty pairs, would go far
    // beyond the limit.
    const qint64 before = support::heapInUse();
    pictures.load(in);
    EXPECT_LT(support::heapInUse() - before, 100'000);
    EXPECT_EQ(textOf(pictures.aCacheTable()), QStringList{"http://pictures/a images/a.png"});
}

TEST_F(CacheTableTest, WaitersShareOneRequestAndAreToldOnceInOrder) {
    CPreNCacheTable pending;
    QStringList told;
    Waiter first("first", told);
    Waiter second("second", told);
    auto gone = std::make_unique<Waiter>("gone", told);

    // True tells the caller to start the request, and false that it has joined one already under
    // way.
    EXPECT_TRUE(pending.pushdata("url", "images/a", &first));
    // The path of the first push stays in force, and joining again does not put first in the list
    // twice.
    for (Waiter* waiter : {gone.get(), &second, &first})
        EXPECT_FALSE(pending.pushdata("url", "images/b", waiter));
    // A waiter destroyed while the request is pending must be left out, not called.
    gone.reset();
    pending.notice("images/a");

    // The notice has ended the request, so the same address counts as new again.
    EXPECT_TRUE(pending.pushdata("url", "images/c", &first));
    // An error ends the request without telling its waiters, so the notice after it finds nobody
    // and the log keeps its two lines.
    pending.errornotice("url");
    pending.notice("url");
    EXPECT_EQ(told, QStringList({"first:images/a", "second:images/a"}));
}

} // namespace
} // namespace media
