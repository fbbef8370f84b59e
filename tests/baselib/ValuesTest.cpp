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
#include <set>

using namespace baselib;

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(Numbers, EveryRealBecomesAnInteger) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(NaN), 0);
    EXPECT_EQ(toInt(Infinity), INT_MAX);
    EXPECT_EQ(toInt64(-1e300), LLONG_MIN);
    EXPECT_EQ(toInt64(9223372036854775808.0), LLONG_MAX);
    EXPECT_EQ(wrapToInt32(2147483648.0), INT_MIN);
    EXPECT_EQ(wrapToUint32(-1.5), 0xFFFFFFFFu);
    EXPECT_EQ(wrapToUint32(Infinity), 0u);
}

TEST(Numbers, ReadsTexts) {
    EXPECT_EQ(parseNumber(" 1.5e2 "), 150);
    EXPECT_EQ(parseNumber("0xFF"), 255);
    EXPECT_EQ(parseNumber(""), 0);
    for (const char* text : {"12px", "1,000", "inf", "0x"})
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;

    EXPECT_EQ(parseInteger(" -12px"), -12);
    EXPECT_EQ(parseInteger("0xf9F9f9", 0, 16), 0xF9F9F9);
    EXPECT_EQ(parseInteger("-", 7), 7);
    EXPECT_EQ(parseInteger(QString(40, '9')), LLONG_MAX);
}

TEST(Numbers, WritesTheShortestText) {
    const std::pair<double, const char*> cases[] = {
        {512, "512"},    {1023.5, "1023.5"}, {0.1 + 0.2, "0.30000000000000004"}, {-0.0, "0"},
        {1e21, "1e+21"}, {1e-7, "1e-7"},     {1700000000000, "1700000000000"},   {NaN, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text);
}

TEST(LooseJson, ParsesAnyJsonTextAndNothingElse) {
    EXPECT_EQ(json::parse(" 42 ").toInt(), 42);
    EXPECT_EQ(json::parse("\xEF\xBB\xBF{\"a\":\"云\"}")["a"].toString(), "云");
    EXPECT_TRUE(json::parse("null").isNull());
    for (const char* text : {"", "<html>", "1,2", "{\"a\":", "1],[2"})
        EXPECT_TRUE(json::parse(text).isUndefined()) << text;
    EXPECT_EQ(json::stringify("a\"b"), R"("a\"b")");
}

TEST(LooseJson, TakesNumbersAndTextsForEachOther) {
    const QJsonValue reply = json::parse(
        R"({"id":9007199254740993,"count":"12","word":"x","huge":1e99,"none":null,"list":[1,{}]})");
    EXPECT_EQ(json::text(reply["id"]), "9007199254740993");
    EXPECT_EQ(json::text(reply["none"], "-"), "-");
    EXPECT_EQ(json::integer(reply["count"]), 12);
    EXPECT_EQ(json::integer(reply["word"], -1), -1);
    EXPECT_EQ(json::integer(reply["huge"]), INT_MAX);
    EXPECT_EQ(json::objects(reply["list"]).size(), 1);

    for (const QJsonValue& zero : {QJsonValue(0), QJsonValue("0")}) {
        EXPECT_TRUE(json::isZero(zero));
        EXPECT_FALSE(json::flag(zero));
    }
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
    ASSERT_EQ(writer.bytes().toHex(), "fffffffe0004e4ba916101");

    BigEndianReader whole(writer.bytes());
    EXPECT_EQ(whole.readInt(), -2);
    EXPECT_EQ(whole.readText(), "云a");
    EXPECT_TRUE(whole.readBool());
    EXPECT_TRUE(whole.ok());

    BigEndianReader cut(writer.bytes().left(8));
    cut.readInt();
    EXPECT_EQ(cut.readText(), "");
    EXPECT_FALSE(cut.readBool());
    EXPECT_FALSE(cut.ok());
}

TEST(BigEndian, CutsALongTextBetweenCharacters) {
    const QString text = "a" + QString("云").repeated(30000);
    EXPECT_FALSE(BigEndianWriter::fits(text));
    BigEndianWriter writer;
    writer.writeText(text);
    EXPECT_EQ(BigEndianReader(writer.bytes()).readText(), text.left(1 + 65534 / 3));
}

TEST(StoragePath, RefusesEveryWayOutOfTheFolder) {
    const QTemporaryDir temporary;
    const QString root = platform::files::resolve(temporary.path()).value();
    const QString folder = root + "/store";
    ASSERT_TRUE(platform::files::makeFolder(folder));
    ASSERT_TRUE(QFile::link(root, folder + "/link"));
    ASSERT_TRUE(platform::files::write(root + "/secret", "secret"));
    ASSERT_TRUE(platform::files::makeFolder(folder + "/images"));
    ASSERT_TRUE(QFile::link(root + "/secret", folder + "/images/secret"));
    ASSERT_TRUE(QFile::link(folder + "/images", folder + "/pictures"));

    // The check for long lists must agree with the one for single paths, from a first look at a folder on.
    PathsInside inside(folder);
    const auto check = [&](const QString& path, const std::optional<QString>& expected) {
        EXPECT_EQ(pathInside(folder, path), expected) << path;
        EXPECT_EQ(inside(path), expected) << path;
    };
    check("mov/../images/a.png", folder + "/images/a.png");
    check(folder + "/a", folder + "/a");
    check("pictures/a.png", folder + "/images/a.png");
    check("images/./b.png", folder + "/images/b.png");
    check("images/c.png", folder + "/images/c.png");
    for (const char* path : {"", ".", "..", "../store2/a", "mov/../../a", "/etc/passwd", "link/a",
                             "new/../link/a", "images/secret", "pictures/secret", "images/../../secret"})
        check(path, std::nullopt);
    EXPECT_EQ(PathsInside({})("a"), std::nullopt);
    EXPECT_EQ(fileNamePart("a-_/.~%云"), "a-_~2F~2E~7E~25~E4~BA~91");
}

TEST(NumberAux, ClampsStepsAndCounts) {
    EXPECT_EQ(NumberAux::betweenNumbers(NaN, -150, 500), -150);
    EXPECT_EQ(NumberAux::betweenNumbers(700, -150, 500), 500);
    EXPECT_EQ(NumberAux::betweenNumbers(5, 10, 0), 10);
    EXPECT_FALSE(NumberAux::isInteger(2147483648.0));
    EXPECT_TRUE(NumberAux::isInteger64(2147483648.0));
    EXPECT_TRUE(NumberAux::isEqual(NaN, NaN));
    EXPECT_EQ(NumberAux::followNumber(10, 8, 5), 8);
    EXPECT_EQ(NumberAux::elasticToNumber(0, 100, 1), 30);
    EXPECT_EQ(NumberAux::elasticToNumber(95, 100, 1), 100);
    EXPECT_EQ(NumberAux::maxDigitCount(-250), 3);
    EXPECT_DOUBLE_EQ(NumberAux::maxDigitBaseNumber(0.05), 0.01);
    EXPECT_THROW(NumberAux::maxDigitCount(Infinity), platform::Error);
}

TEST(NumberAux, Formats) {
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
    EXPECT_DOUBLE_EQ(CMathUtil::atan2(-1, 0), pi);
    EXPECT_DOUBLE_EQ(CMathUtil::atan2(-1, -1), -pi * 3 / 4);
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
        for (int round = 0; round < 500; ++round)
            orders.insert(shuffle(list));
        EXPECT_EQ(orders.size(), 6u);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), orders.rbegin()->begin()));
        EXPECT_TRUE(shuffle({}).empty());
    }
}

} // namespace
