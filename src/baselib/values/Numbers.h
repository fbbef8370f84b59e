#pragma once

// Reals to integers and texts to numbers, defined for every input: a plain cast of NaN or of a huge value is
// undefined behaviour.

#include <QString>

#include <limits>

namespace baselib {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Toward zero. NaN gives 0; a value outside the type gives its nearest end.
int toInt(double value);
qint64 toInt64(double value);

// Toward zero, then modulo 2^32. NaN and the infinities give 0.
qint32 wrapToInt32(double value);
quint32 wrapToUint32(double value);

// The whole text as a decimal or "0x" number, white space around it aside. An empty text is 0, anything else
// that is not a number is NaN.
double parseNumber(const QString& text);

// The digits that the text begins with, after white space and a sign: "12px" is 12. Radix 16 allows "0x".
// Without a digit the result is the fallback.
qint64 parseInteger(const QString& text, qint64 fallback = 0, int radix = 10);

} // namespace baselib
