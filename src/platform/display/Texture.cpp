#include "platform/display/Texture.h"

namespace platform {
namespace {

constexpr auto PaintFormat = QImage::Format_ARGB32_Premultiplied;
int liveTextures = 0;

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
    const uchar* corner = page->constScanLine(region.y()) + region.x() * sizeof(QRgb);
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
    for (std::size_t index = 0;
         scale < SharpEnough && std::min(level->width(), level->height()) >= SmallestSide;
         ++index, scale *= 2) {
        if (index == m_halves.size())
            m_halves.push_back(
                level->scaled(level->size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        level = &m_halves[index];
    }
    return *level;
}

void Texture::dispose() {
    if (m_permanent)
        return;
    m_image = {};
    m_halves.clear();
}

int Texture::liveCount() {
    return liveTextures;
}

} // namespace platform
