#pragma once

// A picture that images show. One pixel is one unit.

#include "platform/core/Object.h"

#include <QImage>

#include <vector>

namespace platform {

class Texture : public Object {
public:
    // Null for a null picture.
    static std::shared_ptr<Texture> fromImage(const QImage& image);

    // A region of an atlas. It belongs to the asset store, so dispose() leaves it alone.
    static std::shared_ptr<Texture> fromAtlas(const QImage& atlas, const QRect& region, const QString& name);

    // One transparent pixel, shared and never disposed.
    static std::shared_ptr<Texture> transparent();

    ~Texture() override;

    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }

    // The name in the asset store; empty for a picture made at run time.
    const QString& name() const { return m_name; }

    // Null after dispose().
    const QImage& image() const { return m_image; }

    // The picture, halved until drawing it at `scale` skips no pixels.
    const QImage& imageForScale(double scale) const;

    // Frees the pixels; the size stays and nothing is drawn.
    void dispose();

    static int liveCount();

private:
    Texture(QImage image, bool permanent);

    QImage m_image;
    QSize m_size;
    QString m_name;
    bool m_permanent;
    mutable std::vector<QImage> m_halves;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace platform
