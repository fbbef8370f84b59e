#pragma once

// Tests, clamping and stepping of numbers, and their forms as padded texts, file sizes and durations.

#include <QString>

namespace baselib {

class NumberAux {
public:
    // Whole and within 32 bits; whole at any size.
    static bool isInteger(double value);
    static bool isInteger64(double value);

    // Two NaNs are equal.
    static bool isEqual(double a, double b);
    static bool isNoEqual(double a, double b) { return !isEqual(a, b); }

    // NaN gives min, and min is tested first.
    static double betweenNumbers(double now, double min, double max);
    static bool isInRange(double t, double min, double max) { return min <= t && t <= max; }

    // One step toward `to`, never beyond it.
    static double followNumber(double now, double to, double step);

    // Covers 0.3 of the distance, whatever the percentage; a step below the threshold arrives.
    static double elasticToNumber(double now, double tgt, double percentage, double threshold = 2);

    // The digits before the point; below 1, minus the place of the first digit. Throws for an infinity.
    static int maxDigitCount(double value);
    static double maxDigitBaseNumberByMaxCount(int count);

    // The power of ten of the leading digit.
    static double maxDigitBaseNumber(double value);

    static QString toIntegerString(double v, int len, const QString& c = "0");

    // The padded digits in groups as folders: 12345 with length 9 is "000/012/".
    static QString toIntegerPath(double v, int len, const QString& c = "0", int splitc = 3,
                                 bool nolast = true, bool lowerCase = true, int radix = 10);

    // Without fraFull, trailing zeros are dropped.
    static QString toFixedString(double v, int fraDigits, bool fraFull);
    static QString toFilesizeString(double v);

    // Leading parts that are 0 are left out, unless `full`. The second form has two digits for each part.
    static QString toTimeQuantumString(double secs, const QString& h = " 小时 ", const QString& m = " 分钟 ",
                                       const QString& s = " 秒 ");
    static QString toTimeQuantumString2Num(double secs, const QString& h = " 小时 ",
                                           const QString& m = " 分钟 ", const QString& s = " 秒 ",
                                           bool full = false);
};

} // namespace baselib
