/*
 * Climbs from an object through its parents and looks for a strip or screen that is being dragged.
 */
#include "toolkit/scrolling/Taps.h"

#include "toolkit/screens/CMControl7.h"
#include "toolkit/views/HorizontalStrip.h"

namespace toolkit {

bool isInsideDrag(const platform::DisplayObject* object) {
    // The object itself is checked too; null yields false.
    for (; object; object = object->parent()) {
        if (const auto* strip = dynamic_cast<const HorizontalStrip*>(object); strip && strip->mDraging())
            return true;
        // A screen keeps this flag while it glides after a fling, so touching it then is no tap.
        if (const auto* screen = dynamic_cast<const CMControl7*>(object); screen && screen->mDraging())
            return true;
    }
    return false;
}

bool isTap(const platform::TouchEvent& event, const platform::DisplayObject* object) {
    const auto* touch = event.getTouch(object, platform::TouchPhase::Ended);
    return touch && !touch->cancelled && !isInsideDrag(object);
}

} // namespace toolkit
