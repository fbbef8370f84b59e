/*
 * Clamps, sums and compares reals, with a defined result for empty lists.
 */
#include "baselib/values/CMathUtil.h"

#include "baselib/values/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace baselib {

double CMathUtil::limitIn(double v, double min, double max) {
    return std::min(std::max(v, min), max);
}

// The angle is found for the absolute y difference and then takes the sign of dy: (0, -3) gives
// minus a right angle, (-1, -1) minus three quarters of pi.
double CMathUtil::atan2(double dx, double dy) {
    const double angle = dx == 0 ? std::numbers::pi / 2 : std::atan2(std::abs(dy), dx);
    return dy >= 0 ? angle : -angle;
}

double CMathUtil::sum(const std::vector<double>& list) {
    return std::accumulate(list.begin(), list.end(), 0.0);
}

double CMathUtil::avg(const std::vector<double>& list) {
    return list.empty() ? NaN : sum(list) / static_cast<double>(list.size());
}

double CMathUtil::max(const std::vector<double>& list) {
    // lowest() is needed here, as min() of a real type is its smallest positive value.
    return list.empty() ? std::numeric_limits<double>::lowest() : *std::max_element(list.begin(), list.end());
}

double CMathUtil::min(const std::vector<double>& list) {
    return list.empty() ? std::numeric_limits<double>::max() : *std::min_element(list.begin(), list.end());
}

} // namespace baselib
