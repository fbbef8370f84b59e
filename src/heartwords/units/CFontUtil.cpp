/*
 * Finds the size of the picture that a wrapped sentence needs, margins included.
 */
#include "heartwords/units/CFontUtil.h"

#include "baselib/values/Numbers.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace heartwords {

QSize CFontUtil::measure(const QString& text, const platform::TextFormat& format) {
    constexpr int Margin = 16;
    const QSizeF size = platform::TextField::measure(text, format, LineWidth);
    // Rounded up so that no glyph edge is cut: 200.4 by 50 becomes 233 by 82.
    return {baselib::toInt(std::ceil(size.width()) + 2 * Margin),
            baselib::toInt(std::ceil(size.height()) + 2 * Margin)};
}

} // namespace heartwords
