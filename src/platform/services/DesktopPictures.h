#pragma once

// Where pictures come from and go to on the desktop.

#include "platform/services/NativeServices.h"

namespace platform {

// A file chooser.
class DesktopGallery : public PictureSource {
public:
    bool isSupported() const override { return true; }
    void pick(std::function<void(const PickedPicture&)> onResult) override;
};

// A sheet with the default camera's picture.
class DesktopCamera : public PictureSource {
public:
    bool isSupported() const override;
    void pick(std::function<void(const PickedPicture&)> onResult) override;
};

// A folder, named after the window, among the user's pictures.
class DesktopAlbum : public PhotoAlbum {
public:
    void save(const QImage& picture, std::function<void(bool)> onResult) override;
};

} // namespace platform
