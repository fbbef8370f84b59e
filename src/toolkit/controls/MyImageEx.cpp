/*
 * Shows a texture or a picture, and can dispose the texture that it replaces. Both sources end in
 * showPicture, which keeps the picture in backupbitmapdata; while the runtime is inactive they do
 * nothing.
 */
#include "toolkit/controls/MyImageEx.h"

#include "baselib/log/LogsAux.h"
#include "platform/runtime/Runtime.h"

namespace toolkit {

using namespace platform;

MyImageEx::MyImageEx(TexturePtr texture, bool textureAutoDispose)
    : Image(texture ? texture : Texture::transparent()), _textureAutoDispose(textureAutoDispose) {}

void MyImageEx::setTexture(TexturePtr texture) {
    Image::setTexture(texture ? texture : Texture::transparent());
}

void MyImageEx::setSource(const QImage& picture) {
    if (Runtime::current().isActive())
        showPicture(picture, _textureAutoDispose);
}

void MyImageEx::setSource1(const QImage& picture) {
    if (!Runtime::current().isActive())
        return;
    // Works on a copy of its own, and disposes the previous texture whatever _textureAutoDispose
    // says.
    const QImage copy = picture.copy();
    if (copy.isNull())
        baselib::LogsAux::newMsgEx(this, "set source", "The picture has no pixels");
    else
        showPicture(copy, true);
}

void MyImageEx::showPicture(const QImage& picture, bool disposePrevious) {
    // Made before the old texture is disposed, so a failure that throws leaves the image as it
    // was.
    const auto next = Texture::fromImage(picture);
    if (disposePrevious && texture())
        texture()->dispose();
    backupbitmapdata = picture;
    setTexture(next);
}

void MyImageEx::clean() {
    if (_textureAutoDispose && texture() && Runtime::current().isActive())
        texture()->dispose();
    // Calls the base class directly, as the override would turn null into the transparent texture.
    Image::setTexture(nullptr);
    forgetMargins();
    setRotation(0);
    setScale(1);
}

void MyImageEx::dispose() {
    clean();
    backupbitmapdata = {};
    Image::dispose();
}

} // namespace toolkit
