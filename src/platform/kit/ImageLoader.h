#pragma once

// A control that shows a texture: at its natural size unless the control is sized, else fitted inside.

#include "platform/display/Image.h"
#include "platform/kit/Control.h"

namespace platform {

class ImageLoader : public Control {
public:
    explicit ImageLoader(TexturePtr source = nullptr);

    const TexturePtr& source() const { return m_image->texture(); }
    void setSource(TexturePtr source);

    void draw() override;

private:
    std::shared_ptr<Image> m_image;
};

} // namespace platform
