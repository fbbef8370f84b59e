/*
 * Works on packed colours one channel at a time: compose() calls a function with each channel
 * constant, the function reads its inputs as doubles through level(), and the results are
 * truncated and packed again. Brightness changes clamp their results, while mixing relies on a
 * ratio from 0 to 1. The gradient and the pixel lookup build on getColorBetween() with white as
 * the background.
 */
#include "baselib/tween/CColorUtil.h"

#include "baselib/values/CMathUtil.h"
#include "baselib/values/Numbers.h"
#include "platform/display/DisplayObject.h"

namespace baselib {
namespace {

constexpr double Full = 255;
constexpr quint32 White = 0xFFFFFF;
constexpr int PaletteSize = 256;

// Returns a double because differences between channels can be negative, which unsigned numbers
// cannot hold.
double level(quint32 rgb, quint32 channel) {
    return CColorUtil::getChannel(rgb, channel);
}

double clamped(double level) {
    return CMathUtil::limitIn(level, 0, Full);
}

// Builds a colour from a function of the channel constant.
template <class Function>
quint32 compose(Function levelOf) {
    // RGB() shifts without masking, so a level above 255 would spill into the next channel.
    return CColorUtil::RGB(wrapToUint32(levelOf(CColorUtil::RED)), wrapToUint32(levelOf(CColorUtil::GREEN)),
                           wrapToUint32(levelOf(CColorUtil::BLUE)));
}

} // namespace

quint32 CColorUtil::getChannel(quint32 rgb, quint32 channel) {
    switch (channel) {
    case RED: return (rgb & RED) >> 16;
    case GREEN: return (rgb & GREEN) >> 8;
    case BLUE: return rgb & BLUE;
    default: return 0;
    }
}

ColorTransform CColorUtil::getColorTransform(quint32 rgb, double alpha) {
    return {level(rgb, RED) / Full, level(rgb, GREEN) / Full, level(rgb, BLUE) / Full, alpha};
}

ColorTransform CColorUtil::getColorTransform2(quint32 rgb, double alpha) {
    // The multipliers stay 1, so the colour is added: 0xFF8000 at alpha 0.5 gives offsets of
    // 127.5, 64 and 0.
    return {.redOffset = level(rgb, RED) * alpha,
            .greenOffset = level(rgb, GREEN) * alpha,
            .blueOffset = level(rgb, BLUE) * alpha};
}

quint32 CColorUtil::adjustColor(quint32 channel, quint32 rgb, quint32 brite) {
    // The mask test gives 0 for the chosen channel, and for all three when `channel` is 0.
    return compose([=](quint32 own) { return clamped(level(rgb, own) + (channel & ~own ? 0 : brite)); });
}

quint32 CColorUtil::adjustBrightness(quint32 rgb, double brite) {
    return compose([=](quint32 channel) { return clamped(level(rgb, channel) + brite); });
}

quint32 CColorUtil::adjustBrightness2(quint32 rgb, double brite) {
    if (brite == 0)
        return rgb;
    return compose([=](quint32 channel) {
        const double now = level(rgb, channel);
        // A level of 200 becomes 100 at -50. At 50 it gains half of the 55 left to 255 and becomes
        // 227.
        return clamped(brite < 0 ? now * (100 + brite) / 100 : now + (Full - now) * brite / 100);
    });
}

quint32 CColorUtil::rgbMultiply(quint32 rgb1, quint32 rgb2) {
    return compose([=](quint32 channel) { return level(rgb1, channel) * level(rgb2, channel) / Full; });
}

quint32 CColorUtil::getColorBetween(quint32 rgb1, quint32 rgb2, double ratio) {
    return compose([=](quint32 channel) {
        return level(rgb1, channel) + (level(rgb2, channel) - level(rgb1, channel)) * ratio;
    });
}

std::vector<quint32> CColorUtil::getPaletteArray(const std::vector<quint32>& colors,
                                                 const std::vector<double>& alphas,
                                                 const std::vector<double>& rations) {
    std::vector<quint32> palette(PaletteSize, White);
    // Entries without a partner in the other lists are ignored; without stops the palette stays
    // white.
    const std::size_t stops = std::min({colors.size(), alphas.size(), rations.size()});
    std::size_t next = 0;
    for (int position = 0; stops > 0 && position < PaletteSize; ++position) {
        while (next < stops && rations[next] <= position)
            ++next;
        // Before the first stop and after the last, left equals right and that stop's colour is
        // held. Otherwise rations[left] <= position < rations[right], so even duplicate stops
        // cause no division by 0. Between stops at 0 and 255, position 51 gives 0.2.
        const std::size_t left = next == 0 ? 0 : next - 1;
        const std::size_t right = std::min(next, stops - 1);
        const double ratio =
            left == right ? 0 : (position - rations[left]) / (rations[right] - rations[left]);
        const double alpha = CMathUtil::limitIn(std::lerp(alphas[left], alphas[right], ratio), 0, 1);
        palette[position] =
            getColorBetween(White, getColorBetween(colors[left], colors[right], ratio), alpha);
    }
    return palette;
}

quint32 CColorUtil::getColorAtPoint(const platform::DisplayObject& displayObj, double x, double y) {
    const QImage picture = displayObj.drawToBitmap(1, QRectF(x, y, 1, 1));
    if (picture.isNull())
        return White;
    const QColor pixel = picture.pixelColor(0, 0);
    // A fully transparent pixel thus counts as white.
    return getColorBetween(White, pixel.rgb() & White, pixel.alphaF());
}

} // namespace baselib
