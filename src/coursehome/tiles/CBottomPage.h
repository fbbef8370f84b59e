#pragma once

// The picture that closes a long scrolling page.

#include "toolkit/views/UScreen.h"

namespace toolkit {
class MyImageEx;
}

namespace coursehome {

class CBottomPage : public toolkit::UScreen {
public:
    // In base units.
    static constexpr int Height = 122;

    CBottomPage();

    void draw() override;

protected:
    void onCreate() override;
    void onClean() override;

private:
    const std::shared_ptr<toolkit::MyImageEx> m_picture;
};

} // namespace coursehome
