#pragma once

// The curves of the tween engine. Each takes the time into the movement, the start value, the change and the
// duration, and gives the value at that time.

namespace baselib {

using Ease = double (*)(double t, double b, double c, double d);

class CLinear {
public:
    static double easeNone(double t, double b, double c, double d) { return c * t / d + b; }
    static double easeIn(double t, double b, double c, double d) { return easeNone(t, b, c, d); }
    static double easeOut(double t, double b, double c, double d) { return easeNone(t, b, c, d); }
    static double easeInOut(double t, double b, double c, double d) { return easeNone(t, b, c, d); }
};

// A spring. An amplitude or a period of 0 stands for the default.
class CElastic {
public:
    static double easeIn(double t, double b, double c, double d, double amplitude, double period = 0);
    static double easeOut(double t, double b, double c, double d, double amplitude, double period = 0);
    static double easeInOut(double t, double b, double c, double d, double amplitude, double period = 0);

    static double easeIn(double t, double b, double c, double d) { return easeIn(t, b, c, d, 0); }
    static double easeOut(double t, double b, double c, double d) { return easeOut(t, b, c, d, 0); }
    static double easeInOut(double t, double b, double c, double d) { return easeInOut(t, b, c, d, 0); }
};

} // namespace baselib
