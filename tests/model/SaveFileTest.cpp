/*
 * Saves the application's state into one file, loads it into fresh models and checks what
 * survives. Ten sections follow one another without an index, so the reader has to consume each
 * exactly to find the next, and many tests rest on that: they cut, damage or replace bytes and
 * count the sections that return. The state lives in global objects, which the fixture fills,
 * rebuilds in place and reads back. Files saved for several versions must all be made before the
 * first reload, because a reload replaces the filled state.
 */
#include "Samples.h"
#include "baselib/values/BigEndian.h"
#include "baselib/values/LooseJson.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "model/adverts/CIntrodata.h"
#include "model/downloads/CDownLoadData.h"
#include "model/home/CBarData.h"
#include "model/legacy/CFavDLData.h"
#include "model/parenting/CHParentData.h"
#include "model/storage/CDataManager.h"
#include "model/storage/Records.h"
#include "model/user/CUserInfo.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "support/StageTest.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace model {
namespace {

namespace files = platform::files;
using media::CMainData;
using shell::CGlobalData;
using shell::CQApp;

class SaveFileTest : public support::StageTest {
protected:
    // Gives every section at least one value that restoredSections looks for; the two must change
    // together. Several values are chosen because they must not come back as they were, such as
    // the running download, the price flag and the advert's id.
    static void fill() {
        CUserInfo& user = *CGlobalData::g_userinfo;
        user.user_ID = "1207";
        user.user_pic = "http://pictures/me.png";
        user.user_type = CUserInfo::USERTYPE_CUSTOME;
        user.user_phone = "13800000000";
        user.addBaby("豚妈", "豆豆", "2021-03-25", CBabyData::Boy, "9", "baby.png", "badge.png");
        user.waitComment = "4";

        CDownLoadData& downloads = *CGlobalData::g_dldata;
        const auto song = samples::sound("s1");
        song->title = "小星星";
        song->show_arrow = song->bis_download = true;
        const auto lesson = samples::video("v1");
        lesson->time_long_head = "12";
        lesson->bfree = false;
        // The time needs more than 32 bits. Only the low 32 are stored, so 4294967303 returns as
        // 7.
        downloads.addDLMMData(song, 0x1'0000'0007, "31");
        downloads.addDLKCData(lesson, 0, "32");
        downloads.asounddata[0]->state = CDLData::Paused;
        downloads.asounddata[0]->savePath = "mov/qbs1.mp3";
        // A running download cannot go on across a restart, so it is expected back as waiting.
        downloads.aybdata[0]->state = CDLData::Downloading;
        downloads.setNcount(2);

        CGlobalData::g_introdata->pushdata({.title = "介绍"});
        CMainData::g_ncacheTable->pushdata("http://pictures/a.png", "images/a.png");
        CMainData::g_dlcacheTable->pushdata(song->url, "mov/qbs1.mp3");
        CGlobalData::g_favdata->addDLVideoData({.id = "old"}, 5);
        CGlobalData::g_firstintrodata->pushdata({.title = "开屏", .type_f3 = "c", .id = "77"});
        CGlobalData::g_hparentdata->abtn.push_back({"pic", "5", "育儿"});
        CQApp::bnetworkflag = true;
        const QJsonObject button{{"name", "首页"}, {"image", "a"}, {"ximage", "b"}, {"linkeurl", "link"}};
        CGlobalData::g_bardata->setbuttondata(QJsonArray{button, button, button, button, button});
    }

    // Destroys and rebuilds the object in the same storage, so whoever holds its address now sees
    // the new state. Pointers into its former contents do not survive this.
    template <class T>
    static void renew(const Lazy<T>& stored) {
        std::destroy_at(stored.get());
        std::construct_at(stored.get());
    }

    // Loads the bytes into models as fresh as those of a new run.
    void restartWith(const QByteArray& bytes) {
        renew(CGlobalData::g_userinfo);
        renew(CGlobalData::g_dldata);
        renew(CGlobalData::g_introdata);
        renew(CMainData::g_ncacheTable);
        renew(CMainData::g_dlcacheTable);
        renew(CGlobalData::g_favdata);
        renew(CGlobalData::g_firstintrodata);
        renew(CGlobalData::g_hparentdata);
        renew(CGlobalData::g_bardata);
        // A plain static flag is not rebuilt with the models and has to be reset by hand, or its
        // section would always look restored.
        CQApp::bnetworkflag = false;
        // A failed write ends this function before the load, so no test goes on with a file from
        // an earlier step unnoticed.
        ASSERT_TRUE(files::write(storagePath("QDXY.dat"), bytes));
        CGlobalData::loaddata();
    }

    // A file that is missing or unreadable gives empty bytes, which then fail the caller's
    // comparison.
    QByteArray saved() {
        CGlobalData::g_dataManager->save();
        return files::read(storagePath("QDXY.dat")).value_or(QByteArray());
    }

    // Writes the current models under another version number. The manager's own version is put
    // back at once, since the next load compares the file against it.
    QByteArray savedByVersion(const QString& version) {
        const QString own = std::exchange(CGlobalData::g_dataManager->m_version, version);
        const QByteArray bytes = saved();
        CGlobalData::g_dataManager->m_version = own;
        return bytes;
    }

    // For each section in the file's order, whether its last value from fill() is there.
    static std::vector<bool> restoredSections() {
        // The order here must be that of the file, because the tests treat the leading true values
        // as the part read before a cut. The user's entry looks at the last text of its section,
        // so a half-read section counts as lost.
        return {CGlobalData::g_userinfo->waitComment == "4",
                CGlobalData::g_dldata->ncount() == 2,
                !CGlobalData::g_introdata->aIntro.empty(),
                !CMainData::g_ncacheTable->aCacheTable().empty(),
                !CMainData::g_dlcacheTable->aCacheTable().empty(),
                !CGlobalData::g_favdata->aybdata.empty(),
                !CGlobalData::g_firstintrodata->aIntro.empty(),
                !CGlobalData::g_hparentdata->abtn.empty(),
                CQApp::bnetworkflag,
                CGlobalData::g_bardata->getbuttondata().size() == 5};
    }

    // Tells how many of the ten sections came back, not which ones.
    static auto restoredCount() {
        const auto sections = restoredSections();
        return std::count(sections.begin(), sections.end(), true);
    }
};

// A text is stored as a two-byte length, high byte first, and then its bytes. That makes 2 + 5 for
// the version, 2 + 2 for the guest's id "-1" and 77 zero bytes for empty texts, counts and flags:
// 88 in all.
TEST_F(SaveFileTest, TheInitialStateIs88Bytes) {
    EXPECT_EQ(saved(), QByteArray::fromHex("0005") + "3.2.1" + QByteArray::fromHex("0002") + "-1" +
                           QByteArray(77, '\0'));
}

// A round trip cannot see two fields that change places in both directions, but an installed file would.
TEST_F(SaveFileTest, AFileInTheStoredLayoutIsReadAndWrittenBackUnchanged) {
    // The file is built by hand, field by field, so that the expected layout does not depend on
    // the code that saves the models.
    Writer out;
    // Kind 1 is a sound and 0 a video. The like flag is set only for the sound and the download
    // flag only for the video, so a swap of the two would show.
    const auto item = [&](int kind, const QString& id) {
        writeFields(out, kind, id, u"title"_qs, u"new"_qs, u"media"_qs, u"big"_qs, u"small"_qs, u"plays"_qs,
                    u"likes"_qs, u"downloads"_qs, u"favourites"_qs, kind == 1, kind == 0, false, u"share"_qs,
                    u"about"_qs);
    };
    // Writes each word as a text of its own. Words that differ within a record reveal two fields
    // that changed places.
    const auto texts = [&](const QString& words) {
        for (const QString& word : words.split(' '))
            out.writeText(word);
    };
    texts("3.2.1 1207 icon");
    out.writeInt(1);
    // The nickname is stored twice, so the same word has to stand in both places for the file to
    // be written back unchanged.
    texts("nickname mail phone nickname badge");
    // The leading 1 is the number of babies, followed by the fields of that one baby.
    writeFields(out, 1, u"9"_qs, u"baby"_qs, u"2021-03-25"_qs, 2, u"photo"_qs);
    texts("notices favourites downloads");
    out.writeBool(true);
    texts("pay send receive comment");
    writeFields(out, 1, 3);
    item(1, "s1");
    writeFields(out, true, u"02:05"_qs, u"mov/qbs1.mp3"_qs, 7, u"31"_qs);
    writeFields(out, 1, 4);
    item(0, "v1");
    writeFields(out, u"12"_qs, u"03:00"_qs, u"mov/qbv1.mp4"_qs, 8, u"32"_qs);
    // The new downloads; then no intro links, pictures, cached media or older downloads, and one advert.
    writeFields(out, 2, 0, 0, 0, 0, 0, 1);
    texts("title url pic type f1 f2 f3");
    // One button follows in the parenting section.
    out.writeInt(1);
    texts("pic name type");
    // The 5 announces the bar's buttons, which the loop below writes.
    writeFields(out, true, true, 5);
    for (int button = 0; button < 5; ++button)
        texts("normal selected name type");

    restartWith(out.bytes());
    // The elements are reached with at(), so a record that was not read ends the test with an
    // exception instead of an access past the end.
    const CUserInfo& user = *CGlobalData::g_userinfo;
    const CCBaseData& sound = *CGlobalData::g_dldata->asounddata.at(0)->data;
    const CCBaseData& video = *CGlobalData::g_dldata->aybdata.at(0)->data;
    const CCIdata& link = CGlobalData::g_firstintrodata->aIntro.at(0);
    const CBtnData& button = CGlobalData::g_hparentdata->abtn.at(0);
    const CBarbtndata& tab = CGlobalData::g_bardata->getbuttondata().at(4);
    // Each entry pairs the loaded fields with the words written for them, in the order in which
    // the model names them.
    const std::pair<QStringList, QString> records[] = {
        {{user.user_ID, user.user_pic, user.nichen, user.user_Email, user.user_phone, user.vip, user.nummsg,
          user.numfav, user.numdl, user.waitPay, user.waitSend, user.waitReceive, user.waitComment},
         "1207 icon nickname mail phone badge notices favourites downloads pay send receive comment"},
        {{user.ababy.at(0).id, user.ababy.at(0).babyname, user.ababy.at(0).photo}, "9 baby photo"},
        {{sound.id, sound.title, sound.isnew, sound.url, sound.pic_big, sound.pic_small, sound.pNum,
          sound.gNum, sound.dNum, sound.fNum, sound.shareurl, sound.desc, sound.totaltime, video.totaltime},
         "s1 title new media big small plays likes downloads favourites share about 02:05 03:00"},
        {{link.title, link.url, link.pic, link.type_id, link.type_f1, link.type_f2, link.type_f3},
         "title url pic type f1 f2 f3"},
        {{button.pic, button.name, button.type_id}, "pic name type"},
        {{tab.defpic, tab.selectpic, tab.name, tab.type_id}, "normal selected name type"}};
    for (const auto& [fields, expected] : records)
        EXPECT_EQ(fields.join(' '), expected);
    EXPECT_TRUE(sound.bis_like && !sound.bis_download && video.bis_download && !video.bis_fav);
    // Writing everything back also covers what the table leaves out, such as the numbers, the
    // flags and the repeated nickname.
    EXPECT_EQ(saved(), out.bytes());
}

TEST_F(SaveFileTest, AFullStateSurvivesARestart) {
    fill();
    // The save runs first, as the argument; only then are the models rebuilt.
    restartWith(saved());
    EXPECT_EQ(restoredCount(), 10);

    const CUserInfo& user = *CGlobalData::g_userinfo;
    EXPECT_EQ(QStringList({user.user_ID, user.user_pic, user.user_phone, user.nichen, user.vip}),
              QStringList({"1207", "http://pictures/me.png", "13800000000", "豚妈", "badge.png"}));
    EXPECT_EQ(user.user_type, CUserInfo::USERTYPE_CUSTOME);
    const CBabyData& baby = user.ababy.at(0);
    EXPECT_EQ(QStringList({baby.id, baby.babyname, baby.photo, baby.starName}),
              QStringList({"9", "豆豆", "baby.png", "白羊座"}));

    const CDLData& song = *CGlobalData::g_dldata->asounddata.at(0);
    EXPECT_EQ(song.state, CDLData::Paused);
    EXPECT_EQ(song.savetime, 7);
    EXPECT_EQ(QStringList({song.data->title, song.savePath, song.type_id}),
              QStringList({"小星星", "mov/qbs1.mp3", "31"}));
    EXPECT_TRUE(song.data->bis_download && dynamic_cast<CSoundData&>(*song.data).show_arrow);

    const CDLData& lesson = *CGlobalData::g_dldata->aybdata.at(0);
    EXPECT_EQ(lesson.state, CDLData::Waiting);
    // The lesson was marked as not free before the save. That flag is not in the file, so the
    // default returns.
    EXPECT_TRUE(lesson.data->isFullyFree());
    EXPECT_EQ(dynamic_cast<CVideoData&>(*lesson.data).time_long_head, "12");

    EXPECT_EQ(CGlobalData::g_firstintrodata->aIntro.at(0).type_f3, "c");
    // The advert's id and the button's link below were set by fill() too, but are not stored.
    EXPECT_EQ(CGlobalData::g_firstintrodata->aIntro.at(0).id, "");
    EXPECT_EQ(CGlobalData::g_bardata->getbuttondata()[0].linkurl, "");
}

TEST_F(SaveFileTest, AFileCutAtAnyLengthKeepsWhatLiesBeforeTheCut) {
    fill();
    const QByteArray whole = saved();
    std::ptrdiff_t before = 0;
    // Runs from an empty file to the whole one, both ends included.
    for (qsizetype length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        restartWith(whole.left(length));
        const auto sections = restoredSections();
        // Read from the back, the flags must go from false to true once. So no section may appear
        // restored behind one that was lost.
        ASSERT_TRUE(std::is_sorted(sections.rbegin(), sections.rend()));
        // One more byte may complete one section at most and may never lose one that was already
        // readable.
        ASSERT_TRUE(restoredCount() == before || restoredCount() == before + 1);
        // The id is either still the guest's or complete; a text cut in the middle must not be
        // taken over.
        ASSERT_TRUE(QStringList({"-1", "1207"}).contains(CGlobalData::g_userinfo->user_ID));
        // The type is the last field of a sound's record, so a record that ends early must not
        // enter the list at all.
        for (const DownloadPtr& record : CGlobalData::g_dldata->asounddata)
            ASSERT_EQ(record->type_id, "31");
        before = restoredCount();
    }
    EXPECT_EQ(before, 10);
}

TEST_F(SaveFileTest, ADamagedByteSparesTheSectionsBeforeIt) {
    fill();
    const QByteArray whole = saved();
    for (qsizetype position = 0; position < whole.size(); ++position) {
        SCOPED_TRACE(position);
        // A file cut just before the damaged byte shows how many sections do not depend on it.
        restartWith(whole.left(position));
        const auto intact = restoredCount();
        // In the high byte of a length or count, these values make it small, very large or, read
        // as signed, negative. Where the byte already has the value, the file is simply intact and
        // the checks still hold.
        for (const char damage : {'\x00', '\x7f', '\xff'}) {
            QByteArray bytes = whole;
            bytes[position] = damage;
            restartWith(bytes);
            const auto sections = restoredSections();
            // Only the sections before the damage are promised. Those behind it may come back or
            // not, as the reader may have lost its place.
            ASSERT_EQ(std::count(sections.begin(), sections.begin() + intact, true), intact);
            // Whatever was read for the bar, it must never end up short of buttons.
            ASSERT_GE(CGlobalData::g_bardata->getbuttondata().size(), 4u);
        }
    }
}

TEST_F(SaveFileTest, AnOlderFileKeepsTheUserAndDownloadsButNotThePictures) {
    fill();
    files::write(storagePath("images/a.png"), "picture");
    // All three files are made from the same filled state, before the first reload.
    const QByteArray older = savedByVersion("3.0.9");
    const QByteArray newer = savedByVersion("4.0.0");
    // A version with only two parts does not count as older, so this file must load completely,
    // like the newer one.
    const QByteArray twoParts = savedByVersion("3.0");

    for (const QByteArray& bytes : {newer, twoParts}) {
        restartWith(bytes);
        EXPECT_EQ(restoredCount(), 10);
    }
    EXPECT_TRUE(files::exists(storagePath("images/a.png")));

    restartWith(older);
    // An older file gives back the user, downloads, intro links and cached media. The pictures
    // between them are read past and dropped, and nothing behind the cached media is taken.
    EXPECT_EQ(restoredSections(),
              std::vector<bool>({true, true, true, false, true, false, false, false, false, false}));
    // The dropped entry takes its picture file with it, which the two loads above had left in
    // place.
    EXPECT_FALSE(files::exists(storagePath("images/a.png")));
}

TEST_F(SaveFileTest, AnOverlongTextIsCutOrCostsOnlyItsOwnRecord) {
    fill();
    // Each of these characters takes three bytes in UTF-8, so the text has 90000 bytes, more than
    // the 65535 that a two-byte length can state.
    const QString overlong(30000, u'豚');
    const auto wordy = samples::sound("s2");
    wordy->desc = "a" + overlong;
    // A record identified by the overlong text, whether a sound here or a picture below, is lost
    // as a whole, while an overlong description is only shortened.
    CGlobalData::g_dldata->addDLMMData(samples::sound(overlong), 0);
    CGlobalData::g_dldata->addDLMMData(wordy, 0);
    CMainData::g_ncacheTable->pushdata(overlong, "images/b.png");

    restartWith(saved());
    EXPECT_EQ(restoredCount(), 10);
    EXPECT_EQ(CMainData::g_ncacheTable->aCacheTable().size(), 1u);
    ASSERT_EQ(CGlobalData::g_dldata->asounddata.size(), 2u);
    // The "a" takes one byte and leaves 65534, enough for 21844 whole characters. The cut falls
    // between characters, so the two bytes left over stay unused.
    EXPECT_TRUE(CGlobalData::g_dldata->asounddata[1]->data->desc == "a" + overlong.left(65534 / 3));
}

TEST_F(SaveFileTest, PathsThatLeaveStorageAreNeitherUsedNorDeleted) {
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("diary.txt");
    // Twenty steps up reach the root from any storage folder that is not deeper than that, as
    // further steps at the root stay there. The absolute path then leads down again.
    const QString climbing = QString("../").repeated(20) + outside;
    files::write(outside, "private");
    fill();
    CGlobalData::g_dldata->asounddata[0]->savePath = climbing;
    CMainData::g_ncacheTable->pushdata("a", climbing);
    CMainData::g_ncacheTable->pushdata("b", outside);
    CMainData::g_dlcacheTable->pushdata("c", climbing);

    // The old version makes the load delete the listed pictures, which is what could reach the
    // outside file.
    restartWith(savedByVersion("1.0.0"));
    EXPECT_TRUE(files::exists(outside));
    // The download itself remains and only its path is emptied.
    EXPECT_EQ(CGlobalData::g_dldata->asounddata.at(0)->savePath, "");
    EXPECT_EQ(CMainData::g_dlcacheTable->checkurl("c"), "");
    // An id becomes part of a file name, so dots and slashes are written as their hexadecimal
    // codes: "../a" gives "~2E~2E~2Fa", which names no other folder.
    EXPECT_EQ(CDLData::pathFor(*samples::video("../a")), "mov/qb~2E~2E~2Fa.mp4");
}

// Links planted in storage lead none of the stored paths out: whether the file is of this version or of an
// older one, whose pictures are deleted, nothing outside is deleted and no such path is written back.
TEST_F(SaveFileTest, LinksInStorageLeadNoStoredPathOut) {
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.path();
    ASSERT_TRUE(files::write(outside + "/sub/secret", "private"));
    ASSERT_TRUE(files::write(storagePath("images/kept.png"), "picture"));
    // The links lead out directly, through another link, through a target that does not exist yet,
    // or by stepping up from a linked folder; the last one points to itself. A relative target
    // counts from the folder of the link.
    const std::pair<QString, QString> links[] = {{"out", outside},
                                                 {"images/chain", "../out/victim"},
                                                 {"dd", "out/sub/missing"},
                                                 {"dl", "dm"},
                                                 {"dm", outside + "/missing"},
                                                 {"dv", "out/newfile"},
                                                 {"ddd", "out/../missing3"},
                                                 {"self", "self"}};
    for (const auto& [name, target] : links)
        ASSERT_EQ(
            symlink(QFile::encodeName(target).constData(), QFile::encodeName(storagePath(name)).constData()),
            0);
    // As mere text, "dd/../secret" would be "secret" inside storage. Followed through the link,
    // the step up starts at out/sub/missing and arrives at sub/secret outside. So the links have
    // to be resolved before the step up is applied.
    const QStringList leading = {"images/chain", "dd/../secret", "dl", "dv", "ddd", "self", "out/sub/secret"};

    fill();
    CGlobalData::g_dldata->asounddata[0]->savePath = "dd/../secret";
    CMainData::g_ncacheTable->pushdata("kept", "images/kept.png");
    for (const QString& path : leading) {
        CMainData::g_ncacheTable->pushdata("picture " + path, path);
        CMainData::g_dlcacheTable->pushdata("media " + path, path);
    }
    std::vector<std::pair<QString, QByteArray>> files;
    // These are the current version, an older one and one with a line break for its middle part,
    // which must be treated like an older file.
    for (const QString& version : {"3.2.1", "3.2.0", "3.\n.1"})
        files.emplace_back(version, savedByVersion(version));
    for (const auto& [version, bytes] : files) {
        SCOPED_TRACE(version.toStdString());
        restartWith(bytes);
        // The listing has to match exactly, so it would show a file created outside as well as one
        // deleted.
        EXPECT_EQ(files::list(outside), QStringList{"sub/secret"});
        // Only the file of this version keeps its pictures.
        EXPECT_EQ(CMainData::g_ncacheTable->checkurl("kept").isEmpty(), version != "3.2.1");
        const QByteArray written = saved();
        for (const QString& path : leading) {
            // The path is searched for together with its length, so it matches only as a whole
            // text. The keys pushed above contain the same paths and would otherwise match too.
            Writer text;
            text.writeText(path);
            EXPECT_FALSE(written.contains(text.bytes())) << path;
        }
    }
}

TEST_F(SaveFileTest, AHeavyUsersPicturesKeepTheirFirstPathsAndTheirOrder) {
    constexpr int Pictures = 50000;
    const QTemporaryDir elsewhere;
    // The folder must exist before a link can be placed in it.
    ASSERT_TRUE(files::makeFolder(storagePath("images")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), storagePath("images/elsewhere")));

    // One marked entry shows where the picture section lies in the file.
    Writer marked;
    writeFields(marked, 1, u"marker"_qs, u"images/marker"_qs);
    CMainData::g_ncacheTable->pushdata("marker", "images/marker");
    const QByteArray file = saved();
    // The marker has to occur exactly once, because the replacement below changes every match.
    ASSERT_EQ(file.count(marked.bytes()), 1);

    // The file's entries, and those that a load keeps.
    Writer stored, kept;
    // Counts all entries written, including those a load must refuse: 50000 pictures, 50 repeats
    // and 10 that lead outside make 50060.
    int storedCount = 0;
    const auto store = [&](const QString& url, const QString& pic) {
        writeFields(stored, url, pic);
        ++storedCount;
    };
    for (int index = 0; index < Pictures; ++index) {
        const QString url = "http://pictures/" + QString::number(index);
        const QString pic = "images/" + QString::number(index) + ".png";
        store(url, pic);
        writeFields(kept, url, pic);
        // A repeated address with a different path. At index 999 it is picture 499 again, and the
        // earlier path must win.
        if (index % 1000 == 999)
            store("http://pictures/" + QString::number(index / 2), "images/again.png");
        if (index % 10000 == 0) {
            // This path leaves storage by its text alone, the next one only through the link made
            // above.
            store("http://outside/" + QString::number(index), "../outside.png");
            store("http://linked/" + QString::number(index), "images/elsewhere/a.png");
        }
    }
    // Puts the number of entries in front of them, as the file does for this section.
    const auto section = [](int count, const Writer& entries) {
        Writer out;
        out.writeInt(count);
        out.writeBytes(entries.bytes());
        return out.bytes();
    };

    // The replacement works on a copy, since the original bytes are needed again for the last
    // check.
    restartWith(QByteArray(file).replace(marked.bytes(), section(storedCount, stored)));
    const auto& table = CMainData::g_ncacheTable->aCacheTable();
    ASSERT_EQ(table.size(), std::size_t(Pictures));
    EXPECT_EQ(table.back().url, "http://pictures/" + QString::number(Pictures - 1));
    EXPECT_EQ(CMainData::g_ncacheTable->checkurl("http://pictures/499"), "images/499.png");
    EXPECT_EQ(CMainData::g_ncacheTable->checkurl("http://outside/0"), "");
    EXPECT_EQ(CMainData::g_ncacheTable->checkurl("http://linked/0"), "");
    // The same file with only the kept entries, so the comparison proves the count, the order and
    // the absence of refused entries at once, along with every other section.
    EXPECT_EQ(saved(), QByteArray(file).replace(marked.bytes(), section(Pictures, kept)));
}

TEST_F(SaveFileTest, ARecordOfTheWrongKindIsReadAndDropped) {
    fill();
    // Puts a video into a record of the list of sounds, which addDLMMData would refuse.
    CGlobalData::g_dldata->asounddata[0]->data = samples::video("stray");
    restartWith(saved());
    EXPECT_TRUE(CGlobalData::g_dldata->asounddata.empty());
    // The other sections are intact, so the dropped record was read to its end; stopping early
    // would have shifted all that follows.
    EXPECT_EQ(restoredCount(), 10);
}

TEST_F(SaveFileTest, ASaveThatRunsOutOfSpaceKeepsTheEarlierFile) {
    const QByteArray earlier = saved();
    // Compared again at the end, this list also shows that the failed save left no partial file
    // behind.
    const QStringList stored = files::list(storagePath());
    fill();
    // With 40000 bytes the nickname is short enough for its two-byte length but exceeds the limit
    // of 20000 for the whole file.
    CGlobalData::g_userinfo->nichen = QString(40000, 'a');
    expectTrace("save file failed！");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
    // afterwards.
    const rlimit cramped{20000, usual.rlim_max};
    // Writing past the limit sends this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error that the save can handle. It must therefore be set before
    // the limit and restored after it.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cramped);
    // The save fails, so the read that follows must find the earlier bytes.
    const QByteArray after = saved();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(after, earlier);
    EXPECT_EQ(files::list(storagePath()), stored);
}

TEST(VersionTest, ComparesPartByPart) {
    // The first part that differs decides, compared as a number: 10 is above 9, and 1.1.0 is above
    // 1.0.1000. A version without exactly three parts, or with a part like "x", is never newer and
    // never older, though empty parts as in "4.." are accepted.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"3.2.2", "3.2.1", true},   {"3.2.1", "3.2.1", false}, {"2.0.0", "1.11.0", true},
        {"1.11.0", "2.0.0", false}, {"1.10.0", "1.9.0", true}, {"1.1.0", "1.0.1000", true},
        {"4.0", "3.2.1", false},    {"3.2.1", "3.0", false},   {"3.2.1.9", "3.2.1", false},
        {"9.x.0", "3.2.1", false},  {"4..", "3.2.1", true}};
    for (const auto& [first, second, newer] : cases)
        EXPECT_EQ(CDataManager::isNewVersion1(first, second), newer) << first << " against " << second;
}

} // namespace
} // namespace model
