#pragma once

// The two touches that every picture of these screens gets: round corners and a fade-in.

#include <QSizeF>

#include <memory>

namespace platform {
class DisplayObject;
class Mask;
} // namespace platform

namespace coursehome {

// The size is in base units, the radius in live units.
std::shared_ptr<platform::Mask> roundedClip(const QSizeF& size, double radius);

// From transparent to opaque, in place of a fade that is still running.
void fadeIn(platform::DisplayObject& object, int milliseconds = 1000);

} // namespace coursehome
