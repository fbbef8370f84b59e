#pragma once

// Follows one drag: the dragged value and distance on each axis, and the finger's velocity in units per
// millisecond, sampled once per frame. After the drag it keeps reporting what it ended with.

#include "baselib/values/Numbers.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class Stage;
struct Touch;
} // namespace platform

namespace baselib {

class TouchSlideAux : public platform::Object {
public:
    static constexpr int TYPE_DOWNRIGHT_PLUS = 0;
    static constexpr int TYPE_DOWNRIGHT_MINUS = 1;

    explicit TouchSlideAux(bool hzRightIsPositive = true, bool vtDownIsPositive = true);

    void dispose() { reset(); }
    void reset();

    // The dragged object, held weakly; null without a drag.
    platform::Object* touchO() const { return m_touchO.lock().get(); }

    // -1 when there is none.
    int touchID() const { return m_touchID; }

    // The same as the three below, with a touch's stage point and without sampling.
    void begin(const platform::Touch& touch, const platform::Object* o, double vy, double hx, int tid = -1);
    void move(const platform::Touch& touch);
    void done(const platform::Touch& touch);

    // `vy` and `hx` are the start values. Velocity is sampled only when a stage is given.
    void beginEx(double xTouch, double yTouch, const platform::Object* o, double vy, double hx,
                 const platform::Stage* stage = nullptr, int tid = -1);
    void moveEx(double xTouch, double yTouch);

    // The point is not recorded: pass the last one to moveEx first.
    void doneEx(double xTouch, double yTouch);

    double vy() const { return m_vertical.startValue + dy(); }
    double hx() const { return m_horizontal.startValue + dx(); }
    double dy() const { return m_vertical.distance(); }
    double dx() const { return m_horizontal.distance(); }

    // Positive down and to the right, whatever the orientation. Reading consumes the earlier samples.
    double yVelocity() { return velocity(m_vertical); }
    double xVelocity() { return velocity(m_horizontal); }
    void setYVelocity(double velocity) { m_vertical.velocity = velocity; }

    // Where the value would be after `duration` seconds at the finger's velocity.
    double vyWithVelocity(double duration, double percentage = 1);
    double hxWithVelocity(double duration, double percentage = 1);

    // The same from `szvy`, which takes the sign of vy(); the second form is given the velocity too.
    double vyWithVelocitywithqoz(double szvy, double duration, double percentage = 1);
    double vyWithVelocitywithqozcustomer(double szvy, double szyVelocity, double duration,
                                         double percentage = 1) const;

private:
    struct Axis {
        double direction = 1;
        double start = NaN;
        double latest = NaN;
        double startValue = NaN;
        double sampled = NaN;
        double frameVelocity = NaN;
        double velocity = NaN;

        // Newest first.
        std::vector<double> earlierVelocities;

        double distance() const { return direction * (latest - start); }
        void begin(double point, double value);
        void sample(qint64 elapsed);
        double takeWeightedVelocity();
        double project(double base, double speed, double duration, double percentage) const;
    };

    double velocity(Axis& axis);
    void sample();
    void endDrag();

    Axis m_horizontal;
    Axis m_vertical;
    platform::WeakObject m_touchO;
    int m_touchID = -1;
    bool m_sampling = false;
    qint64 m_sampleTicks = 0;
};

} // namespace baselib
