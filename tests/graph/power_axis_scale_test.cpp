/*
 * Tests ScaleForValues, which turns the lowest and highest plotted values into an axis with round
 * ends, a tick count and a number of label decimals. The axis includes zero, and it falls back to
 * 0 to 1 when there are no usable values.
 */
#include "graph/power_axis_scale.h"

#include <gtest/gtest.h>

#include <limits>

namespace graph {
namespace {

TEST(PowerAxisScale, TakesInEveryValueBetweenRoundEndsFromZero) {
    struct Case {
        double lowest;
        double highest;
        PowerAxisScale expected;
    };
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    // Each expectation lists minimum, maximum, tick count and decimals. In every case the tick
    // count is (maximum − minimum) / step + 1, so 0 to 1500 in steps of 500 has 4 ticks and −100
    // to 500 in steps of 100 has 7.
    const Case cases[] = {
        {0.0, 1351.7, {0.0, 1500.0, 4, 0}},    {0.0, 1000.0, {0.0, 1000.0, 6, 0}},
        {0.0, 1.81, {0.0, 2.0, 5, 1}},          // horsepower, in steps of 0.5
        {0.0, 0.093, {0.0, 0.1, 6, 2}},         // steps of 0.02
        {0.0, 19.6e6, {0.0, 20e6, 5, 0}},       // written out, never 2e+07
        {12.0, 760.0, {0.0, 800.0, 5, 0}},      // from zero whatever the lowest value
        {-35.2, 410.0, {-100.0, 500.0, 7, 0}},  // a descent's negative gravity
        {-80.0, -3.0, {-80.0, 0.0, 5, 0}},     {0.0, 0.0, {0.0, 1.0, 2, 0}},
        {1.0, 0.0, {0.0, 1.0, 2, 0}},  // no values
        {kNan, kNan, {0.0, 1.0, 2, 0}},
    };
    for (const Case& c : cases) {
        const PowerAxisScale scale = ScaleForValues(c.lowest, c.highest);
        EXPECT_DOUBLE_EQ(scale.minimum, c.expected.minimum) << c.lowest << " to " << c.highest;
        EXPECT_DOUBLE_EQ(scale.maximum, c.expected.maximum) << c.lowest << " to " << c.highest;
        EXPECT_EQ(scale.tickCount, c.expected.tickCount) << c.lowest << " to " << c.highest;
        EXPECT_EQ(scale.decimals, c.expected.decimals) << c.lowest << " to " << c.highest;
    }
}

TEST(PowerAxisScale, SmallChangesOfTheValuesKeepTheScale) {
    const PowerAxisScale scale = ScaleForValues(0.0, 1210.0);
    // Every highest value from 1010 to 1500 must give the same scale as 1210, so the axis stays
    // put while values move within one range.
    for (double highest = 1010.0; highest <= 1500.0; highest += 10.0) {
        EXPECT_EQ(ScaleForValues(0.0, highest), scale) << highest;
    }
}

}  // namespace
}  // namespace graph
