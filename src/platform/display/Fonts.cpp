#include "platform/display/Fonts.h"

namespace platform {

QFont fontFor(const TextFormat& format, double scale) {
    constexpr double LargestSize = 1000;
    const double size = format.size * scale;
    QFont font(QStringList{"Noto Sans CJK SC", "Noto Color Emoji"});
    font.setPixelSize(size >= 1 ? qRound(std::min(size, LargestSize)) : 1);
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);

    // Hinting would make a text's width depend on the scale that it is drawn at.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace platform
