/*
 * Computes elastic curves that take a value from b to b + c over the duration d, swinging on the
 * way. Each curve builds a Spring for the call and places the centre of its swing at the end, the
 * start or the middle of the duration.
 */
#include "baselib/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace baselib {
namespace {

constexpr double TwoPi = std::numbers::pi * 2;
constexpr double DefaultPeriod = 0.3;

bool isUnset(double value) {
    return value == 0 || std::isnan(value);
}

class Spring {
public:
    Spring(double change, double duration, double amplitude, double period, double defaultPeriod)
        : m_duration(duration), m_period(isUnset(period) ? duration * defaultPeriod : period) {
        // A smaller amplitude would push the argument of asin() outside -1 to 1 and give NaN, so
        // the change is used instead.
        const bool usable = !isUnset(amplitude) && amplitude >= std::abs(change);
        m_amplitude = usable ? amplitude : change;
        m_shift = usable ? m_period / TwoPi * std::asin(change / amplitude) : m_period / 4;
    }

    // The swing at a fraction of the duration; it dies away on both sides of 0.
    double swing(double fraction) const {
        // At fraction 0 this equals minus the change, which makes the curves meet their end values
        // there.
        return m_amplitude * std::exp2(-10 * std::abs(fraction)) *
               std::sin((fraction * m_duration - m_shift) * TwoPi / m_period);
    }

private:
    double m_duration;
    double m_period;
    double m_amplitude;
    double m_shift;
};

} // namespace

double CElastic::easeIn(double t, double b, double c, double d, double amplitude, double period) {
    // The ends are returned exactly, because the swing still has 1/1024 of its amplitude as a
    // factor at fraction -1 or 1.
    if (t == 0 || t == d)
        return t == 0 ? b : b + c;
    return b - Spring(c, d, amplitude, period, DefaultPeriod).swing(t / d - 1);
}

double CElastic::easeOut(double t, double b, double c, double d, double amplitude, double period) {
    if (t == 0 || t == d)
        return t == 0 ? b : b + c;
    // With b 0, c 100, d 1000 and the defaults, t 500 gives 100 / 32 * sin(150°) + 100, about
    // 101.56.
    return Spring(c, d, amplitude, period, DefaultPeriod).swing(t / d) + c + b;
}

double CElastic::easeInOut(double t, double b, double c, double d, double amplitude, double period) {
    if (t == 0 || t == d)
        return t == 0 ? b : b + c;
    // Runs from -1 to 1; at 0 both halves meet at b + c / 2.
    const double fromMiddle = t / (d / 2) - 1;
    const double swing = Spring(c, d, amplitude, period, DefaultPeriod * 1.5).swing(fromMiddle) / 2;
    return fromMiddle < 0 ? b - swing : swing + c + b;
}

} // namespace baselib
