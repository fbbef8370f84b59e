/*
 * Puts the transparent texture in place of a null one, both at construction and in setUpState,
 * because ButtonEx throws when its up texture is null.
 */
#include "toolkit/controls/MyButtonEx.h"

#include "platform/display/Quad.h"

namespace toolkit {

using namespace platform;

MyButtonEx::MyButtonEx(TexturePtr texture, const QString& text)
    : ButtonEx(texture ? texture : Texture::transparent(), text) {}

void MyButtonEx::setUpState(TexturePtr texture) {
    ButtonEx::setUpState(texture ? texture : Texture::transparent());
}

void MyButtonEx::showarea() {
    const QRectF area = withMargins(localBounds());
    add<Quad>(area.width(), area.height(), 0xFF0000)->setPosition(area.x(), area.y());
}

} // namespace toolkit
