#pragma once

// The home's banner: one wide advert, routed by its type when tapped. Without one it is a narrow gap.

#include "model/base/Forward.h"
#include "toolkit/views/UScreen.h"

namespace media {
class CLDImage;
}
namespace platform {
class TouchEvent;
}

namespace coursehome {

class CAdvorLine : public toolkit::UScreen {
public:
    CAdvorLine();

    // Setting the advert, which may be null, builds the banner anew; clean() drops it.
    const std::shared_ptr<model::CADVdata>& data() const { return m_data; }
    void setData(std::shared_ptr<model::CADVdata> advert);

    // In base units.
    int viewheight() const;

    // A copy of the picture with round corners.
    static QImage defaultmask(const QImage& picture);

protected:
    void onCreate() override;
    void onClean() override;

private:
    void onTouch(platform::TouchEvent& event);

    std::shared_ptr<model::CADVdata> m_data;
    const std::shared_ptr<media::CLDImage> m_picture;
};

} // namespace coursehome
