#pragma once

// Uses the running application as a person would. Unlike in the tests the clock, the window and the native
// services are the real ones. Points are stage pixels, and whatever goes wrong throws std::runtime_error.

#include "platform/display/Container.h"

#include <functional>

namespace platform {
class Navigator;
}

namespace benchmarks {

// These run the event loop.
void waitUntil(const QString& what, const std::function<bool()>& condition);
void wait(double milliseconds);

// Until a frame with that screen has been painted.
void waitForScreen(const QString& screenId);

// Until no reply is awaited and nothing has been painted for a moment.
void waitForRest();

void press(const QPointF& point);
void release(const QPointF& point);
void tap(const QPointF& point);

// A drag rests before it lets go; a fling lets go in motion.
void drag(const QPointF& from, const QPointF& to);
void fling(const QPointF& from, const QPointF& to);

platform::Navigator& navigator();

// What is visible on the stage, in drawing order.
std::vector<platform::DisplayObject*> shownObjects();

template <class T, class Matches>
T& find(const char* what, Matches matches) {
    for (platform::DisplayObject* object : shownObjects()) {
        if (auto* candidate = dynamic_cast<T*>(object); candidate && matches(*candidate))
            return *candidate;
    }
    throw std::runtime_error(std::string("the screen does not show ") + what);
}

} // namespace benchmarks
