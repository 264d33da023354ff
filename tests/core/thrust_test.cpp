/*
 * Checks ComputeThrust and CadenceTimerIntervalMs. ComputeThrust turns a gear, tyre, crank length,
 * speed and power into a cadence and display texts for mean pedal force and pedal speed.
 * CadenceTimerIntervalMs sets the crank animation's timer from that cadence. Results fall into
 * three outcomes. Pedalling comes with numbers, Coasting with zeros when the power is zero or
 * below, and Error with fixed texts for zero or negative gear, tyre, crank or speed values such as
 * those listed below. Number texts are checked with each separator through Localised.
 */
#include "core/thrust.h"

#include <gtest/gtest.h>

#include <string>

#include "separators.h"

namespace {

using core::ThrustInputs;
using core::ThrustOutcome;
using core::ThrustResult;
using core_test::kSeparators;
using core_test::Localised;

// 52 x 14 on a 211.5 cm tyre with 170 mm cranks.
ThrustInputs RoadGear(double kmh, double watts) {
    // Both speed fields are set, using 1.609344 km to the mile, because ComputeThrust checks each
    // of them: an error case below zeroes only speedMph.
    ThrustInputs in;
    in.chainringTeeth = 52.0;
    in.freewheelTeeth = 14.0;
    in.tyreCircumferenceCm = 211.5;
    in.crankLengthMm = 170.0;
    in.speedKmh = kmh;
    in.speedMph = kmh / 1.609344;
    in.powerWatts = watts;
    return in;
}

// One revolution of the cranks moves a 20 x 20 bike 1 m, so 90 rpm is 5.4 km/h.
ThrustInputs OneMetreGear(double kmh, double watts) {
    // Keeps RoadGear's 170 mm cranks. Cadence here equals speed in metres per minute: 5.37 km/h is
    // 89.5 m/min, hence 89.5 rpm, which the rounding case below relies on.
    ThrustInputs in = RoadGear(kmh, watts);
    in.chainringTeeth = 20.0;
    in.freewheelTeeth = 20.0;
    in.tyreCircumferenceCm = 100.0;
    return in;
}

// cadenceRpm itself is rounded to whole rpm, not just its text. For the road gear, 35 km/h is
// 583.3 m/min and one crank turn covers 52 / 14 x 2.115 m = 7.856 m, so the cadence is 74.25 rpm
// and rounds to 74.
TEST(ComputeThrust, ShowsTheCadenceOfTheGearRoundedToWholeRpm) {
    struct Case {
        ThrustInputs in;
        float cadence;
        const char* rpm;
    };
    const Case kCases[] = {
        {RoadGear(35.0, 200.0), 74.0f, "74 rpm"},       // 74.25
        {RoadGear(36.0, 200.0), 76.0f, "76 rpm"},       // 76.37
        {OneMetreGear(5.376, 200.0), 90.0f, "90 rpm"},  // 89.6
        {OneMetreGear(5.37, 200.0), 90.0f, "90 rpm"},   // 89.5: a half goes up
        {OneMetreGear(5.369, 200.0), 89.0f, "89 rpm"},  // 89.48
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rpm);
        const ThrustResult result = core::ComputeThrust(c.in, '.');
        EXPECT_EQ(result.outcome, ThrustOutcome::Pedalling);
        EXPECT_EQ(result.cadenceRpm, c.cadence);
        EXPECT_EQ(result.rpm, c.rpm);
        // The titles end in "@ " whenever there is a result to follow; the error case drops it.
        EXPECT_EQ(result.thrustTitle, "Mean Force on Pedal @ ");
        EXPECT_EQ(result.pedalSpeedTitle, "Mean Pedal Speed @ ");
    }
}

// At 90 rpm a 170 mm crank moves 2 x pi x 0.17 = 1.068 m per turn, giving 1.60 m/s or 96.13 m/min.
// That is 5.26 ft/s, using 0.3048 m to the foot. The force text equals 200 W / 1.602 m/s / 9.81 /
// 2 = 6.36.
TEST(ComputeThrust, ShowsPedalSpeedAndForcePerSecondOrPerMinute) {
    for (char separator : kSeparators) {
        SCOPED_TRACE(std::string("separator '") + separator + "'");
        ThrustInputs in = OneMetreGear(5.4, 200.0);  // 170 mm cranks at 90 rpm, 200 W
        ThrustResult result = core::ComputeThrust(in, separator);
        EXPECT_EQ(result.pedalSpeedMetric, Localised("1.60 metres/sec", separator));
        EXPECT_EQ(result.pedalSpeedImperial, Localised("5.26 feet/sec", separator));
        EXPECT_EQ(result.thrustKg, Localised("6.36 Kg", separator));
        EXPECT_EQ(result.thrustLbs, Localised("14.03 lbs", separator));

        // Switching to per minute changes only the pedal-speed units and numbers; the force text
        // stays the same.
        in.pedalSpeedPerMinute = true;
        result = core::ComputeThrust(in, separator);
        EXPECT_EQ(result.pedalSpeedMetric, Localised("96.13 metres/min", separator));
        EXPECT_EQ(result.pedalSpeedImperial, Localised("315.40 feet/min", separator));
        EXPECT_EQ(result.thrustKg, Localised("6.36 Kg", separator));
    }
}

// Zero and negative power both count as Coasting. The force texts become a bare "0" with no
// decimals and therefore no separator. Pedal speed keeps its two decimals and still follows the
// per-minute setting.
TEST(ComputeThrust, ShowsZerosWhenTheRideNeedsNoPower) {
    for (char separator : kSeparators) {
        for (double watts : {0.0, -150.0}) {
            for (bool perMinute : {false, true}) {
                SCOPED_TRACE(::testing::Message() << watts << " W, per minute " << perMinute
                                                  << ", separator " << separator);
                ThrustInputs in = RoadGear(45.0, watts);
                in.pedalSpeedPerMinute = perMinute;
                const ThrustResult result = core::ComputeThrust(in, separator);
                EXPECT_EQ(result.outcome, ThrustOutcome::Coasting);
                EXPECT_EQ(result.thrustTitle, "Mean Force on Pedal @ ");
                EXPECT_EQ(result.rpm, "0 rpm");
                EXPECT_EQ(result.thrustKg, "0 Kg");
                EXPECT_EQ(result.thrustLbs, "0 lbs");
                EXPECT_EQ(result.pedalSpeedTitle, "Mean Pedal Speed @ ");
                EXPECT_EQ(result.pedalSpeedMetric,
                          Localised(perMinute ? "0.00 metres/min" : "0.00 metres/sec", separator));
                EXPECT_EQ(result.pedalSpeedImperial,
                          Localised(perMinute ? "0.00 feet/min" : "0.00 feet/sec", separator));
            }
        }
    }
}

TEST(ComputeThrust, StopsTheCranksWhenCoasting) {
    // Coasting leaves CadenceRpm at 0, so the animation stops on a still frame.
    const ThrustResult result = core::ComputeThrust(RoadGear(45.0, -150.0), '.');
    ASSERT_EQ(result.outcome, ThrustOutcome::Coasting);
    EXPECT_EQ(result.cadenceRpm, 0.0f);
    EXPECT_EQ(core::CadenceTimerIntervalMs(result.cadenceRpm), 0);
}

// Every error case gives the same fixed texts: the titles lose "@ ", rpm is empty, and no
// separator is involved. Zero speed with zero power still reports Error rather than Coasting, so
// the input check wins over the coasting check.
TEST(ComputeThrust, ShowsTheErrorTextsForAMissingGearTyreCrankOrSpeed) {
    struct Case {
        const char* what;
        ThrustInputs in;
    };
    auto with = [](auto change) {
        // Each case starts from a valid gear at 30 km/h and 200 W and changes only what it names,
        // so the error can come only from that change, including a zero in speedMph alone.
        ThrustInputs in = RoadGear(30.0, 200.0);
        change(in);
        return in;
    };
    const Case kCases[] = {
        {"zero speed", with([](ThrustInputs& in) {
             in.speedKmh = 0.0;
             in.speedMph = 0.0;
         })},
        {"zero mph only", with([](ThrustInputs& in) { in.speedMph = 0.0; })},
        {"negative speed", with([](ThrustInputs& in) {
             in.speedKmh = -5.0;
             in.speedMph = -3.1;
         })},
        {"zero chainring", with([](ThrustInputs& in) { in.chainringTeeth = 0.0; })},
        {"negative freewheel", with([](ThrustInputs& in) { in.freewheelTeeth = -14.0; })},
        {"zero tyre", with([](ThrustInputs& in) { in.tyreCircumferenceCm = 0.0; })},
        {"zero crank", with([](ThrustInputs& in) { in.crankLengthMm = 0.0; })},
        {"zero speed while coasting", with([](ThrustInputs& in) {
             in.speedKmh = 0.0;
             in.speedMph = 0.0;
             in.powerWatts = 0;
         })},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const ThrustResult result = core::ComputeThrust(c.in, '.');
        EXPECT_EQ(result.outcome, ThrustOutcome::Error);
        EXPECT_EQ(result.cadenceRpm, 0.0f);
        EXPECT_EQ(result.thrustTitle, "Mean Force on Pedals");
        EXPECT_EQ(result.rpm, "");
        EXPECT_EQ(result.thrustKg, "ERROR Kg");
        EXPECT_EQ(result.thrustLbs, "ERROR lbs");
        EXPECT_EQ(result.pedalSpeedTitle, "Mean Pedal Speed");
        EXPECT_EQ(result.pedalSpeedMetric, "ERROR");
        EXPECT_EQ(result.pedalSpeedImperial, "ERROR");
    }
}

// The interval is 60000 / (3 x rpm) ms, so 90 rpm gives 222 ms and 74 rpm gives 270 ms. Zero or
// negative cadence gives 0 ms. At 0.25 rpm the formula would give 80000 ms, but the result is held
// at 65500.
TEST(CadenceTimerInterval, ShowsThreeFramesPerRevolution) {
    struct Case {
        float cadence;
        int expectedMs;
    };
    constexpr Case kCases[] = {
        {90.0f, 222}, {74.0f, 270}, {1.0f, 20000}, {0.25f, 65500}, {0.0f, 0}, {-5.0f, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cadence);
        EXPECT_EQ(core::CadenceTimerIntervalMs(c.cadence), c.expectedMs);
    }
}

}  // namespace
