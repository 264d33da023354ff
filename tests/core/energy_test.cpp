/*
 * Checks ComputeEnergy, which turns one ride's power, efficiency, resting rate, time and speed
 * into display texts for energy rates, totals and energy per distance, plus numeric distances.
 * Also checks SplitHours, which breaks a number of hours into whole parts. Most cases start from
 * HourAt20Mph and change one field. Text results are compared after Localised puts the expected
 * full-stop text into each separator from kSeparators.
 */
#include "core/energy.h"

#include <gtest/gtest.h>

#include <string>

#include "core/units.h"
#include "separators.h"

namespace {

using core::EnergyInputs;
using core::EnergyMethod;
using core::EnergyTexts;
using core_test::kSeparators;
using core_test::Localised;

// One hour at 20 mph, 28 % calorific efficiency, 1.4 kcal a minute at rest.
EnergyInputs HourAt20Mph(double watts, EnergyMethod method) {
    EnergyInputs in;
    in.powerWatts = watts;
    in.calorificEfficiencyPercent = 28.0f;
    in.restingKcalPerMinute = 1.4f;
    // 3600 s at 20 mph is exactly 20 miles, so the per-mile texts are the totals divided by 20:
    // 84.0 Kcal of rest gives 4.20 kcal/mile.
    in.seconds = 3600.0;
    in.speedMps = core::MphToMetresPerSecond(20.0);
    in.method = method;
    return in;
}

struct EnergyCase {
    const char* what;
    double watts;
    EnergyMethod method;
    // All with a full stop for the separator.
    const char* kcalPerMinute;
    const char* kjPerMinute;
    const char* kcal;
    const char* kjoule;
    const char* kcalPerMile;
    const char* kjPerKm;
};

constexpr EnergyCase kEnergyCases[] = {
    {"calorific efficiency", 200.0f, EnergyMethod::CalorificEfficiency, "11.6 kcal/min",
     "48.7 kJ/min", "698.3 Kcal", "2923.1 kJ", "34.91 kcal/mile", "90.82 kJ/km"},
    {"fixed rate", 200.0f, EnergyMethod::FixedRate, "13.9 kcal/min", "58.0 kJ/min", "832.0 Kcal",
     "3482.8 kJ", "41.60 kcal/mile", "108.20 kJ/km"},
    // The power counts with all its digits: held as a single it would give 16394.2 kJ.
    {"calorific efficiency, full precision", 1247.7598106428245, EnergyMethod::CalorificEfficiency,
     "65.3 kcal/min", "273.2 kJ/min", "3916.4 Kcal", "16394.3 kJ", "195.82 kcal/mile",
     "509.35 kJ/km"},
    // No work at the pedals: the resting energy alone, by either method.
    {"calorific efficiency, coasting", -35.0f, EnergyMethod::CalorificEfficiency, "1.4 kcal/min",
     "5.9 kJ/min", "84.0 Kcal", "351.6 kJ", "4.20 kcal/mile", "10.92 kJ/km"},
    {"fixed rate, coasting", -35.0f, EnergyMethod::FixedRate, "1.4 kcal/min", "5.9 kJ/min",
     "84.0 Kcal", "351.6 kJ", "4.20 kcal/mile", "10.92 kJ/km"},
    {"calorific efficiency, no power", 0.0f, EnergyMethod::CalorificEfficiency, "1.4 kcal/min",
     "5.9 kJ/min", "84.0 Kcal", "351.6 kJ", "4.20 kcal/mile", "10.92 kJ/km"},
    {"fixed rate, no power", 0.0f, EnergyMethod::FixedRate, "1.4 kcal/min", "5.9 kJ/min",
     "84.0 Kcal", "351.6 kJ", "4.20 kcal/mile", "10.92 kJ/km"},
};

TEST(ComputeEnergy, ShowsRatesTotalsAndEnergyPerDistanceByEitherMethod) {
    for (char separator : kSeparators) {
        for (const EnergyCase& c : kEnergyCases) {
            SCOPED_TRACE(std::string(c.what) + ", separator '" + separator + "'");
            const EnergyTexts out = core::ComputeEnergy(HourAt20Mph(c.watts, c.method), separator);
            EXPECT_EQ(out.kcalPerMinute, Localised(c.kcalPerMinute, separator));
            EXPECT_EQ(out.kjPerMinute, Localised(c.kjPerMinute, separator));
            EXPECT_EQ(out.kcal, Localised(c.kcal, separator));
            EXPECT_EQ(out.kjoule, Localised(c.kjoule, separator));
            EXPECT_EQ(out.kcalPerMile, Localised(c.kcalPerMile, separator));
            EXPECT_EQ(out.kjPerKm, Localised(c.kjPerKm, separator));
        }
    }
}

TEST(ComputeEnergy, GivesTheDistanceFromTheSpeedAndTime) {
    const EnergyTexts out =
        core::ComputeEnergy(HourAt20Mph(200.0f, EnergyMethod::CalorificEfficiency), '.');
    // 20 mph for an hour is 20 miles, or 32.19 km.
    EXPECT_NEAR(out.distanceKm, 32.19, 0.005);
    EXPECT_NEAR(out.distanceMiles, 20.00, 0.005);
}

// Zero speed, zero time or both give no distance to divide by. Each per-distance text must then
// show ERROR with its unit, whatever the method and whether the power is positive or negative.
TEST(ComputeEnergy, ShowsErrorsPerDistanceWhenTheRideCoversNone) {
    struct Case {
        double speedMps;
        double seconds;
    };
    constexpr Case kCases[] = {{0.0, 3600.0}, {5.0, 0.0}, {0.0, 0.0}};
    for (const Case& c : kCases) {
        for (EnergyMethod method : {EnergyMethod::CalorificEfficiency, EnergyMethod::FixedRate}) {
            for (float watts : {200.0f, -20.0f}) {
                SCOPED_TRACE(::testing::Message() << c.speedMps << " m/s for " << c.seconds
                                                  << " s at " << watts << " W");
                EnergyInputs in = HourAt20Mph(watts, method);
                in.speedMps = c.speedMps;
                in.seconds = c.seconds;
                const EnergyTexts out = core::ComputeEnergy(in, '.');
                EXPECT_EQ(out.kcalPerMile, "ERROR kcal/mile");
                EXPECT_EQ(out.kjPerKm, "ERROR kJ/km");
            }
        }
    }
}

// The per-minute rate does not depend on the time, so it stays 13.9 while both totals fall to
// zero.
TEST(ComputeEnergy, CountsOnlyTheRateForAZeroTime) {
    EnergyInputs in = HourAt20Mph(200.0f, EnergyMethod::FixedRate);
    in.seconds = 0.0;
    const EnergyTexts out = core::ComputeEnergy(in, '.');
    EXPECT_EQ(out.kcalPerMinute, "13.9 kcal/min");
    EXPECT_EQ(out.kcal, "0.0 Kcal");
    EXPECT_EQ(out.kjoule, "0.0 kJ");
}

TEST(ComputeEnergy, ShowsTheRestingRateAsTypedWhenCoasting) {
    // 1.05 kcal a minute must not lose its last digit on the way: 1.1, not 1.0.
    for (EnergyMethod method : {EnergyMethod::CalorificEfficiency, EnergyMethod::FixedRate}) {
        EnergyInputs in = HourAt20Mph(-10.0f, method);
        in.restingKcalPerMinute = 1.05;
        const EnergyTexts out = core::ComputeEnergy(in, '.');
        // 1.05 lies on a half at one decimal place, so the expected 1.1 needs it read as the typed
        // value; the hour's total is 1.05 × 60 = 63.0.
        EXPECT_EQ(out.kcalPerMinute, "1.1 kcal/min");
        EXPECT_EQ(out.kjPerMinute, "4.4 kJ/min");
        EXPECT_EQ(out.kcal, "63.0 Kcal");
    }
}

// Each part is the whole-number part of what is left. 1.999 h is 1 h and 59.94 min, so 59 min, and
// the 0.94 min left is 56.4 s, shown as 56.
TEST(SplitHours, CutsEachPartInsteadOfRounding) {
    struct Case {
        double hours;
        double h, m, s;
    };
    constexpr Case kCases[] = {
        {2.5, 2, 30, 0},     // 50 km at 20 km/h
        {1.999, 1, 59, 56},  // cut, not rounded up to two hours
        {0.25, 0, 15, 0},   {10.0 / 3.0, 3, 20, 0}, {0.0, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.hours);
        const core::TimeParts parts = core::SplitHours(c.hours);
        EXPECT_EQ(parts.hours, c.h);
        EXPECT_EQ(parts.minutes, c.m);
        EXPECT_EQ(parts.seconds, c.s);
    }
}

}  // namespace
