/*
 * Computes the power axis's scale. RoundStep picks a step of 1, 2 or 5 times a power of ten for
 * the span, stretched to include zero. ScaleForValues then widens both ends outward to multiples
 * of that step.
 */
#include "graph/power_axis_scale.h"

#include <algorithm>
#include <cmath>

namespace graph {

namespace {

constexpr int kMostSteps = 5;

// The smallest of 1, 2 and 5 times a power of ten that is at least span / kMostSteps.
double RoundStep(double span) {
    const double rough = span / kMostSteps;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        // The tolerance lets a rough value a hair above a round step, such as 20.000000000001,
        // still take 20 instead of 50.
        if (factor * power >= rough * (1.0 - 1e-12)) {
            return factor * power;
        }
    }
    return 10.0 * power;
}

}  // namespace

// Example: values 3 to 47 give a span of 0 to 47 and a rough step of 9.4, so the step is 10. The
// ends are 0 and 50, with five steps, hence six ticks and 0 decimals.
PowerAxisScale ScaleForValues(double lowest, double highest) {
    if (!(lowest <= highest) || !std::isfinite(lowest) || !std::isfinite(highest)) {
        return {};
    }
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    if (highest - lowest <= 0.0) {
        return {};
    }
    const double step = RoundStep(highest - lowest);
    const double minimum = std::floor(lowest / step) * step;
    const double maximum = std::ceil(highest / step) * step;
    const int steps = static_cast<int>(std::lround((maximum - minimum) / step));
    // A step of 0.2 gives ceil(0.699) = 1 decimal, while steps of 1 or more give 0.
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    return {minimum, maximum, steps + 1, decimals};
}

}  // namespace graph
