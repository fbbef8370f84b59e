#pragma once

// Small numeric functions of the tween library.

#include <vector>

namespace baselib {

class CMathUtil {
public:
    // With min above max the result is max.
    static double limitIn(double v, double min, double max);

    // Mind the order: the x difference comes first. (0, 0) gives a right angle.
    static double atan2(double dx, double dy);

    static double sum(const std::vector<double>& list);

    // An empty list gives NaN, the lowest finite real and the highest, in this order.
    static double avg(const std::vector<double>& list);
    static double max(const std::vector<double>& list);
    static double min(const std::vector<double>& list);
};

} // namespace baselib
