#include "coursehome/common/SteadyTap.h"

#include "toolkit/scrolling/CLock.h"
#include "toolkit/scrolling/Taps.h"

#include <cmath>

namespace coursehome {

namespace {

// In stage pixels.
constexpr double MaxDrift = 30;

} // namespace

bool SteadyTap::completes(const platform::TouchEvent& event, const platform::DisplayObject* object) {
    if (const auto* began = event.getTouch(object, platform::TouchPhase::Began))
        m_start = began->global;

    // A swipe that comes back to its start is still a swipe.
    if (!toolkit::isTap(event, object) || toolkit::CLock::instance().checkHLock())
        return false;
    const QPointF drift = event.getTouch(object, platform::TouchPhase::Ended)->global - m_start;
    return std::abs(drift.x()) < MaxDrift && std::abs(drift.y()) < MaxDrift;
}

} // namespace coursehome
