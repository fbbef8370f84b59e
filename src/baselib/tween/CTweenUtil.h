#pragma once

// The tween engine and the delayed calls, both counted in milliseconds on the frame tick. All tweens are on
// one run list, which is stepped newest first, so of two tweens on one property the older one wins.
//
//     CTweenUtil::to(panel.get(), 200, {{"y", 0}}, {.onComplete = guard(this, &Sheet::opened)});
//     CTweenUtil::callLater(this, [this] { refresh(); }, 500);
//
// The target is held weakly: when it has gone, the tween ends without a callback. TweenKeys.h lists the keys.

#include "baselib/tween/Easing.h"
#include "platform/core/EventDispatcher.h"

namespace baselib {

// A tween raises these on itself.
class CTweenEvent : public platform::Event {
public:
    static constexpr const char* TWEEN_START = "tween_start";
    static constexpr const char* TWEEN_UPDATE = "tween_update";
    static constexpr const char* TWEEN_END = "tween_end";

    using Event::Event;
};

struct TweenOptions {
    Ease ease = CLinear::easeOut;
    int delay = 0;

    // Plays from the given values back to the present ones.
    bool invert = false;
    bool renderOnStart = true;

    // Replaces start values that were read from the target.
    QVariantMap startAt;

    std::function<void()> onStart;
    std::function<void()> onUpdate;

    // The tween is still on the run list while this runs.
    std::function<void()> onComplete;

    // Takes the place of onUpdate while CTweenUtil::updateWithCurrentTime is set. The fraction is not
    // clamped.
    std::function<void(double)> onUpdateWithTime;

    // Listeners of the three events.
    std::function<void()> onStartHandler;
    std::function<void()> onUpdateHandler;
    std::function<void()> onCompleteHandler;
};

class CTweenUtil;
using TweenPtr = std::shared_ptr<CTweenUtil>;

class CTweenUtil : public platform::EventDispatcher {
public:
    // An end value is a number, a QPointF, a QRectF, a QVariantList of numbers, or a text, which is a
    // distance from the start. Start values are read at once. A null target gives a tween that does nothing;
    // a key that the target lacks throws a platform::Error.
    static TweenPtr to(platform::Object* target, int duration, const QVariantMap& values,
                       TweenOptions options = {});
    static TweenPtr from(platform::Object* target, int duration, const QVariantMap& values,
                         TweenOptions options = {});

    // A tween that is not put on the run list.
    static TweenPtr test(platform::Object* target, int duration, const QVariantMap& values,
                         TweenOptions options = {});

    // An end value that is read again at every step, so that its owner can move the destination.
    static QVariant held(std::shared_ptr<const QVariant> value);

    // Runs the handler once the ticks add up to `duration`, unless `owner` has gone by then; never before
    // this returns. The owner is null only for a handler that needs no object.
    static void callLater(const platform::Object* owner, std::function<void()> handler, int duration = 0);

    template <class Owner, class Base>
    static void callLater(Owner* owner, void (Base::*method)(), int duration = 0) {
        callLater(
            owner, [owner, method] { (owner->*method)(); }, duration);
    }

    // One run over the list.
    static void update(int interval = 0);

    // Oldest first.
    static std::vector<TweenPtr> getTween(const platform::Object* target);

    static void pauseTween(const platform::Object* target, bool submitEffect = true);
    static void continueTween(const platform::Object* target);

    // With submitEffect the tweens jump to their ends and complete, in a run of 0 ms over the whole list;
    // removeAllTween thereby runs every pending delayed call. Without it they stop where they are.
    static void removeTween(const platform::Object* target, bool submitEffect = true);
    static void removeAllTween(bool submitEffect = true);

    static inline bool enable = true;
    static inline bool enabledRelativeValue = true;
    static inline bool updateWithCurrentTime = false;

    CTweenUtil(platform::Object* target, int duration, const QVariantMap& values, TweenOptions options = {});

    // Advances this tween alone.
    void step(int interval = 0);
    QVariant calculateValue(double t, const QString& key) const;

    // Stops the tween where it stands. With submitEffect it applies its present values once more.
    void remove(bool submitEffect = true);

    platform::Object* target() const { return m_target.lock().get(); }
    int duration() const { return m_duration; }
    qint64 currentTime() const { return m_currentTime; }
    bool started() const { return m_started; }

    // Whether it is on the run list.
    bool active() const { return m_listed; }

    bool paused = false;
    TweenOptions options;
    QVariantMap fromValues;
    QVariantMap toValues;

private:
    void listen(const char* type, const std::function<void()>& listener);
    void enlist();
    void takeOff();
    void advance(platform::Object& target, int interval);
    void writeAll(platform::Object& target, const QVariantMap& values) const;
    void writePresentValues(platform::Object& target) const;
    void reportUpdate();
    void complete(platform::Object& target);
    void raise(const char* type);

    platform::WeakObject m_target;
    int m_duration;
    qint64 m_currentTime;
    bool m_listed = false;
    bool m_started = false;
    bool m_stepping = false;
    bool m_ended = false;
};

} // namespace baselib
