/*
 * Paints two discs of one colour into pictures of equal size, so both textures line up when
 * stretched over the same square.
 */
#include "heartwords/fontcolor/CFCTextrue.h"

#include "platform/display/Bitmap.h"

namespace heartwords {

void CFCTextrue::setcolor(quint32 color, int radius) {
    // A radius of 36 gives 76 by 76 pictures and a centre disc of radius 16; the radius has to
    // exceed 20.
    constexpr int CentreInset = 20;
    const auto disc = [=](int discRadius) {
        QImage picture = platform::bitmap::transparent({2 * radius + 4, 2 * radius + 4});
        platform::bitmap::fillCircle(picture, QPointF(radius + 1, radius + 1), discRadius, color);
        return platform::Texture::fromImage(picture);
    };
    m_color = color;
    _txdef = disc(radius);
    _txselcenter = disc(radius - CentreInset);
}

} // namespace heartwords
