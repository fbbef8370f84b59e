/*
 * Tests, steps and formats reals for callers that may pass NaN, negative or oversized values. The
 * formatting methods first bring the value to an integer or a digit text through the conversions
 * of Numbers and NumberText, then pad, group or trim that text. The digit counting methods build
 * on each other: the base number of a value is the power of ten derived from its digit count.
 */
#include "baselib/values/NumberAux.h"

#include "baselib/values/NumberText.h"
#include "baselib/values/Numbers.h"
#include "platform/core/Trace.h"

#include <QStringList>

#include <cmath>

namespace baselib {
namespace {

// Gives the digits without the point: 12.5 is "125" in radix 10, and 2.5 is "101" in radix 2. An
// unusable radix is treated as 10.
QString digitsInRadix(double value, int radix) {
    if (radix == 10 || radix < 2 || radix > 36 || !std::isfinite(value))
        return numberText(value).remove('.');

    // The digits of the fraction follow without a point, as far as a real's precision reaches.
    QString digits = QString::number(toInt64(value), radix);
    double fraction = std::abs(value - std::trunc(value));
    // Each pass multiplies the rounding error along with the fraction, so the limit grows by the
    // radix too. The loop ends once what is left is no more than that error.
    for (double precision = std::max(std::abs(value), 1.0) * std::numeric_limits<double>::epsilon();
         fraction > precision; precision *= radix) {
        double digit = 0;
        fraction = std::modf(fraction * radix, &digit);
        digits += QString::number(toInt(digit), radix);
    }
    return digits;
}

// Once hours are shown, minutes are shown even when 0: 3600 gives 1, 0 and 0. Negative times and
// NaN count as 0. Hours are not capped by days.
QString durationText(double secs, const QStringList& units, int width, bool full) {
    const qint64 total = std::max<qint64>(toInt64(secs), 0);
    const qint64 hours = total / 3600;
    const qint64 minutes = total % 3600 / 60;
    QString text;
    if (full || hours > 0)
        text += paddedText(hours, width) + units[0];
    if (full || hours > 0 || minutes > 0)
        text += paddedText(minutes, width) + units[1];
    return (text + paddedText(total % 60, width) + units[2]).trimmed();
}

} // namespace

bool NumberAux::isInteger(double value) {
    // Wrapping changes a fraction or a value outside 32 bits, so the comparison fails: 2^31 comes
    // back as -2^31. NaN fails as well.
    return value == wrapToInt32(value);
}

bool NumberAux::isInteger64(double value) {
    // The infinities pass this test, since floor leaves them as they are; NaN does not.
    return value == std::floor(value);
}

bool NumberAux::isEqual(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

double NumberAux::betweenNumbers(double now, double min, double max) {
    if (std::isnan(now) || now < min)
        return min;
    return now > max ? max : now;
}

double NumberAux::followNumber(double now, double to, double step) {
    // The step is a distance without a sign; a negative one would lead away from the goal.
    return now < to ? std::min(now + step, to) : std::max(now - step, to);
}

double NumberAux::elasticToNumber(double now, double tgt, double, double threshold) {
    const double step = (tgt - now) * 0.3;
    // The threshold is compared with the step, not with the distance left. From 0 to 10 with a
    // threshold of 2 the values are 3, 5.1 and then 10, as the third step would be only 1.47.
    return std::abs(step) < threshold ? tgt : now + step;
}

int NumberAux::maxDigitCount(double value) {
    // Dividing an infinity by ten never brings it below 1, so the loop would not end.
    if (std::isinf(value))
        throw platform::Error("[NumberAux] maxDigitCount -> value is infinity !");
    double rest = std::abs(value);
    int count = 0;
    if (rest >= 1) {
        for (; rest >= 1; rest /= 10)
            ++count;
    } else if (rest > 0) {
        // 0.05 needs two multiplications to reach 1 and gives -2. 0 and NaN enter neither loop and
        // give 0.
        for (; rest < 1; rest *= 10)
            --count;
    }
    return count;
}

double NumberAux::maxDigitBaseNumberByMaxCount(int count) {
    // A count of 3 gives 100 and a count of -2 gives 0.01; 0 is the count of the value 0.
    return count == 0 ? 0 : std::pow(10.0, count > 0 ? count - 1 : count);
}

double NumberAux::maxDigitBaseNumber(double value) {
    return maxDigitBaseNumberByMaxCount(maxDigitCount(value));
}

QString NumberAux::toIntegerString(double v, int len, const QString& c) {
    // The value wraps to 32 bits without a sign, so -1 is written as 4294967295. A filler that is
    // not exactly one character is replaced by "0".
    return QString::number(wrapToUint32(v)).rightJustified(len, c.size() == 1 ? c.front() : QChar('0'));
}

QString NumberAux::toIntegerPath(double v, int len, const QString& c, int splitc, bool nolast, bool lowerCase,
                                 int radix) {
    QString digits = digitsInRadix(v, radix);
    digits = lowerCase ? digits.toLower() : digits.toUpper();
    while (digits.size() < len)
        digits.prepend(c.isEmpty() ? "0" : c);

    // A group of 0 would keep the loop below from ending.
    const int group = std::max(splitc, 1);
    QString path;
    // Groups are cut from the right within the first len digits. 12345 is padded to "000012345";
    // without the last group, end is 6 and gives "012", then 3 and gives "000".
    for (int end = nolast ? len - group : len; end > 0; end -= group)
        path.prepend(digits.left(end).right(group) + '/');
    return path;
}

QString NumberAux::toFixedString(double v, int fraDigits, bool fraFull) {
    const double value = std::isnan(v) ? 0 : v;
    if (fraDigits <= 0)
        return QString::number(wrapToUint32(value + 0.5));
    QString text = fixedText(value, fraDigits);
    if (fraFull)
        return text;
    // There is a point in every finite text here, because fraDigits is above 0, so the zeros of a
    // whole number stay: "10.00" becomes "10." and then "10".
    while (text.endsWith('0'))
        text.chop(1);
    return text.endsWith('.') ? text.chopped(1) : text;
}

QString NumberAux::toFilesizeString(double v) {
    constexpr double Kilo = 1024;
    constexpr double Mega = Kilo * Kilo;
    constexpr double Giga = Mega * Kilo;
    // The limits are powers of 1024 and belong to the larger unit: 1024 is "1.00 K".
    if (v < Kilo)
        return numberText(v) + " Bytes";
    if (v < Mega)
        return fixedText(v / Kilo, 2) + " K";
    return v < Giga ? fixedText(v / Mega, 2) + " M" : fixedText(v / Giga, 2) + " G";
}

QString NumberAux::toTimeQuantumString(double secs, const QString& h, const QString& m, const QString& s) {
    return durationText(secs, {h, m, s}, 1, false);
}

QString NumberAux::toTimeQuantumString2Num(double secs, const QString& h, const QString& m, const QString& s,
                                           bool full) {
    return durationText(secs, {h, m, s}, 2, full);
}

} // namespace baselib
