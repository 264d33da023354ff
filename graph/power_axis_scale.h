#pragma once

// The power axis's scale: round ends and a round step between its ticks, taking in every
// value drawn, from zero up unless a value lies below zero. Round ends stay the same over
// small changes of the curves, so the chart lays its axes out afresh only now and then.

namespace graph {

struct PowerAxisScale {
    double minimum = 0.0;
    double maximum = 1.0;
    int tickCount = 2;  // both ends included
    int decimals = 0;   // what the step needs, so that no label has an exponent
    bool operator==(const PowerAxisScale&) const = default;
};

// Two to six steps of 1, 2 or 5 times a power of ten: the smallest such step that needs
// no more than five steps for the values' span. No values (lowest above highest) give 0 to
// 1.
PowerAxisScale ScaleForValues(double lowest, double highest);

}  // namespace graph
