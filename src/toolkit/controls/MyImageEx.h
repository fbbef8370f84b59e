#pragma once

// The image used everywhere. It takes extra touch margins, and a missing texture makes it one clear pixel.

#include "baselib/core/ICanClean.h"
#include "platform/display/Image.h"
#include "toolkit/controls/HitMargins.h"

namespace toolkit {

class MyImageEx : public platform::Image, public HitMargins, public baselib::ICanClean {
public:
    // With `textureAutoDispose` the image owns its textures and disposes them when it lets them go.
    explicit MyImageEx(platform::TexturePtr texture = nullptr, bool textureAutoDispose = false);

    // The image takes the texture's natural size; its scale stays.
    void setTexture(platform::TexturePtr texture) override;

    // Show a picture from memory; both do nothing while the application is in the background. setSource1
    // shows a private copy, and disposes the previous texture even if the image does not own it.
    void setSource(const QImage& picture);
    void setSource1(const QImage& picture);

    // Lets go of the texture and forgets margins, rotation and scale.
    void clean() override;
    void dispose() override;

    platform::DisplayObject* hitTest(const QPointF& point) override { return hitWithMargins(*this, point); }

    // The picture last given to setSource or setSource1.
    QImage backupbitmapdata;

private:
    void showPicture(const QImage& picture, bool disposePrevious);

    bool _textureAutoDispose;
};

} // namespace toolkit
