/*
 * Computes a baby's age from two date texts and finds the zodiac sign of a day. Both age methods
 * start from ageAt, which subtracts the date parts and borrows months and years; one then maps the
 * years to a band, the other formats them. A sign is found as an index into the table, and the
 * three text getters look that index up.
 */
#include "baselib/text/CStarUtil.h"

#include "baselib/values/Numbers.h"

#include <array>

namespace baselib {
namespace {

constexpr int MonthsPerYear = 12;

struct Sign {
    // The sign with index i begins on this day of month i + 1.
    int firstDay;
    const char* name;
    const char* text;
    const char* icon;
};

constexpr std::array<Sign, MonthsPerYear> Signs{{
    {20, "水瓶座", "不同凡响的水瓶座宝宝", "3icon-18"},
    {19, "双鱼座", "天真梦幻的双鱼座宝宝", "3icon-19"},
    {21, "白羊座", "勇敢活力的白羊座宝宝", "3icon-8"},
    {20, "金牛座", "勤劳智慧的金牛座宝宝", "3icon-9"},
    {21, "双子座", "精力充沛的双子座宝宝", "3icon-10"},
    {22, "巨蟹座", "古道热肠的巨蟹座宝宝", "3icon-11"},
    {23, "狮子座", "锋芒毕露的狮子座宝宝", "3icon-12"},
    {23, "处女座", "尽善尽美的处女座宝宝", "3icon-13"},
    {23, "天秤座", "优雅唯美的天秤座宝宝", "3icon-14"},
    {24, "天蝎座", "冷静理性的天蝎座宝宝", "3icon-15"},
    {23, "射手座", "自由奔放的射手座宝宝", "3icon-16"},
    {22, "摩羯座", "勤勉执着的摩羯座宝宝", "3icon-17"},
}};

// The member pointer picks the column. The -1 of getStarIndex fails the range test and gives an
// empty text, so callers can pass it on unchecked.
QString signText(int index, const char* Sign::*field) {
    return index >= 0 && index < MonthsPerYear ? Signs[index].*field : "";
}

int datePart(const QString& date, int index) {
    // Bounded, so that no malformed date overflows the differences.
    constexpr double Limit = 1e9;
    // Two parts within the limit differ by at most 2000000000, which still fits an int.
    // "2024-03-15 08:00" with index 1 gives 3.
    return toInt(std::clamp(parseNumber(date.section(' ', 0, 0).section('-', index, index)), -Limit, Limit));
}

CStarUtil::Age ageAt(const QString& current, const QString& birth) {
    int years = datePart(current, 0) - datePart(birth, 0);
    int months = datePart(current, 1) - datePart(birth, 1);
    const int days = datePart(current, 2) - datePart(birth, 2);
    if (days < 0) {
        // A day short means the last month is incomplete. With no full month to take it from, a
        // year is turned into twelve first: 2024-03-10 against 2022-05-20 starts as 2 years, -2
        // months and becomes 1 year, 9 months.
        if (months < 1) {
            --years;
            months += MonthsPerYear;
        }
        --months;
    } else if (days > 0 && months > MonthsPerYear) {
        ++years;
        months -= MonthsPerYear;
    }
    if (months < 0) {
        // The years are tested before they are lowered. 2 years and -2 months become 1 year and 10
        // months; a birth two months ahead in the same year becomes -1 and 0.
        months = years >= 1 ? months + MonthsPerYear : 0;
        --years;
    }
    return {years, months};
}

} // namespace

CStarUtil::CStarUtil() : CSingleton(typeid(CStarUtil), "comlib.qoz.data::CStarUtil") {}

CStarUtil& CStarUtil::instance() {
    return getInstanceOrCreate<CStarUtil>();
}

CStarUtil::Age CStarUtil::calculatorYear(const QString& current, const QString& baby) const {
    Age age = ageAt(current, baby);
    // One year becomes 0 and five become 4, while six stays 6, so 5 does not occur. The months are
    // left as they were.
    if (age.year >= 1 && age.year <= 5)
        --age.year;
    return age;
}

QString CStarUtil::calculatorTimer(const QString& current, const QString& baby) const {
    const Age age = ageAt(current, baby);
    const QString years = QString::number(age.year) + "岁";
    return age.month == 0 ? years : years + QString::number(age.month) + "个月";
}

int CStarUtil::getStarIndex(int m, int d) const {
    if (m < 1 || m > MonthsPerYear)
        return -1;
    const int beginning = m - 1;
    // January 5 lies before the 20th and belongs to the sign begun in December: (0 + 12 - 1) % 12
    // is 11. Adding twelve keeps the remainder from being negative.
    return d >= Signs[beginning].firstDay ? beginning : (beginning + MonthsPerYear - 1) % MonthsPerYear;
}

QString CStarUtil::getStarName(int i) const {
    return signText(i, &Sign::name);
}

QString CStarUtil::getStardescString(int i) const {
    return signText(i, &Sign::text);
}

QString CStarUtil::getStarTextureString(int i) const {
    return signText(i, &Sign::icon);
}

} // namespace baselib
