/*
 * Converts between reals, integers and texts without undefined casts or overflow. Reals pass
 * through saturate, which clamps; the wrapping forms first reduce the value modulo 2^32, so that
 * the clamp no longer affects it. The two parsers differ in strictness: parseNumber wants the
 * whole text to be a number, while parseInteger stops at the first character that is no digit.
 */
#include "baselib/values/Numbers.h"

#include <cmath>

namespace baselib {
namespace {

template <class Integer>
Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    // The largest qint64 becomes 2^63 as a real, one more than the type holds. The test must
    // include equality, or 2^63 itself would reach the cast.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

int digitValue(QChar character) {
    const char16_t code = character.unicode();
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 'a' && code <= 'z')
        return code - 'a' + 10;
    if (code >= 'A' && code <= 'Z')
        return code - 'A' + 10;
    // Larger than the highest digit of any radix, so the callers need only one comparison.
    return std::numeric_limits<int>::max();
}

} // namespace

int toInt(double value) {
    return saturate<int>(value);
}

qint64 toInt64(double value) {
    return saturate<qint64>(value);
}

quint32 wrapToUint32(double value) {
    constexpr double Modulus = 4294967296.0;
    // fmod keeps the sign, and the cast to unsigned wraps it: -1 gives 4294967295, and 5000000000
    // gives 705032704. For an infinity fmod gives NaN, which becomes 0.
    return static_cast<quint32>(toInt64(std::fmod(value, Modulus)));
}

qint32 wrapToInt32(double value) {
    return static_cast<qint32>(wrapToUint32(value));
}

double parseNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool valid = false;
    const double value = trimmed.startsWith("0x", Qt::CaseInsensitive)
                             ? static_cast<double>(trimmed.toULongLong(&valid, 16))
                             : trimmed.toDouble(&valid);
    // Qt also reads "inf" and "nan" as valid reals; they are turned into NaN here.
    return valid && std::isfinite(value) ? value : NaN;
}

qint64 parseInteger(const QString& text, qint64 fallback, int radix) {
    QStringView digits = QStringView(text).trimmed();
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits = digits.mid(1);
    if (radix == 16 && digits.startsWith(u"0x", Qt::CaseInsensitive))
        digits = digits.mid(2);
    if (digits.isEmpty() || digitValue(digits.front()) >= radix)
        return fallback;

    constexpr qint64 Largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar character : digits) {
        const int digit = digitValue(character);
        if (digit >= radix)
            break;
        // The test comes before the multiplication, so nothing overflows. Once at Largest the
        // value stays there, and its negative still fits the type.
        value = value > (Largest - digit) / radix ? Largest : value * radix + digit;
    }
    return negative ? -value : value;
}

} // namespace baselib
