/*
 * Formats numbers through QString alone, choosing between plain and exponent notation by the size
 * of the value.
 */
#include "baselib/values/NumberText.h"

#include <QLocale>

#include <cmath>

namespace baselib {

QString numberText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Covers negative zero too, which would otherwise keep its sign.
    if (value == 0)
        return "0";
    const double magnitude = std::abs(value);
    if (magnitude >= 1e-6 && magnitude < 1e21)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    // Qt writes at least two exponent digits; the replacement turns "1e-07" into "1e-7".
    return QString::number(value, 'e', QLocale::FloatingPointShortest).replace("e-0", "e-");
}

QString fixedText(double value, int digits) {
    return std::isfinite(value) ? QString::number(value, 'f', digits) : numberText(value);
}

QString paddedText(qint64 value, int width) {
    return QString("%1").arg(value, width, 10, QChar('0'));
}

} // namespace baselib
