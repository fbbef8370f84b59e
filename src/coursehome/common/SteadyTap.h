#pragma once

// Recognises a tap that ends near where it began, for pictures that are also swiped.

#include <QPointF>

namespace platform {
class DisplayObject;
class TouchEvent;
} // namespace platform

namespace coursehome {

class SteadyTap {
public:
    // Give it every touch event of the object; true for the one that completes a tap.
    bool completes(const platform::TouchEvent& event, const platform::DisplayObject* object);

private:
    QPointF m_start;
};

} // namespace coursehome
