/*
 * Keeps one child image, hands it the texture and, in draw(), scales it evenly and centres it.
 */
#include "platform/kit/ImageLoader.h"

namespace platform {

ImageLoader::ImageLoader(TexturePtr source) : m_image(add<Image>()) {
    setSource(std::move(source));
}

void ImageLoader::setSource(TexturePtr source) {
    m_image->setTexture(source);
    if (source)
        setMeasuredSize(source->width(), source->height());
    invalidate(FlagData);
}

void ImageLoader::draw() {
    if (!source())
        return;
    // The smaller ratio keeps the whole picture inside: 100 by 50 in a control of 200 by 200 gets
    // scale 2 and y 50. Scaling comes first because the position uses the scaled size.
    m_image->setScale(std::min(width() / source()->width(), height() / source()->height()));
    m_image->setPosition((width() - m_image->width()) / 2, (height() - m_image->height()) / 2);
}

} // namespace platform
