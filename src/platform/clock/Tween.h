#pragma once

// Moves named properties of a target over a time in seconds. The target is held weakly: when it has gone,
// the tween ends without a callback.
//
//     Tween::run(panel.get(), 0.3, {{"y", 0}}, "easeOut")->onComplete = guard(this, &Sheet::opened);

#include "platform/clock/AnimationClock.h"

namespace platform {

struct Property;

class Tween : public Animatable {
public:
    using Easing = double (*)(double);
    using Targets = std::vector<std::pair<QString, double>>;

    // Transitions: "linear", "easeIn", "easeOut", "easeInOut", "easeInBack", "easeOutBack", "easeInOutBack".
    Tween(Object* target, double seconds, const QString& transition = "linear");

    // Makes a tween and puts it on the shared clock.
    static std::shared_ptr<Tween> run(Object* target, double seconds, const Targets& targets,
                                      const QString& transition = "linear");
    static Easing easing(const QString& transition);

    // Forgets properties, callbacks, delay and the next tween. The target may be null.
    void reset(Object* target, double seconds, const QString& transition = "linear");

    // Start values are read at the first advance after the delay. Throws for an unknown property.
    void animate(const QString& property, double endValue);
    void moveTo(double x, double y);
    void fadeTo(double alpha);

    Object* target() const { return m_target.lock().get(); }
    double delay() const { return m_delay; }
    void setDelay(double seconds);
    Easing transitionFunction() const { return m_easing; }
    void setTransitionFunction(Easing easing) { m_easing = easing; }
    bool isComplete() const { return m_complete; }

    // A tween without a target or a transition function does not advance.
    void advanceTime(double seconds) override;
    bool finished() const override;

    std::function<void()> onStart;
    std::function<void()> onUpdate;

    // Runs with the tween complete and off its clock; it may reset the tween or add it again.
    std::function<void()> onComplete;

    // Goes on the same clock when this one completes.
    std::shared_ptr<Tween> nextTween;

private:
    struct Track {
        const Property* property;
        double start;
        double end;
    };

    WeakObject m_target;
    Easing m_easing = nullptr;
    std::vector<Track> m_tracks;
    double m_totalTime = 0;
    double m_delay = 0;
    double m_elapsed = 0;
    bool m_started = false;
    bool m_complete = false;
    unsigned m_generation = 0;
};

} // namespace platform
