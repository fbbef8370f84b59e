/*
 * Holds animations and moves them on by the seconds it is given. An animation belongs to one clock
 * at a time, and its m_clock must agree with the list that holds it, so add, remove and purge
 * change both together. Stepping works on a copy of the list, which lets handlers add and remove
 * animations freely.
 */
#include "platform/clock/AnimationClock.h"

#include "platform/clock/Tween.h"
#include "platform/core/Trace.h"

#include <algorithm>

namespace platform {
namespace {

bool isTweenOf(const std::shared_ptr<Animatable>& animation, const Object* target) {
    const auto* tween = dynamic_cast<const Tween*>(animation.get());
    return tween && tween->target() == target;
}

} // namespace

AnimationClock& AnimationClock::shared() {
    // Allocated and not destroyed, so it can still be used while static objects are torn down.
    static auto& clock = *new AnimationClock;
    return clock;
}

void AnimationClock::add(const std::shared_ptr<Animatable>& animation) {
    if (!animation || contains(animation))
        return;
    // Leaving the old clock first keeps two clocks from advancing the same animation.
    if (animation->m_clock)
        animation->m_clock->remove(animation);
    animation->m_clock = this;
    m_animations.push_back(animation);
}

void AnimationClock::remove(const Animatable* animation) {
    const auto found = std::find_if(m_animations.begin(), m_animations.end(),
                                    [&](const auto& held) { return held.get() == animation; });
    if (found == m_animations.end())
        return;
    // The local reference keeps the animation alive until the erase is done, so its destructor
    // meets a complete list.
    const auto removed = std::move(*found);
    removed->m_clock = nullptr;
    m_animations.erase(found);
}

bool AnimationClock::contains(const std::shared_ptr<Animatable>& animation) const {
    return animation && animation->m_clock == this;
}

void AnimationClock::removeTweens(const Object* target) {
    for (const auto& animation : std::vector(m_animations))
        if (isTweenOf(animation, target))
            remove(animation);
}

bool AnimationClock::containsTweens(const Object* target) const {
    return std::any_of(m_animations.begin(), m_animations.end(),
                       [&](const auto& animation) { return isTweenOf(animation, target); });
}

void AnimationClock::purge() {
    for (const auto& animation : std::exchange(m_animations, {}))
        animation->m_clock = nullptr;
}

void AnimationClock::advanceTime(double seconds) {
    for (const auto& animation : std::vector(m_animations)) {
        // An earlier handler in this step may have removed it. One added during the step is not in
        // the copy and waits for the next.
        if (!contains(animation))
            continue;
        runHandler([&] { animation->advanceTime(seconds); });
        if (animation->finished())
            remove(animation);
    }
}

} // namespace platform
