/*
 * Checks two air-density functions against tabled results, repeating every case for each separator
 * in kSeparators. Localised puts the expected full-stop text into that separator before it is
 * compared. AirDensityMethod2 works from pressure and temperature alone. AirDensityMethod1 also
 * takes relative humidity, and returns no value when the temperature drives its arithmetic out of
 * range.
 */
#include "core/air_density.h"

#include <gtest/gtest.h>

#include "separators.h"

namespace {

using core_test::kSeparators;
using core_test::Localised;

// One row per check: pressure in mm Hg, temperature in Celsius, and the density text expected,
// written with a full stop.
struct DensityCase {
    double pressureMmHg;
    double temperatureC;
    double humidityPercent;  // Method 1 only
    const char* expected;
};

TEST(AirDensityMethod2, ScalesDryAirFromZeroDegreesAnd760MmHg) {
    constexpr DensityCase kCases[] = {
        {760.0, 20.0, 0.0, "1.205"},
        {760.0, 0.0, 0.0, "1.293"},
        {380.0, 0.0, 0.0, "0.647"},
        {750.0, 30.0, 0.0, "1.149"},
    };
    for (char separator : kSeparators) {
        for (const DensityCase& c : kCases) {
            SCOPED_TRACE(::testing::Message() << c.pressureMmHg << " mm Hg, " << c.temperatureC
                                              << " C, separator " << separator);
            EXPECT_EQ(core::AirDensityMethod2(c.pressureMmHg, c.temperatureC, separator),
                      Localised(c.expected, separator));
        }
    }
}

TEST(AirDensityMethod1, FollowsTheMoistAirEquation) {
    // At 20 C and 760 mm Hg the dry row matches Method 2's 1.205, and more water vapour lowers the
    // density: 1.199 at 50 % and 1.194 at 100 %.
    constexpr DensityCase kCases[] = {
        {760.0, 20.0, 50.0, "1.199"}, {760.0, 20.0, 100.0, "1.194"}, {760.0, 20.0, 0.0, "1.205"},
        {740.0, 30.0, 70.0, "1.121"}, {700.0, -10.0, 80.0, "1.235"}, {770.0, 35.0, 100.0, "1.137"},
    };
    for (char separator : kSeparators) {
        for (const DensityCase& c : kCases) {
            SCOPED_TRACE(::testing::Message()
                         << c.pressureMmHg << " mm Hg, " << c.temperatureC << " C, "
                         << c.humidityPercent << " %, separator " << separator);
            EXPECT_EQ(core::AirDensityMethod1(c.pressureMmHg, c.temperatureC, c.humidityPercent,
                                              separator),
                      Localised(c.expected, separator));
        }
    }
}

TEST(AirDensityMethod1, GivesNoDensityWhenTheTemperatureOverflowsTheArithmetic) {
    // A temperature of 10000 C must yield nullopt whether or not there is any humidity.
    EXPECT_EQ(core::AirDensityMethod1(760.0, 10000.0, 50.0, '.'), std::nullopt);
    EXPECT_EQ(core::AirDensityMethod1(760.0, 10000.0, 0.0, '.'), std::nullopt);
}

}  // namespace
