#pragma once

// The carousel of featured videos. It advances by itself, round and round, and a swipe turns one page.

#include "platform/clock/Timer.h"
#include "toolkit/views/UScreen.h"

#include <optional>

namespace baselib {
class CTickEvent;
}
namespace platform {
class PageIndicator;
class TouchEvent;
} // namespace platform

namespace coursehome {

class CVideoNavigator : public toolkit::UScreen {
public:
    // Start and stop the advance.
    void play();
    void stop();

    // Makes the pages anew from the home model, and plays.
    void update();

    int currentPage() const { return _currentID; }

    void draw() override;

protected:
    void onInitialize() override;

private:
    enum class Direction { Back = -1, Forward = 1 };

    void buildPages(int shownPage);
    void showPage(int index, Direction direction);
    void turnTo(int index);
    void slide(const platform::DisplayObjectPtr& from, const platform::DisplayObjectPtr& to,
               std::function<void()> done) const;
    void showIndicator();
    void onTick(baselib::CTickEvent& tick);
    void onTouch(platform::TouchEvent& event);
    void followSwipe(double distance);

    std::shared_ptr<platform::Navigator> m_pages;
    std::shared_ptr<platform::PageIndicator> m_indicator;
    platform::Timer m_indicatorDelay{this};
    int m_Max = 0;
    int _currentID = 0;
    Direction m_direction = Direction::Forward;

    // Milliseconds since the last advance or touch.
    qint64 m_time = 0;

    // Where the touch began, for as long as it may still turn a page.
    std::optional<double> m_swipeStart;
};

} // namespace coursehome
