/*
 * Answers which touches concern a display object and where they lie in its coordinates. The
 * queries of TouchEvent go through getTouches(), which compares the object with every node of a
 * touch's stored path, so an ancestor of the target matches too. The pointers they return lead
 * into the event's own vector and end with it.
 */
#include "platform/display/Touch.h"

#include <algorithm>

namespace platform {

bool Touch::isTouching(const DisplayObject* object) const {
    return std::any_of(path.begin(), path.end(), [&](const auto& node) { return node.get() == object; });
}

QPointF Touch::location(const DisplayObject* space) const {
    return space ? space->globalToLocal(global) : global;
}

QPointF Touch::previousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(previousGlobal) : previousGlobal;
}

// Subtracting after the conversion cancels the offset of the space but keeps its scale: in a space
// drawn at twice its size, 10 stage pixels are 5 units.
QPointF Touch::movement(const DisplayObject* space) const {
    return location(space) - previousLocation(space);
}

TouchEvent::TouchEvent(std::vector<Touch> touches) : Event(Type, true), m_touches(std::move(touches)) {}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* object,
                                                 std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> found;
    for (const auto& touch : m_touches)
        if (touch.isTouching(object) && (!phase || touch.phase == *phase))
            found.push_back(&touch);
    return found;
}

const Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    const auto found = getTouches(object, phase);
    // A resting finger is only the fallback: of Stationary and Moved, in that order, the second is
    // returned.
    for (const Touch* touch : found)
        if (touch->phase != TouchPhase::Stationary)
            return touch;
    return found.empty() ? nullptr : found.front();
}

bool TouchEvent::interactsWith(const DisplayObject* object) const {
    const auto found = getTouches(object);
    return std::any_of(found.begin(), found.end(),
                       [](const Touch* touch) { return touch->phase != TouchPhase::Ended; });
}

} // namespace platform
