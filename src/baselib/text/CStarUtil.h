#pragma once

// A baby's age and zodiac sign. Dates are "year-month-day"; a time of day may follow after a space, and a
// part that is missing or no number reads as 0.

#include "baselib/core/CSingleton.h"

namespace baselib {

class CStarUtil : public CSingleton {
public:
    struct Age {
        int year = 0;
        int month = 0;

        bool operator==(const Age&) const = default;
    };

    CStarUtil();
    static CStarUtil& instance();

    // `year` is the age band: 0 up to two years, then 1 to 4; from six on, and before birth, the years.
    Age calculatorYear(const QString& current, const QString& baby) const;

    // "2岁" or "2岁3个月".
    QString calculatorTimer(const QString& current, const QString& baby) const;

    // 0 to 11, or -1 for a month that does not exist.
    int getStarIndex(int m, int d) const;

    // Empty for an index that is no sign.
    QString getStarName(int i) const;
    QString getStardescString(int i) const;
    QString getStarTextureString(int i) const;
};

} // namespace baselib
