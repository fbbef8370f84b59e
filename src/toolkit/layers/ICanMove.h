#pragma once

// A control that tweens its position, opacity and visibility. Times are seconds. The move operations return
// the tween, to which the caller may add further properties.

#include <QString>

#include <memory>

namespace toolkit {

class MyTween;

class ICanMove {
public:
    virtual ~ICanMove() = default;

    // Ends the running move and starts another; null when there is nothing to do and `force` is off. A NaN
    // coordinate, and an alpha that is NaN or negative, stay as they are.
    virtual std::shared_ptr<MyTween> moveTo(double duration, double toX, double toY, double toAlpha = 1,
                                            bool toVisible = true, const QString& transition = "easeOut",
                                            bool force = false) = 0;

    // A move whose properties the caller fills in. Without `reset`, a running move goes on and is returned.
    virtual std::shared_ptr<MyTween> moveCustom(double duration, bool reset = false, bool toVisible = true,
                                                const QString& transition = "easeOut",
                                                bool hiding = false) = 0;

    // Append a step to the chain; null once its first step is over.
    virtual std::shared_ptr<MyTween> moveNext(double duration, double delay, bool toVisible = true,
                                              const QString& transition = "easeOut") = 0;
    virtual std::shared_ptr<MyTween> moveNextTo(double duration, double delay, double toX, double toY,
                                                double toAlpha = 1, bool toVisible = true,
                                                const QString& transition = "easeOut") = 0;

    // Stops the chain where it stands.
    virtual void moveClear() = 0;

    virtual bool moveIsMoving() const = 0;
    virtual bool moveIsHiding() const = 0;

    // The targets, NaN where there is none. A setter only fills a missing target.
    virtual double moveTgtX() const = 0;
    virtual double moveTgtY() const = 0;
    virtual double moveTgtAlpha() const = 0;
    virtual void setMoveTgtX(double x) = 0;
    virtual void setMoveTgtY(double y) = 0;
    virtual void setMoveTgtAlpha(double alpha) = 0;

    // The targets, or the present values where there is none.
    virtual double moveTgtXX() const = 0;
    virtual double moveTgtYY() const = 0;
    virtual double moveTgtAlphaEx() const = 0;
    virtual bool moveTgtVisible() const = 0;

    // Takes effect only during a move.
    virtual void setMoveTgtVisible(bool visible) = 0;
};

} // namespace toolkit
