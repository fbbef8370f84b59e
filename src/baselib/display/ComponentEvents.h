/*
 * Carries the news of a component to its listeners. CGBase and CGAnimateObject build each event on
 * the stack for a single dispatch, and CGBase reads the result of dispatching a CGEvent as the
 * listeners' consent. The object pointers in the events own nothing.
 */
#pragma once

// The events of the component layer (CGBase and CGAnimateObject). None of them bubbles.

#include "platform/core/Event.h"

#include <QPointF>
#include <QSizeF>

namespace platform {
class DisplayObject;
}

namespace baselib {

// A listener can refuse the last three with preventDefault().
class CGEvent : public platform::Event {
public:
    // Raised when the update is already done, so refusing it has no effect.
    static constexpr const char* UPDATE_COMPLETE = "update_complete";
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";
    static constexpr const char* REMOVE = "remove";

    using Event::Event;
};

class CMoveEvent : public platform::Event {
public:
    static constexpr const char* MOVE = "move";

    CMoveEvent(const QPointF& from, const QPointF& to) : Event(MOVE), oldPosition(from), newPosition(to) {}

    QPointF oldPosition;
    QPointF newPosition;
};

// RESIZE goes to the resized component and leaves `child` null; CHILD_RESIZE goes to its parent
// and names the component in `child`.
class CResizeEvent : public platform::Event {
public:
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* CHILD_RESIZE = "child_resize";

    CResizeEvent(const char* type, const QSizeF& newSize, platform::DisplayObject* resized = nullptr)
        : Event(type), size(newSize), child(resized) {}

    QSizeF size;
    platform::DisplayObject* child;
};

class CAnimatedEvent : public platform::Event {
public:
    static constexpr const char* ANIMATEDOVER = "animatedover";

    explicit CAnimatedEvent(platform::DisplayObject* animation, const char* type = ANIMATEDOVER)
        : Event(type), targetObject(animation) {}

    platform::DisplayObject* targetObject;
};

} // namespace baselib
