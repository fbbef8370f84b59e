#pragma once

// Takes a photo or picks one from the gallery, and hands it on whole or framed by the user in the crop popup.
// The caller hears of nothing but a finished picture. A wait popup that it opens after the call is closed
// with 0 when the camera starts, and when a pick comes to nothing.

#include "platform/core/Object.h"

#include <QImage>

#include <optional>

namespace platform {
struct PickedPicture;
}

namespace dialogs {

class CCamera : public platform::Object {
public:
    using Callback = std::function<void(const QImage& picture)>;

    // The one that the screens share.
    static CCamera& shared();

    // The size of a framed picture; fractions are cut.
    void setPhotoSize(const QSizeF& size, Callback callback);

    // With `bscale` the user frames the picture first.
    void doCamera(bool bscale);
    void doOpen(bool bscale);

    // An opaque copy of that size: with `full` the whole picture between black bars, otherwise its middle.
    // With `cliprect`, the rest stays black.
    static QImage getZoomDraw(const QImage& target, int tarW, int tarH,
                              const std::optional<QRect>& cliprect = {}, bool full = true);

private:
    void onPicked(const platform::PickedPicture& picked);
    void crop(const QImage& picture);
    void deliver(const QImage& picture) const;

    QSizeF m_size;
    Callback m_callback;
    bool m_bscale = true;
};

} // namespace dialogs
