#pragma once

// The closing line of the news feed.

#include "toolkit/views/UScreen.h"

namespace toolkit {
class MyLabelEx;
}

namespace coursehome {

class CENDFrame : public toolkit::UScreen {
public:
    // In base units, with a margin below the caption.
    static constexpr int Height = 110;

    CENDFrame();

    void draw() override;

protected:
    void onCreate() override;
    void onClean() override;

private:
    const std::shared_ptr<toolkit::MyLabelEx> m_dots;
    const std::shared_ptr<toolkit::MyLabelEx> m_caption;
};

} // namespace coursehome
