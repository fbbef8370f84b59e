#pragma once

// The first baby's photo on the achievement cards. A picture loads behind the one that shows, and the two
// swap half a second later, so that a refresh does not flicker.

#include "platform/clock/Timer.h"
#include "platform/display/Container.h"

namespace media {
class CLDImage;
}

namespace personal {

class CBabyPhotoImage : public platform::Container {
public:
    static constexpr int Side = 163;

    CBabyPhotoImage();

    // Shows the baby's photo, or the default picture.
    void update();
    void setSource(const QImage& picture);

    void clean();
    void dispose() override;

private:
    // Carries out a pending swap, schedules the next and gives the holder to load into.
    media::CLDImage& nextHolder();
    void swap();

    std::shared_ptr<media::CLDImage> m_back;
    std::shared_ptr<media::CLDImage> m_front;
    platform::Timer m_swapping{this};
};

} // namespace personal
