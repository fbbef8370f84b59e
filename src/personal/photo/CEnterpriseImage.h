#pragma once

// The picture to be published: captured whole, and shown as a preview.

#include "personal/photo/CPhotoBase.h"

namespace personal {

class CEnterpriseImage : public CPhotoBase {
public:
    explicit CEnterpriseImage(ImagePtr photo);

    // Null until the first capture.
    const QImage& bitmap() const { return m_bitmap; }

    void docamera(const QString& value) override;
    void dispose() override;

private:
    void originalbd(const QImage& picture) override { m_bitmap = picture; }
    void photocomplete() override;

    QImage m_bitmap;
};

} // namespace personal
