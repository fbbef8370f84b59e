#pragma once

// Measures and shortens titles. A Latin letter weighs half as much as any other character.

#include "baselib/core/CSingleton.h"

namespace baselib {

class CStrUtil : public CSingleton {
public:
    CStrUtil();
    static CStrUtil& instance();

    // The weight, cut to a whole number.
    static int calculateLength(const QString& value);

    // A text that weighs more than `chars` keeps that many characters, followed by "...".
    static QString getEllipsisLast(const QString& value, int chars);

    // "1381****678"; empty unless the number has eleven characters.
    static QString getpasswordphone(const QString& val);
};

} // namespace baselib
