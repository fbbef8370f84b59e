#pragma once

// One page of the home's carousel: a featured video's picture, which plays it when tapped.

#include "coursehome/common/SteadyTap.h"
#include "model/base/Forward.h"
#include "toolkit/views/UScreen.h"

namespace media {
class CLDImage;
}
namespace toolkit {
class MyImageEx;
}

namespace coursehome {

class CVPage : public toolkit::UScreen {
public:
    // In base units.
    static constexpr int Width = 592;
    static constexpr int Height = 296;

    explicit CVPage(std::shared_ptr<model::CVDadvdata> entry) : m_data(std::move(entry)) {}

    const std::shared_ptr<model::CVDadvdata>& data() const { return m_data; }
    void setData(std::shared_ptr<model::CVDadvdata> entry);

    // Loads the picture again, once the page has been shown.
    void update();

protected:
    void onInitialize() override;

private:
    void onTouch(platform::TouchEvent& event);

    std::shared_ptr<model::CVDadvdata> m_data;
    std::shared_ptr<media::CLDImage> m_picture;
    std::shared_ptr<toolkit::MyImageEx> m_playMark;
    SteadyTap m_tap;
};

} // namespace coursehome
