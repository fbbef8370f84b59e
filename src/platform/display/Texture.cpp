/*
 * Holds pictures in 32-bit formats and supplies smaller versions for drawing at reduced scale.
 * Images are converted on entry, which the pixel arithmetic in averageOf relies on; atlas regions
 * are views into a shared page instead of copies. Halved versions are made on first demand and
 * kept beside the original until dispose drops them. Permanent textures, those from an atlas and
 * the shared transparent pixel, ignore dispose.
 */
#include "platform/display/Texture.h"

namespace platform {
namespace {

constexpr auto PaintFormat = QImage::Format_ARGB32_Premultiplied;
int liveTextures = 0;

// Two channels at a time, each in a lane with room for the sum.
QRgb averageOf(QRgb a, QRgb b, QRgb c, QRgb d) {
    constexpr QRgb Lanes = 0x00FF00FF;
    constexpr QRgb Rounding = 0x00020002;
    // Four channels of 255 plus the rounding 2 make 1022, which cannot spill from a 16-bit lane.
    // Adding 2 before dividing by 4 rounds to nearest, so 1, 1, 0 and 0 average to 1.
    const QRgb low = (a & Lanes) + (b & Lanes) + (c & Lanes) + (d & Lanes) + Rounding;
    const QRgb high = (a >> 8 & Lanes) + (b >> 8 & Lanes) + (c >> 8 & Lanes) + (d >> 8 & Lanes) + Rounding;
    return (low >> 2 & Lanes) | (high >> 2 & Lanes) << 8;
}

// The general routine is several times slower, which shows when a picture arrives in a scrolling list.
QImage halved(const QImage& picture) {
    // The fast loop reads whole blocks of 2 by 2 pixels, so an odd side must take the general
    // routine.
    if (picture.width() % 2 != 0 || picture.height() % 2 != 0)
        return picture.scaled(picture.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage half(picture.size() / 2, picture.format());
    for (int y = 0, width = half.width(); y < half.height(); ++y) {
        const auto* upper = reinterpret_cast<const QRgb*>(picture.constScanLine(2 * y));
        const auto* lower = reinterpret_cast<const QRgb*>(picture.constScanLine(2 * y + 1));
        auto* row = reinterpret_cast<QRgb*>(half.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = averageOf(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
    }
    return half;
}

} // namespace

Texture::Texture(QImage image, bool permanent)
    : m_image(std::move(image)), m_size(m_image.size()), m_permanent(permanent) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

TexturePtr Texture::fromImage(const QImage& image) {
    if (image.isNull())
        return nullptr;
    QImage pixels = image.convertToFormat(image.hasAlphaChannel() ? PaintFormat : QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return TexturePtr(new Texture(std::move(pixels), false));
}

TexturePtr Texture::fromAtlas(const QImage& atlas, const QRect& region, const QString& name) {
    if (region.isEmpty() || !atlas.rect().contains(region))
        return nullptr;

    // The region shares the atlas's pixels and keeps them alive.
    auto* page = new QImage(atlas.convertToFormat(PaintFormat));
    // constScanLine does not detach, so the view points into the shared pixels. A region at (10,
    // 20) starts 10 * 4 = 40 bytes into row 20.
    const uchar* corner = page->constScanLine(region.y()) + region.x() * sizeof(QRgb);
    // Rows are the page's length apart, not the region's. Qt calls the cleanup function when the
    // last copy of the view goes, and that releases the page.
    QImage view(
        corner, region.width(), region.height(), page->bytesPerLine(), PaintFormat,
        [](void* held) { delete static_cast<QImage*>(held); }, page);
    TexturePtr texture(new Texture(std::move(view), true));
    texture->m_name = name;
    return texture;
}

TexturePtr Texture::transparent() {
    static const TexturePtr texture = [] {
        QImage pixel(1, 1, PaintFormat);
        pixel.fill(Qt::transparent);
        return TexturePtr(new Texture(pixel, true));
    }();
    return texture;
}

const QImage& Texture::imageForScale(double scale) const {
    constexpr double SharpEnough = 0.55;
    constexpr int SmallestSide = 8;
    const QImage* level = &m_image;
    // Every halving doubles the scale still to be applied: 0.2 becomes 0.4, then 0.8, so a
    // quarter-size picture is drawn at 0.8. A picture with a side under 8 is not halved further.
    for (std::size_t index = 0;
         scale < SharpEnough && std::min(level->width(), level->height()) >= SmallestSide;
         ++index, scale *= 2) {
        if (index == m_halves.size())
            m_halves.push_back(halved(*level));
        // Looked up again after the push, in case the growing list has moved its pictures.
        level = &m_halves[index];
    }
    return *level;
}

void Texture::dispose() {
    if (m_permanent)
        return;
    // m_size keeps its value, so the dimensions outlive the pixels. imageForScale then returns
    // this null image, whose sides of 0 stop the halving.
    m_image = {};
    m_halves.clear();
}

int Texture::liveCount() {
    return liveTextures;
}

} // namespace platform
