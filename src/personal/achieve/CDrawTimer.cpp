/*
 * Places tick images along a half circle and shows a percentage by their textures. setpercent()
 * picks each tick's texture and width and ends in draw(), which sets positions and angles.
 */
#include "personal/achieve/CDrawTimer.h"

#include "baselib/values/Numbers.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"

#include <cmath>
#include <numbers>

namespace personal {

namespace {

constexpr QPointF Centre(394, 400);
constexpr double Radius = 364;
constexpr double PercentPerTick = 5;

} // namespace

CDrawTimer::CDrawTimer() {
    setTouchable(false);
    for (auto& tick : m_ticks)
        tick = add<toolkit::MyImageEx>();
    setpercent(baselib::NaN);
}

void CDrawTimer::setpercent(double value) {
    // A value of 50 gives 50 / 5 + 1 = 11 lit ticks, so the pointer is 21 - 11 = 10, the topmost.
    // NaN fails the comparison and gives 0, which puts the pointer at 21, past the last tick.
    const int lit = value >= 0 && value <= 100 ? baselib::toInt(value / PercentPerTick) + 1 : 0;
    const int pointer = TickCount - lit;
    for (int i = 0; i < TickCount; ++i) {
        m_ticks[i]->setTexture(shell::CQApp::texture(i >= pointer ? "studyline01" : "studyline02"));
        m_ticks[i]->centerPivot();
        m_ticks[i]->setScaleX(i == pointer ? 2 : 1);
    }
    draw();
}

void CDrawTimer::draw() {
    constexpr int Last = TickCount - 1;
    for (int i = 0; i < TickCount; ++i) {
        // Tick 0 lands at (758, 400), tick 10 at (394, 36) and tick 20 at (30, 400).
        const double angle = std::numbers::pi * i / Last;
        m_ticks[i]->setPosition(Centre.x() + Radius * std::cos(angle), Centre.y() - Radius * std::sin(angle));
        m_ticks[i]->setRotation(i == 0 || i == Last ? 0 : -angle);
    }
    setScale(1);
}

} // namespace personal
