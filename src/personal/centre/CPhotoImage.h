#pragma once

// The user's avatar in the personal centre.

#include "platform/display/Container.h"

namespace media {
class CLDImage;
}

namespace personal {

class CPhotoImage : public platform::Container {
public:
    static constexpr int Side = 240;

    CPhotoImage();

    // Shows the user's picture, or the default one.
    void update();
    void setSource(const QImage& picture);

    // The next update loads again, even from the same path.
    void clean();

private:
    std::shared_ptr<media::CLDImage> m_view;
};

} // namespace personal
