#pragma once

// Numbers as texts, the same in every locale.

#include <QString>

namespace baselib {

// The shortest decimal form that reads back as the same value: "512", "1023.5", "NaN", "Infinity". Only
// values from 1e21 on and below 1e-6 get an exponent.
QString numberText(double value);

// Exactly `digits` digits after the point, rounded to nearest.
QString fixedText(double value, int digits);

// Zeros in front, up to `width` characters: "07".
QString paddedText(qint64 value, int width = 2);

} // namespace baselib
