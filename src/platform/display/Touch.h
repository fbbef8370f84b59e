#pragma once

// One finger (or the mouse), and the event that tells of it. The target and its ancestors are fixed when the
// touch begins, so they hear its end even if the target has been removed meanwhile.

#include "platform/display/DisplayObject.h"

namespace platform {

// Stationary is a finger that rests while another one changes.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;

    // In stage pixels.
    QPointF global;
    QPointF previousGlobal;

    // Clock::now() at the last change.
    qint64 time = 0;
    int tapCount = 0;

    // The touch ended because the application went to the back.
    bool cancelled = false;

    // The target, then its ancestors.
    std::vector<DisplayObjectPtr> path;

    DisplayObject* target() const { return path.empty() ? nullptr : path.front().get(); }
    bool isTouching(const DisplayObject* object) const;

    QPointF location(const DisplayObject* space) const;
    QPointF previousLocation(const DisplayObject* space) const;
    QPointF movement(const DisplayObject* space) const;
};

class TouchEvent : public Event {
public:
    static constexpr const char* Type = "touch";

    explicit TouchEvent(std::vector<Touch> touches);

    // The touches on an object or its descendants, in any phase or in one. Of several, getTouch prefers one
    // that has changed; it gives null when there is none.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    std::vector<const Touch*> getTouches(const DisplayObject* object,
                                         std::optional<TouchPhase> phase = {}) const;

    // Whether a touch that has not ended is on the object.
    bool interactsWith(const DisplayObject* object) const;

    const std::vector<Touch>& touches() const { return m_touches; }

private:
    std::vector<Touch> m_touches;
};

} // namespace platform
