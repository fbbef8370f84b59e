#pragma once

// How the tween engine reads and writes a key of its target. A key is a property by name, or one of these:
//
//     "autoAlpha"     alpha; the object is visible exactly while it is above 0
//     "dynamicPoint"  x and y as a point
//     "motionBlur"    the same, blurred by the length of each step
//     "frame"         the frame of a frame animation, counted from 1
//     "tint" "tint2"  the "color" property, eased channel by channel
//     "volume"        the volume of a sound

#include "platform/core/Object.h"

#include <QVariant>

namespace baselib::tweenkeys {

bool isColor(const QString& key);

// Both throw a platform::Error for a key that the target lacks.
QVariant read(const platform::Object& target, const QString& key);
void write(platform::Object& target, const QString& key, const QVariant& value);

// Takes away what only belongs to the movement.
void finish(platform::Object& target, const QString& key);

} // namespace baselib::tweenkeys
