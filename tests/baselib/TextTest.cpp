/*
 * Checks the age and star sign calculations and the text shortening, mostly through tables of
 * inputs on either side of a border.
 */
#include "baselib/text/CStarUtil.h"
#include "baselib/text/CStrUtil.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace baselib;

namespace {

TEST(CStarUtil, GivesAgeTextAndBand) {
    const struct {
        const char* today;
        const char* birth;
        const char* text;
        // A day not yet reached takes one month off, and negative months borrow a year: from
        // 2023-03-10 to 2024-03-05 is 1 year and 0 months, then -1 month, hence 0 years and 11
        // months. The band is a separate result: ages 1, 2 and 5 give 0, 1 and 4, but 6 stays 6.
        // An unreadable birth date counts as zeros.
        CStarUtil::Age band;
    } cases[] = {{"2024-03-05", "2023-03-10", "0岁11个月", {0, 11}},
                 {"2024-05-05 10:30:00", "2023-3-10", "1岁1个月", {0, 1}},
                 {"2024-02-15", "2023-05-10", "0岁9个月", {0, 9}},
                 {"2024-03-10", "2022-03-10", "2岁", {1, 0}},
                 {"2024-03-10", "2019-03-10", "5岁", {4, 0}},
                 {"2024-03-10", "2018-03-10", "6岁", {6, 0}},
                 {"2024-02-15", "2024-05-10", "-1岁", {-1, 0}},
                 {"2024-02-15", "2024-02-20", "-1岁11个月", {-1, 11}},
                 {"2024-02-15", "unknown", "2024岁2个月", {2024, 2}}};
    for (const auto& [today, birth, text, band] : cases) {
        EXPECT_EQ(CStarUtil::instance().calculatorTimer(today, birth), text);
        EXPECT_EQ(CStarUtil::instance().calculatorYear(today, birth), band) << text;
    }
}

TEST(CStarUtil, FindsTheSignOnBothSidesOfItsBorders) {
    const CStarUtil& stars = CStarUtil::instance();
    // Month, day and expected index. Sign 11 spans the turn of the year, from 22 December to 19
    // January. The day is not checked against the month, so 30 February has a sign, while months 0
    // and 13 give -1.
    const int cases[][3] = {{1, 19, 11}, {1, 20, 0},   {2, 18, 0},   {2, 30, 1},  {6, 21, 4}, {10, 23, 8},
                            {10, 24, 9}, {12, 21, 10}, {12, 22, 11}, {0, 10, -1}, {13, 1, -1}};
    for (const auto& [month, day, sign] : cases)
        EXPECT_EQ(stars.getStarIndex(month, day), sign) << month << '/' << day;
    EXPECT_EQ(stars.getStarName(11), "摩羯座");
    EXPECT_EQ(stars.getStarTextureString(2), "3icon-8");
    // Indexes outside 0 to 11 give empty texts.
    EXPECT_EQ(stars.getStarName(-1) + stars.getStardescString(12), "");
}

TEST(CStrUtil, CutsByWeightButKeepsCharacters) {
    EXPECT_EQ(CStrUtil::calculateLength("abc"), 1);
    EXPECT_EQ(CStrUtil::calculateLength("云豚1é"), 4);

    // The dots come on top of the limit, and a limit of 0 gives no dots either. The dolphin takes
    // two UTF-16 units, so a cut after two units would split it; it is left out whole.
    const std::tuple<const char*, int, const char*> cases[] = {{"abcdefghij", 8, "abcdefghij"},
                                                               {"abcdefghij", 4, "abcd..."},
                                                               {"一二三四五六", 5, "一二三四五..."},
                                                               {"一二三四五六", 6, "一二三四五六"},
                                                               {"一二", 0, ""},
                                                               {"一🐬三四", 2, "一..."}};
    for (const auto& [text, limit, shown] : cases)
        EXPECT_EQ(CStrUtil::getEllipsisLast(text, limit), shown);

    // Keeps the first four and last three of eleven digits; a number with ten gives an empty text.
    EXPECT_EQ(CStrUtil::getpasswordphone("13812345678"), "1381****678");
    EXPECT_EQ(CStrUtil::getpasswordphone("1381234567"), "");
}

} // namespace
