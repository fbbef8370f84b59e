/*
 * Reads and writes the key of a tween on its target, turning special keys into calls on the
 * display object, clip or sound and looking up other keys as named properties. A special key
 * counts only when the target has the matching type; otherwise it falls through to the property
 * lookup, which throws for an unknown name. read and write must therefore test the same keys
 * against the same types, or a value would be read in one form and written in another. finish
 * belongs after the last write of a movement.
 */
#include "baselib/tween/TweenKeys.h"

#include "baselib/values/Numbers.h"
#include "platform/core/Property.h"
#include "platform/display/FrameAnimation.h"
#include "platform/media/Sound.h"

namespace baselib::tweenkeys {
namespace {

using platform::DisplayObject;
using platform::FrameAnimation;
using platform::Sound;

constexpr QStringView AutoAlpha = u"autoAlpha";
constexpr QStringView DynamicPoint = u"dynamicPoint";
constexpr QStringView MotionBlur = u"motionBlur";
constexpr QStringView Frame = u"frame";
constexpr QStringView Volume = u"volume";

const platform::Property& propertyOf(const platform::Object& target, const QString& key) {
    // Both tint keys share the one "color" property, so two tweens on them write to the same
    // place.
    const platform::Property* property = target.properties().find(isColor(key) ? "color" : key);
    if (!property)
        throw platform::Error("A tween's target has no property " + key);
    return *property;
}

// The blur is the distance between the old and the new position, so it must be set before the
// object moves. A step from (10, 5) to (14, 2) blurs by 4 and 3.
void writePoint(DisplayObject& object, const QPointF& point, bool blurred) {
    if (blurred)
        object.setBlur(std::abs(point.x() - object.x()), std::abs(point.y() - object.y()));
    object.setPosition(point.x(), point.y());
}

} // namespace

bool isColor(const QString& key) {
    return key == u"tint" || key == u"tint2";
}

QVariant read(const platform::Object& target, const QString& key) {
    const auto* object = dynamic_cast<const DisplayObject*>(&target);
    if (object && key == AutoAlpha)
        return object->alpha();
    if (object && (key == DynamicPoint || key == MotionBlur))
        return QPointF(object->x(), object->y());
    if (const auto* clip = key == Frame ? dynamic_cast<const FrameAnimation*>(&target) : nullptr)
        return clip->currentFrame() + 1;
    if (const auto* sound = key == Volume ? dynamic_cast<const Sound*>(&target) : nullptr)
        return sound->volume();
    return propertyOf(target, key).get(target);
}

void write(platform::Object& target, const QString& key, const QVariant& value) {
    auto* object = dynamic_cast<DisplayObject*>(&target);
    if (object && key == AutoAlpha) {
        object->setAlpha(value.toDouble());
        object->setVisible(value.toDouble() > 0);
    } else if (object && (key == DynamicPoint || key == MotionBlur)) {
        writePoint(*object, value.toPointF(), key == MotionBlur);
    } else if (auto* clip = key == Frame ? dynamic_cast<FrameAnimation*>(&target) : nullptr) {
        clip->pause();
        // Eased values are fractions and frames are stored from 0: 3.7 becomes frame 3, index 2.
        // Values below 1 and NaN give the first frame.
        clip->setCurrentFrame(std::max(toInt(value.toDouble()), 1) - 1);
    } else if (auto* sound = key == Volume ? dynamic_cast<Sound*>(&target) : nullptr) {
        sound->setVolume(value.toDouble());
    } else {
        propertyOf(target, key).set(target, value);
    }
}

void finish(platform::Object& target, const QString& key) {
    if (auto* object = key == MotionBlur ? dynamic_cast<DisplayObject*>(&target) : nullptr)
        object->setBlur(0, 0);
}

} // namespace baselib::tweenkeys
