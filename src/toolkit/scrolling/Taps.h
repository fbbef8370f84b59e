#pragma once

// Tells a tap inside scrolled content from the end of a drag or a fling.

#include "platform/display/Touch.h"

namespace toolkit {

// Whether a screen or a sideways list around the object is being dragged.
bool isInsideDrag(const platform::DisplayObject* object);

// Whether the event ends a touch on the object that was neither cancelled nor part of such a drag.
bool isTap(const platform::TouchEvent& event, const platform::DisplayObject* object);

} // namespace toolkit
