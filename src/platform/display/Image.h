#pragma once

// Shows a texture, tinted or stretched in nine slices if asked.

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return m_texture; }

    // The natural size becomes the texture's and the scale stays, so size the image after giving it a
    // texture of another size. With null it shows nothing and keeps its size.
    virtual void setTexture(TexturePtr texture);

    // Multiplied into the picture; white leaves it as it is.
    quint32 color() const { return m_color; }
    void setColor(quint32 color);

    // The centre of the nine slices, in the texture's pixels; a null rectangle turns slicing off. The
    // corners keep their size under the image's own scale.
    const QRectF& scale9Grid() const { return m_scale9Grid; }
    void setScale9Grid(const QRectF& grid);

    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool smoothing);

    QRectF localBounds() const override { return {{0, 0}, m_naturalSize}; }
    void dispose() override;
    const PropertyTable& properties() const override;

protected:
    void paint(QPainter& painter) const override;

private:
    const QImage& picture(double scale) const;

    TexturePtr m_texture;
    QSizeF m_naturalSize{0, 0};
    QRectF m_scale9Grid;
    quint32 m_color = 0xFFFFFF;
    bool m_smoothing = true;
    mutable QImage m_tinted;
    mutable qint64 m_tintedFrom = 0;
};

} // namespace platform
