#pragma once

// Arithmetic on 0xRRGGBB colours. Channels that become integers again are truncated.

#include <QtGlobal>

#include <vector>

namespace platform {
class DisplayObject;
}

namespace baselib {

// Each channel is multiplied, then the offset is added.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;
};

class CColorUtil {
public:
    static constexpr quint32 RED = 0xFF0000;
    static constexpr quint32 GREEN = 0x00FF00;
    static constexpr quint32 BLUE = 0x0000FF;

    static quint32 RGB(quint32 r, quint32 g, quint32 b) { return r << 16 | g << 8 | b; }
    static quint32 RYB(quint32 r, quint32 y, quint32 b) { return RGB(255 - b, 255 - r, 255 - y); }

    // 0 for a channel that is none of the three constants.
    static quint32 getChannel(quint32 rgb, quint32 channel);

    // The colour as multipliers, and as offsets.
    static ColorTransform getColorTransform(quint32 rgb, double alpha = 1);
    static ColorTransform getColorTransform2(quint32 rgb, double alpha = 1);

    // Raises one channel, or all three when `channel` is 0.
    static quint32 adjustColor(quint32 channel, quint32 rgb, quint32 brite);
    static quint32 adjustBrightness(quint32 rgb, double brite);

    // In percent: -100 is black and 100 is white.
    static quint32 adjustBrightness2(quint32 rgb, double brite);

    static quint32 rgbMultiply(quint32 rgb1, quint32 rgb2);
    static quint32 getColorBetween(quint32 rgb1, quint32 rgb2, double ratio);

    // The 256 colours of a linear gradient over white; the stops lie at ascending ratios from 0 to 255.
    static std::vector<quint32> getPaletteArray(const std::vector<quint32>& colors,
                                                const std::vector<double>& alphas,
                                                const std::vector<double>& rations);

    // What the object shows at a point of its own space, over white.
    static quint32 getColorAtPoint(const platform::DisplayObject& displayObj, double x, double y);
};

} // namespace baselib
