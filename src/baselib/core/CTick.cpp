/*
 * Turns frame events into ticks that carry the scaled time since the previous frame.
 */
#include "baselib/core/CTick.h"

#include "platform/clock/Clock.h"

namespace baselib {

using platform::Clock;

CTick::CTick() : CSingleton(typeid(CTick), "vrmk.util::CTick") {
    Clock::frames().addEventListener(platform::Event::EnterFrame, this, &CTick::onFrame);
}

CTick& CTick::instance() {
    return getInstanceOrCreate<CTick>();
}

void CTick::SaveTime() {
    m_leftinterval = m_prevTime == 0 ? 0 : Clock::now() - m_prevTime;
    dispatchEventWith(Deactivate);
}

void CTick::ClearTime() {
    // A frame at 1000, SaveTime at 1010 and ClearTime at 5000 give 4990, provided no frame came
    // between.
    m_prevTime = Clock::now() - m_leftinterval;
    dispatchEventWith(Activate);
}

void CTick::onFrame() {
    const qint64 now = Clock::now();
    // Updated even while paused, so the first tick afterwards spans one frame.
    const qint64 previous = std::exchange(m_prevTime, now);
    if (pause || previous == 0)
        return;
    CTickEvent tick(toInt(static_cast<double>(now - previous) * speed));
    dispatchEvent(tick);
}

} // namespace baselib
