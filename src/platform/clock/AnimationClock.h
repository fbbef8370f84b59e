#pragma once

// A clock in seconds that advances tweens and frame animations. The shared one stops with the display; a
// private one moves when its owner calls advanceTime.

#include "platform/core/Object.h"

#include <vector>

namespace platform {

class AnimationClock;

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;

    // The clock lets go of an animation that has finished.
    virtual bool finished() const { return false; }

protected:
    friend class AnimationClock;

    // The clock that holds this animation, if any.
    AnimationClock* m_clock = nullptr;
};

class AnimationClock {
public:
    AnimationClock() = default;
    AnimationClock(const AnimationClock&) = delete;
    ~AnimationClock() { purge(); }

    static AnimationClock& shared();

    // Adding an animation again has no effect. Both accept null.
    void add(const std::shared_ptr<Animatable>& animation);
    void remove(const Animatable* animation);
    void remove(const std::shared_ptr<Animatable>& animation) { remove(animation.get()); }
    bool contains(const std::shared_ptr<Animatable>& animation) const;

    void removeTweens(const Object* target);
    bool containsTweens(const Object* target) const;
    void purge();

    void advanceTime(double seconds);

private:
    std::vector<std::shared_ptr<Animatable>> m_animations;
};

} // namespace platform
