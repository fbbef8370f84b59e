/*
 * Gives rows their live size, tap detection and a fade-in. addTapTarget() listens on a child,
 * onTargetTouch() compares where the touch began and ended, and a short enough travel becomes a
 * bubbling click that carries the column.
 */
#include "heartwords/rows/PickerRow.h"

#include "baselib/display/Tools.h"
#include "baselib/tween/CTweenUtil.h"
#include "heartwords/lists/CVListBase.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

#include <cmath>

namespace heartwords {

using baselib::CTweenUtil;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

constexpr double TapTolerance = 30;
constexpr int FadeTime = 200;

} // namespace

double PickerRow::getwidth() const {
    return m_baseSize.width() * toolkit::CPosUtil::scalex;
}

double PickerRow::getheight() const {
    // The horizontal scale serves for the height too, so rows keep their proportions.
    return m_baseSize.height() * toolkit::CPosUtil::scalex;
}

void PickerRow::addTapTarget(DisplayObject& target, int column) {
    // The listener keeps a reference to the target, so the target must live as long as it can
    // receive touches.
    target.addEventListener(TouchEvent::Type, this, [this, &target, column](TouchEvent& event) {
        if (const platform::Touch* touch = event.getTouch(&target); touch && bcreate())
            onTargetTouch(*touch, column);
    });
}

void PickerRow::onTargetTouch(const platform::Touch& touch, int column) {
    const auto* list = baselib::Tools::getParentByPrototype<CVListBase>(this);
    // While the list is being dragged, lifting the finger must not pick a row.
    if (touch.cancelled || (list && list->mDraging()))
        return;
    if (touch.phase == TouchPhase::Began)
        m_touchStart = touch.global;
    const QPointF travel = touch.global - m_touchStart;
    // Both axes must stay below the limit: a travel of (20, 25) is a tap, (5, 30) is not.
    if (touch.phase == TouchPhase::Ended && std::abs(travel.x()) < TapTolerance &&
        std::abs(travel.y()) < TapTolerance)
        dispatchEventWith(toolkit::MyEventTypes::UI_CLICK, true, column);
}

void PickerRow::fadeIn(DisplayObject& cell) {
    CTweenUtil::removeTween(&cell, false);
    cell.setAlpha(0);
    CTweenUtil::to(&cell, FadeTime, {{"alpha", 1}});
}

} // namespace heartwords
