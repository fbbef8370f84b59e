/*
 * Pins down the border cases of number conversion, JSON reading, the big-endian format, path
 * checks and small numeric helpers. The larger part concerns paths: a layout of real folders and
 * symbolic links is built on disk, and pathInside and PathsInside must both resolve a path to its
 * place in the folder or refuse it. One checks a single path and the other is kept for many, so
 * the tests run them side by side, and against the system's own resolver where that has an answer.
 */
#include "baselib/values/BigEndian.h"
#include "baselib/values/CArrayUtil.h"
#include "baselib/values/CMathUtil.h"
#include "baselib/values/LooseJson.h"
#include "baselib/values/NumberAux.h"
#include "baselib/values/NumberText.h"
#include "baselib/values/Numbers.h"
#include "baselib/values/StoragePath.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"
#include "support/Printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>
#include <random>
#include <set>
#include <thread>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace baselib;

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(Numbers, EveryRealBecomesAnInteger) {
    // toInt and toInt64 drop the fraction and stop at the limits of their type, with NaN as 0; the
    // wrap functions count modulo 2^32 instead.
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(NaN), 0);
    EXPECT_EQ(toInt(Infinity), INT_MAX);
    EXPECT_EQ(toInt64(-1e300), LLONG_MIN);
    // This double is exactly 2^63, one more than LLONG_MAX. A plain cast of it would be undefined
    // behaviour.
    EXPECT_EQ(toInt64(9223372036854775808.0), LLONG_MAX);
    EXPECT_EQ(wrapToInt32(2147483648.0), INT_MIN);
    // The fraction goes first, then -1 wraps to 2^32 - 1.
    EXPECT_EQ(wrapToUint32(-1.5), 0xFFFFFFFFu);
    EXPECT_EQ(wrapToUint32(Infinity), 0u);
}

TEST(Numbers, ReadsTexts) {
    // parseNumber needs the whole text to be a number, apart from surrounding blanks, and
    // otherwise gives NaN. parseInteger further down reads as far as the digits go, so "12px"
    // fails in one and counts in the other.
    EXPECT_EQ(parseNumber(" 1.5e2 "), 150);
    EXPECT_EQ(parseNumber("0xFF"), 255);
    EXPECT_EQ(parseNumber(""), 0);
    for (const char* text : {"12px", "1,000", "inf", "0x"})
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;

    EXPECT_EQ(parseInteger(" -12px"), -12);
    EXPECT_EQ(parseInteger("0xf9F9f9", 0, 16), 0xF9F9F9);
    // The second argument is the result when there are no digits at all, and the third is the
    // base.
    EXPECT_EQ(parseInteger("-", 7), 7);
    EXPECT_EQ(parseInteger(QString(40, '9')), LLONG_MAX);
}

TEST(Numbers, WritesTheShortestText) {
    // The text has just as many digits as reading the same double back requires, hence 17 for 0.1
    // + 0.2. Large values stay plain at 1700000000000 and have an exponent at 1e21; minus zero
    // loses its sign.
    const std::pair<double, const char*> cases[] = {
        {512, "512"},    {1023.5, "1023.5"}, {0.1 + 0.2, "0.30000000000000004"}, {-0.0, "0"},
        {1e21, "1e+21"}, {1e-7, "1e-7"},     {1700000000000, "1700000000000"},   {NaN, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text);
}

TEST(LooseJson, ParsesAnyJsonTextAndNothingElse) {
    EXPECT_EQ(json::parse(" 42 ").toInt(), 42);
    // A byte order mark in front of the text is skipped.
    EXPECT_EQ(json::parse("\xEF\xBB\xBF{\"a\":\"云\"}")["a"].toString(), "云");
    EXPECT_TRUE(json::parse("null").isNull());
    // A failed parse is undefined, which callers can tell from a valid null. "1,2" and "1],[2" are
    // pieces that would make sense inside an array but are not one value.
    for (const char* text : {"", "<html>", "1,2", "{\"a\":", "1],[2"})
        EXPECT_TRUE(json::parse(text).isUndefined()) << text;
    EXPECT_EQ(json::stringify("a\"b"), R"("a\"b")");
}

TEST(LooseJson, TakesNumbersAndTextsForEachOther) {
    const QJsonValue reply = json::parse(
        R"({"id":9007199254740993,"count":"12","word":"x","huge":1e99,"none":null,"list":[1,{}]})");
    // The id is 2^53 + 1, which a double cannot hold; going through one would end in 992.
    EXPECT_EQ(json::text(reply["id"]), "9007199254740993");
    EXPECT_EQ(json::text(reply["none"], "-"), "-");
    EXPECT_EQ(json::integer(reply["count"]), 12);
    EXPECT_EQ(json::integer(reply["word"], -1), -1);
    EXPECT_EQ(json::integer(reply["huge"]), INT_MAX);
    // The 1 in the list is no object and is left out, so one entry remains.
    EXPECT_EQ(json::objects(reply["list"]).size(), 1);

    for (const QJsonValue& zero : {QJsonValue(0), QJsonValue("0")}) {
        EXPECT_TRUE(json::isZero(zero));
        EXPECT_FALSE(json::flag(zero));
    }
    // An empty text counts as zero but null does not, and a missing value counts as a set flag.
    // Callers that need a different default have to test for the value themselves.
    EXPECT_TRUE(json::isZero(""));
    EXPECT_FALSE(json::isZero(reply["none"]));
    EXPECT_TRUE(json::flag(reply["missing"]));
    EXPECT_FALSE(json::isOne(reply["count"]));
}

TEST(BigEndian, WritesTheStoredFormsAndFailsForGoodOnAShortInput) {
    BigEndianWriter writer;
    writer.writeInt(-2);
    writer.writeText("云a");
    writer.writeBool(true);
    // Four bytes hold -2, two hold the text's length of 4 in UTF-8 bytes, then follow three bytes
    // for the first character, one for "a" and one for the bool.
    ASSERT_EQ(writer.bytes().toHex(), "fffffffe0004e4ba916101");

    BigEndianReader whole(writer.bytes());
    EXPECT_EQ(whole.readInt(), -2);
    EXPECT_EQ(whole.readText(), "云a");
    EXPECT_TRUE(whole.readBool());
    EXPECT_TRUE(whole.ok());

    // Eight bytes end in the middle of the text: its length says 4 and 2 are left. After that
    // failure readBool must not start on those leftovers, so it gives false and ok() stays false.
    BigEndianReader cut(writer.bytes().left(8));
    cut.readInt();
    EXPECT_EQ(cut.readText(), "");
    EXPECT_FALSE(cut.readBool());
    EXPECT_FALSE(cut.ok());
}

TEST(BigEndian, CutsALongTextBetweenCharacters) {
    // This is 1 + 3 * 30000 = 90001 bytes in UTF-8, too many for the two-byte length.
    const QString text = "a" + QString("云").repeated(30000);
    EXPECT_FALSE(BigEndianWriter::fits(text));
    BigEndianWriter writer;
    writer.writeText(text);
    // 65535 bytes leave 65534 after the "a", room for 21844 whole characters and 2 spare bytes.
    // Cutting by bytes alone would split the next character.
    EXPECT_EQ(BigEndianReader(writer.bytes()).readText(), text.left(1 + 65534 / 3));
}

// Storage beside a folder outside it, with links of every kind between them.
class StorageLayout {
public:
    // The members below are initialized before this body runs, so the paths are ready here.
    // Failures are reported with EXPECT because gtest's ASSERT macros return from the function,
    // which a constructor does not allow.
    StorageLayout() {
        EXPECT_TRUE(platform::files::makeFolder(folder + "/images/deep/er")) << folder;
        EXPECT_TRUE(platform::files::makeFolder(outside + "/sub"));
        for (const QString& file : {folder + "/images/a.png", outside + "/sub/secret", root + "/secret"})
            EXPECT_TRUE(platform::files::write(file, "file"));
        // Made with the system call and raw bytes, since a QString cannot carry this name.
        EXPECT_EQ(mkdir(QFile::encodeName(folder + "/").append("\xff").constData(), 0700), 0);
        const std::pair<QByteArray, QByteArray> links[] = {
            {"out", QFile::encodeName(outside)},
            {"rout", "../outside"},
            {"link", QFile::encodeName(root)},
            {"pictures", "images"},
            {"inner", QFile::encodeName(folder + "/images/deep")},
            {"images/secret", QFile::encodeName(root + "/secret")},
            {"images/sibling", "a.png"},
            {"images/up", ".."},
            {"images/deep/er/back", "../../../pictures"},
            // Links whose targets are missing, each of which leads out on its way there.
            {"images/chain", "../out/victim"},
            {"dd", "out/sub/missing"},
            {"dl", "dm"},
            {"dm", QFile::encodeName(outside + "/missing")},
            {"dv", "out/newfile"},
            {"ddd", "out/../missing3"},
            {"gone", "images/missing/../a.png"},
            {"self", "self"},
            {"ping", "pong"},
            {"pong", "./ping"},
            // Names that are no text: a folder, and a link whose name that folder's name turns into as text.
            {"\xef\xbf\xbd", QFile::encodeName(outside)},
            {"via", "\xff"},
            {"\xfe", QFile::encodeName(outside)},
            {"hop", "\xfe/sub"},
        };
        // symlink does not look at its target, so links to missing places and links in a circle
        // can be made in any order.
        for (const auto& [name, target] : links) {
            const QByteArray path = QFile::encodeName(folder) + '/' + name;
            EXPECT_EQ(symlink(target.constData(), path.constData()), 0) << path.toHex().constData();
        }
        // Each link of the chain leads to the next one, and the last to a picture.
        for (int link = 0; link <= Chain; ++link) {
            const QByteArray next = link == Chain ? "images/a.png" : "c" + QByteArray::number(link + 1);
            const QByteArray name = QFile::encodeName(folder + "/c" + QString::number(link));
            EXPECT_EQ(symlink(next.constData(), name.constData()), 0);
        }
    }

    // Which QTemporaryDir cannot remove, since their names are no text.
    ~StorageLayout() {
        // The body runs before the destructor of temporary, so these names are gone when the
        // folder is cleared. unlink takes away the links themselves and leaves what they point to.
        const QByteArray base = QFile::encodeName(folder) + '/';
        for (const char* name : {"\xef\xbf\xbd", "\xfe"})
            unlink((base + name).constData());
        rmdir((base + "\xff").constData());
    }

    // The number of links followed from c1 to the picture. c0 needs one more, and the tests expect
    // c1 to be kept and c0 refused.
    static constexpr int Chain = 40;

    const QTemporaryDir temporary;
    // Resolved first, because the temporary path may itself contain links and the checks are
    // compared with fully resolved paths. The order of these members matters, as each is built
    // from the one before.
    const QString root = platform::files::resolve(temporary.path()).value_or("");
    const QString folder = root + "/store";
    const QString outside = root + "/outside";
};

TEST(StoragePath, RefusesEveryWayOutOfTheFolder) {
    const StorageLayout layout;
    const QString& folder = layout.folder;

    // The check for long lists must agree with the one for single paths, from a first look at a folder on.
    PathsInside inside(folder);
    // One PathsInside serves every path of the test, so what it remembers from earlier paths must
    // not change a later answer.
    const auto check = [&](const QString& path, const std::optional<QString>& expected) {
        EXPECT_EQ(pathInside(folder, path), expected) << path;
        EXPECT_EQ(inside(path), expected) << path;
    };
    // The longest path that is looked at, and one byte more.
    const QString longest = QString("x/../").repeated(818) + "abcdef";
    const QString tooLong = longest + "g";
    // Each expected place is relative to the folder. A link is followed before ".." is applied:
    // "inner" leads to images/deep, so "inner/../sibling" is images/sibling and ends at
    // images/a.png. Shortening the text first would look for "sibling" in the folder itself.
    const std::pair<QString, QString> kept[] = {
        {"mov/../images/a.png", "images/a.png"},
        {folder + "/a", "a"},
        {"pictures/a.png", "images/a.png"},
        {"images/./b.png", "images/b.png"},
        {"images//sibling", "images/a.png"},
        {"images/up/images/deep", "images/deep"},
        {"images/deep/er/back/sibling", "images/a.png"},
        {"inner/../sibling", "images/a.png"},
        // Past a missing name the rest is text, until ".." leads back above it.
        {"images/missing/../sibling", "images/a.png"},
        {"gone", "images/a.png"},
        {"images/new/folders/../file", "images/new/file"},
        {"c1", "images/a.png"},
        {longest, "abcdef"},
    };
    for (const auto& [path, expected] : kept)
        check(path, folder + '/' + expected);
    ASSERT_EQ(longest.size(), 4096);
    // A path is refused even if it only passes outside or ends at a missing name there.
    // "dd/../secret" looks harmless as text, but dd leads to outside/sub/missing, whose parent
    // holds a real secret. The last entry contains a null character, where a C call would stop
    // reading and see the valid picture in front of it.
    for (const QString& path : {QString(),
                                u"."_qs,
                                u".."_qs,
                                u"../store2/a"_qs,
                                u"mov/../../a"_qs,
                                u"/etc/passwd"_qs,
                                u"link/a"_qs,
                                u"new/../link/a"_qs,
                                u"images/secret"_qs,
                                u"pictures/secret"_qs,
                                u"images/../../secret"_qs,
                                u"rout/x"_qs,
                                u"images/chain"_qs,
                                u"dd/../secret"_qs,
                                u"dl"_qs,
                                u"dv"_qs,
                                u"ddd"_qs,
                                u"self"_qs,
                                u"ping/x"_qs,
                                u"images/missing/../../out"_qs,
                                u"c0"_qs,
                                tooLong,
                                QString("a/").repeated(32767) + "x",
                                u"via/x"_qs,
                                u"hop"_qs,
                                u"images/a.png\0"_qs})
        check(path, std::nullopt);
    EXPECT_EQ(PathsInside({})("a"), std::nullopt);
    // Letters, "-" and "_" stay, and the other bytes here become "~" and two hex digits. "~" is
    // escaped as well, so an escape cannot be confused with a name that contains one.
    EXPECT_EQ(fileNamePart("a-_/.~%云"), "a-_~2F~2E~7E~25~E4~BA~91");
}

// Random paths over every kind of link: the batch check gives the single check's answer, and where the system
// can resolve the whole path, the system's.
TEST(StoragePath, TheBatchCheckAgreesWithTheSingleOneAndTheSystem) {
    const StorageLayout layout;
    const QString& folder = layout.folder;
    // The names lead inside, outside, in circles or nowhere. ".." is listed twice to be drawn
    // twice as often, and the empty name produces doubled slashes.
    const QStringList names = {"images",  "pictures", "a.png", "b.png", "deep", "er",     "back",
                               "inner",   "out",      "rout",  "link",  "sub",  "secret", "sibling",
                               "up",      "chain",    "dd",    "dl",    "dm",   "dv",     "ddd",
                               "gone",    "self",     "ping",  "via",   "hop",  "c35",    "store",
                               "outside", "missing",  "..",    "..",    ".",    ""};
    // Half of the entries are empty, so about half of the paths are relative.
    const QStringList starts = {"", "", "", folder + '/', layout.root + '/', "/"};
    // The fixed seed repeats the same paths on each run with the same library, so a reported path
    // can be looked into again.
    std::mt19937 random(20);
    const auto pick = [&](const QStringList& from) {
        return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(random)];
    };

    // The system's answer, where it has one: the check keeps what lies in the folder, as text.
    using Answer = std::optional<QString>;
    // The outer optional is empty if the system cannot tell, for example because a name is
    // missing. The inner one is empty if it can tell and the path has to be refused, which
    // includes too many links.
    const auto system = [&](const QString& path) -> std::optional<Answer> {
        const QByteArray given = QFile::encodeName(path.startsWith('/') ? path : folder + '/' + path);
        std::array<char, PATH_MAX> resolved{};
        if (!realpath(given.constData(), resolved.data())) {
            if (errno == ELOOP)
                return Answer();
            return std::nullopt;
        }
        const QString text = QFile::decodeName(resolved.data());
        // A resolved name that changes on its way through QString is refused, since the text would
        // then mean another file. The slash keeps out the folder itself and neighbours whose names
        // merely begin with its name.
        if (QFile::encodeName(text) != resolved.data() || !text.startsWith(folder + '/'))
            return Answer();
        return text;
    };

    PathsInside inside(folder);
    int comparedWithSystem = 0, kept = 0;
    for (int round = 0; round < 4000; ++round) {
        QString path = pick(starts);
        for (int count = std::uniform_int_distribution(1, 7)(random); count > 0; --count)
            path += pick(names) + (count > 1 ? "/" : "");
        const auto single = pathInside(folder, path);
        ASSERT_EQ(inside(path), single) << path;
        kept += single.has_value();
        // Tests the outer optional alone, so refusals are compared as well as resolved paths.
        if (const auto expected = system(path)) {
            ASSERT_EQ(single, *expected) << path;
            ++comparedWithSystem;
        }
    }
    // Guards against a run that proves nothing because nearly all paths were refused or beyond the
    // system's reach.
    EXPECT_GT(comparedWithSystem, 300);
    EXPECT_GT(kept, 1000);
}

// A folder that lists its names but lets nobody through: the batch check must not trust its listing where the
// single check cannot look. Root passes through any folder, so a root run checks as another user.
TEST(StoragePath, AFolderThatCannotBeSearchedIsRefusedByBothChecks) {
    const QTemporaryDir temporary;
    const QString folder = platform::files::resolve(temporary.path()).value_or("");
    ASSERT_TRUE(platform::files::makeFolder(folder + "/listed/sub"));
    ASSERT_TRUE(platform::files::write(folder + "/listed/file", "file"));
    ASSERT_TRUE(platform::files::makeFolder(folder + "/open"));
    ASSERT_EQ(symlink("sub", QFile::encodeName(folder + "/listed/link").constData()), 0);
    // The child may run as another user, who has to be able to pass through this folder.
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder + "/open").constData(), 0777), 0);
    // Comes after the files are made. Read permission without search permission lets the names be
    // listed, but nothing below them can be looked up.
    ASSERT_EQ(chmod(QFile::encodeName(folder + "/listed").constData(), 0444), 0);

    // The switch of user cannot be undone, so it happens in a child process that reports through
    // its exit code: 0 for agreement, 1 for a wrong answer, 2 if the switch failed.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        // The group has to change first; once the user is no longer root, setgid would be refused.
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(2);
        PathsInside inside(folder);
        // A path that must be accepted, so that a child which can reach nothing at all does not
        // pass for one that refuses correctly.
        bool agreed = inside("open/new") == folder + "/open/new";
        for (const char* path : {"listed/sub", "listed/file", "listed/link/a", "listed/missing"})
            agreed = agreed && !pathInside(folder, path) && !inside(path);
        // _exit skips the destructors, so the child does not delete the temporary folder that the
        // parent still uses.
        _exit(agreed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Gives the permission back so that the temporary folder can be removed.
    chmod(QFile::encodeName(folder + "/listed").constData(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(StoragePath, TheBatchCheckMovesToAnotherThreadButIsNotCopied) {
    static_assert(!std::is_copy_constructible_v<PathsInside> && !std::is_copy_assignable_v<PathsInside>);
    static_assert(std::is_nothrow_move_constructible_v<PathsInside>);
    const StorageLayout layout;
    auto first = std::make_unique<PathsInside>(layout.folder);
    // Used once before the move, so that there is something remembered to carry over.
    ASSERT_TRUE((*first)("pictures/a.png"));
    PathsInside moved = std::move(*first);
    // Destroys the source before the moved object is used; anything still pointing back into it
    // would now dangle.
    first.reset();

    std::optional<QString> kept, refused;
    std::thread worker([&, inside = std::move(moved)]() mutable {
        kept = inside("pictures/sibling");
        refused = inside("images/chain");
    });
    // The results are written on the worker through references, so they may be read only after the
    // join.
    worker.join();
    EXPECT_EQ(kept, layout.folder + "/images/a.png");
    EXPECT_EQ(refused, std::nullopt);
}

TEST(NumberAux, ClampsStepsAndCounts) {
    EXPECT_EQ(NumberAux::betweenNumbers(NaN, -150, 500), -150);
    EXPECT_EQ(NumberAux::betweenNumbers(700, -150, 500), 500);
    // With reversed bounds the lower one wins here, whereas CMathUtil::limitIn gives the upper one
    // for the same numbers. NaN also ends at the lower bound.
    EXPECT_EQ(NumberAux::betweenNumbers(5, 10, 0), 10);
    EXPECT_FALSE(NumberAux::isInteger(2147483648.0));
    EXPECT_TRUE(NumberAux::isInteger64(2147483648.0));
    EXPECT_TRUE(NumberAux::isEqual(NaN, NaN));
    // The step of 5 would pass the target, so it stops at 8.
    EXPECT_EQ(NumberAux::followNumber(10, 8, 5), 8);
    // Covers 30 of the 100 still to go; from 95 the value lands on 100 outright, not on 96.5.
    EXPECT_EQ(NumberAux::elasticToNumber(0, 100, 1), 30);
    EXPECT_EQ(NumberAux::elasticToNumber(95, 100, 1), 100);
    EXPECT_EQ(NumberAux::maxDigitCount(-250), 3);
    EXPECT_DOUBLE_EQ(NumberAux::maxDigitBaseNumber(0.05), 0.01);
    EXPECT_THROW(NumberAux::maxDigitCount(Infinity), platform::Error);
}

TEST(NumberAux, Formats) {
    // toIntegerPath pads the digits, groups them from the right and by default drops the last
    // group: 000012345 gives "000/012/", and a number with a single group gives nothing. In base
    // 16, 255.5 is FF.8; without the point and padded to four digits it becomes "0F/F8/". The
    // padding "ab" is not one character, and zeros are used in its place. The last flag of
    // toFixedString decides whether trailing zeros stay.
    const std::pair<QString, const char*> cases[] = {
        {NumberAux::toIntegerString(7, 3, "ab"), "007"},
        {NumberAux::toIntegerString(1234, 2), "1234"},
        {NumberAux::toIntegerPath(12345, 9), "000/012/"},
        {NumberAux::toIntegerPath(12345, 7, "0", 3, false), "0/012/345/"},
        {NumberAux::toIntegerPath(255.5, 4, "0", 2, false, false, 16), "0F/F8/"},
        {NumberAux::toIntegerPath(5, 3), ""},
        {NumberAux::toFixedString(NaN, 2, false), "0"},
        {NumberAux::toFixedString(10, 2, false), "10"},
        {NumberAux::toFixedString(1.5, 2, true), "1.50"},
        {NumberAux::toFixedString(2.5, 0, false), "3"},
        {NumberAux::toFilesizeString(1023), "1023 Bytes"},
        {NumberAux::toFilesizeString(1536), "1.50 K"},
        {NumberAux::toFilesizeString(1073741824), "1.00 G"},
        {NumberAux::toTimeQuantumString(3600), "1 小时 0 分钟 0 秒"},
        {NumberAux::toTimeQuantumString(0), "0 秒"},
        {NumberAux::toTimeQuantumString2Num(65), "01 分钟 05 秒"},
        {NumberAux::toTimeQuantumString2Num(5, ":", ":", "", true), "00:00:05"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(CMathUtil, HandlesTheBorderCases) {
    using std::numbers::pi;
    EXPECT_EQ(CMathUtil::limitIn(5, 10, 0), 0);
    EXPECT_DOUBLE_EQ(CMathUtil::atan2(0, 0), pi / 2);
    // The first argument is x, unlike in std::atan2: (-1, 0) points left and gives pi. The zero
    // vector gives pi / 2.
    EXPECT_DOUBLE_EQ(CMathUtil::atan2(-1, 0), pi);
    EXPECT_DOUBLE_EQ(CMathUtil::atan2(-1, -1), -pi * 3 / 4);
    // Negative numbers only, which a search starting from 0 would get wrong.
    EXPECT_EQ(CMathUtil::max({-3, -5}), -3);
    EXPECT_EQ(CMathUtil::min({}), std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isnan(CMathUtil::avg({})));
}

TEST(CArrayUtil, EveryShuffleReachesEveryOrderAndNothingElse) {
    using List = std::vector<int>;
    const List list{1, 2, 3};
    for (const auto shuffle :
         {CArrayUtil::randomArr<List>, CArrayUtil::randomArr1<List>, CArrayUtil::randomArr2<List>}) {
        std::set<List> orders;
        // Three elements have 6 orders. If all are equally likely, one given order stays out of
        // 500 rounds with a chance of (5/6)^500, which is practically zero.
        for (int round = 0; round < 500; ++round)
            orders.insert(shuffle(list));
        EXPECT_EQ(orders.size(), 6u);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), orders.rbegin()->begin()));
        EXPECT_TRUE(shuffle({}).empty());
    }
}

} // namespace
