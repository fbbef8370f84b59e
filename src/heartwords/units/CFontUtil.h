#pragma once

// Measures a card's sentence.

#include "platform/display/TextFormat.h"

#include <QSize>

namespace heartwords {

struct CFontUtil {
    CFontUtil() = delete;

    // The width at which a sentence wraps, in card units.
    static constexpr int LineWidth = 868;

    // The block of the wrapped text, with a margin on every side.
    static QSize measure(const QString& text, const platform::TextFormat& format);
};

} // namespace heartwords
