#pragma once

// The frame ticker: one "tick" per frame, with the milliseconds since the frame before. It goes on while
// drawing is stopped.
//
//     CTick::instance().addEventListener(CTickEvent::TICK, this, &Carousel::onTick);

#include "baselib/core/CSingleton.h"
#include "baselib/values/Numbers.h"

namespace baselib {

class CTickEvent : public platform::Event {
public:
    static constexpr const char* TICK = "tick";

    explicit CTickEvent(int milliseconds) : Event(TICK), interval(milliseconds) {}

    int interval;
};

class CTick : public CSingleton {
public:
    static constexpr const char* Activate = "activate";
    static constexpr const char* Deactivate = "deactivate";

    CTick();
    static CTick& instance();

    // The time between these two calls is not counted.
    void SaveTime();
    void ClearTime();

    // The default rate of frame animations; CRootManager sets it.
    static inline double frameRate = NaN;

    double speed = 1;
    bool pause = false;

private:
    void onFrame();

    // 0 until the first frame.
    qint64 m_prevTime = 0;
    qint64 m_leftinterval = 0;
};

} // namespace baselib
