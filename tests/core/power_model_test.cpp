/*
 * Checks the powers a rider must overcome at a given speed: rolling resistance, gravity on the
 * slope, aerodynamic drag with the apparent wind, dynamo load, and their sum at the rear wheel.
 * The transmission loss is checked on top of that sum. Each function takes the same RideInputs
 * plus a speed and its unit. Rides are built from StillAirRide with the fields a case needs
 * changed, then compared as exact values or as texts rounded by Shown.
 */
#include "core/power_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/number_text.h"

namespace {

using core::RideInputs;
using core::SpeedUnit;

// 80 kg on a flat road in still air; Crr 0.004, Cd 0.5, 0.5 m2, 1.226 kg/m3.
RideInputs StillAirRide() {
    // Gradient, wind and dynamo fields keep their defaults, which the first check shows give no
    // gravity or dynamo power.
    RideInputs ride;
    ride.massKg = 80.0;
    ride.rollingCoefficient = 0.004;
    ride.dragCoefficient = 0.5;
    ride.frontalAreaM2 = 0.5;
    ride.airDensity = 1.226;
    return ride;
}

// Comparing the one-decimal text lets the mph and km/h paths differ in their last bits yet still
// match.
std::string Shown(double watts) {
    return core::FormatPattern(watts, "0.0", '.');
}

// At 20 mph, 8.9408 m/s, rolling is 0.004 × 80 × 9.81 × 8.9408 ≈ 28.1 W and drag is 0.15325 ×
// 8.9408³ ≈ 109.5 W; together they make 137.6 W.
TEST(PowerModel, GivesRollingAndCubicDragPowerInStillAirOnTheFlat) {
    const RideInputs ride = StillAirRide();
    EXPECT_EQ(Shown(core::RollingResistanceWatts(ride, 20.0f, SpeedUnit::Mph)), "28.1");
    EXPECT_EQ(Shown(core::DragWatts(ride, 20.0f, SpeedUnit::Mph).watts), "109.5");
    EXPECT_EQ(core::GravityWatts(ride, 20.0f, SpeedUnit::Mph), 0.0);
    EXPECT_EQ(core::DynamoWatts(ride, 20.0f, SpeedUnit::Mph), 0.0);
    EXPECT_EQ(Shown(core::RearWheelWatts(ride, 20.0f, SpeedUnit::Mph)), "137.6");
}

// Each power carries a factor of the bike's speed, so all are zero at a standstill. The apparent
// wind still reports the wind itself, here a head wind at 0 degrees.
TEST(PowerModel, NeedsNoPowerAtZeroSpeedWhileTheApparentWindIsTheWindAlone) {
    RideInputs ride = StillAirRide();
    ride.gradientPercent = 8.0;
    ride.windKmh = 20.0;
    ride.dynamoEngaged = true;
    ride.dynamoWattsPerKmh = 2.0;
    for (SpeedUnit unit : {SpeedUnit::Mph, SpeedUnit::Kmh}) {
        EXPECT_EQ(core::RollingResistanceWatts(ride, 0.0f, unit), 0.0);
        EXPECT_EQ(core::GravityWatts(ride, 0.0f, unit), 0.0);
        EXPECT_EQ(core::DynamoWatts(ride, 0.0f, unit), 0.0);
        const core::DragPower drag = core::DragWatts(ride, 0.0f, unit);
        EXPECT_EQ(drag.watts, 0.0);
        // The 1e-9 tolerance ties the km/h to m/s factor to 0.277777 itself; 1/3.6 would miss by
        // about 2e-5.
        EXPECT_NEAR(drag.apparent.speedMps, 20.0 * 0.277777, 1e-9);
        EXPECT_NEAR(drag.apparent.angleDegrees, 0.0, 1e-6);
        EXPECT_EQ(core::RearWheelWatts(ride, 0.0f, unit), 0.0);
    }
}

TEST(PowerModel, ClimbsAgainstTheWeightAlongTheSlopeAndIsDrivenDownhill) {
    const double v = 20.0 / 2.2369363;
    for (double gradient : {5.0, -10.0, 100.0}) {
        SCOPED_TRACE(gradient);
        RideInputs ride = StillAirRide();
        ride.gradientPercent = gradient;
        // The weight acts along the slope through sin(atan(grade)), so 100 % is 45 degrees, and a
        // negative grade gives negative power that drives the bike.
        EXPECT_NEAR(core::GravityWatts(ride, 20.0f, SpeedUnit::Mph),
                    80.0 * 9.81 * v * std::sin(std::atan(gradient / 100.0)), 1e-9);
        // The rolling resistance is not reduced by the slope.
        EXPECT_NEAR(core::RollingResistanceWatts(ride, 20.0f, SpeedUnit::Mph),
                    0.004 * 80.0 * 9.81 * v, 1e-9);
    }
}

TEST(PowerModel, LosesNothingInTheTransmissionWhenTheRearWheelNeedsNoPower) {
    RideInputs ride = StillAirRide();
    ride.gradientPercent = -10.0;
    const double rear = core::RearWheelWatts(ride, 20.0f, SpeedUnit::Mph);
    EXPECT_LT(rear, 0.0);
    // A rear wheel needing zero or negative power loses nothing. Otherwise the loss is the share
    // above the efficiency, so 200 W at 95 % loses 10 W, while 100 % or more loses nothing.
    EXPECT_EQ(core::TransmissionLossWatts(rear, 95.0), 0.0);
    EXPECT_EQ(core::TransmissionLossWatts(0.0, 95.0), 0.0);
    EXPECT_NEAR(core::TransmissionLossWatts(200.0, 95.0), 10.0, 1e-9);
    EXPECT_EQ(core::TransmissionLossWatts(200.0, 100.0), 0.0);
    EXPECT_EQ(core::TransmissionLossWatts(200.0, 105.0), 0.0);
}

struct WindCase {
    const char* what;
    float bikeKmh;
    double windKmh;
    double angle;
    double expectedApparentMps;
    double expectedApparentAngle;
    double expectedForceN;  // along the road, before multiplying by the bike's speed
};

// 0.5 x Cd x rho x A for the still-air ride.
constexpr double kHalfRhoCdA = 0.5 * 0.5 * 1.226 * 0.5;
constexpr double kMpsPerKmh = 0.277777;

// The drag force is kHalfRhoCdA times the apparent speed times the along-road part of the apparent
// wind, v plus the wind times the cosine of its angle; the power is that force times v. A side
// wind as fast as the bike gives v√2 at 45 degrees with an along-road part of v. A tail wind
// faster than the bike gives a negative force that pushes.
TEST(DragWatts, TakesTheAlongRoadPartOfTheApparentWind) {
    const double v = 20.0 * kMpsPerKmh;
    const double slow = 10.0 * kMpsPerKmh;
    const double fast = 30.0 * kMpsPerKmh;
    const WindCase kCases[] = {
        {"head wind", 20.0f, 10.0, 0.0, v + slow, 0.0, kHalfRhoCdA * (v + slow) * (v + slow)},
        {"tail wind slower than the bike", 20.0f, 10.0, 180.0, v - slow, 0.0,
         kHalfRhoCdA * (v - slow) * (v - slow)},
        {"tail wind faster than the bike", 20.0f, 30.0, 180.0, fast - v, 180.0,
         -kHalfRhoCdA * (fast - v) * (fast - v)},
        {"tail wind as fast as the bike", 20.0f, 20.0, 180.0, 0.0, 0.0, 0.0},
        {"side wind as fast as the bike", 20.0f, 20.0, 90.0, v * std::sqrt(2.0), 45.0,
         kHalfRhoCdA * v * std::sqrt(2.0) * v},
        {"side wind from the other side", 20.0f, 20.0, 270.0, v * std::sqrt(2.0), 45.0,
         kHalfRhoCdA * v * std::sqrt(2.0) * v},
        // The apparent angle is 0 while the apparent speed shows as 0.00 m/s.
        {"a breath of side wind at a standstill", 0.0f, 0.01, 90.0, 0.01 * kMpsPerKmh, 0.0, 0.0},
        {"a little more side wind at a standstill", 0.0f, 0.02, 90.0, 0.02 * kMpsPerKmh, 90.0, 0.0},
        {"side wind slower than the bike", 20.0f, 10.0, 90.0, std::hypot(v, slow),
         std::atan(slow / v) * 180.0 / std::numbers::pi, kHalfRhoCdA * std::hypot(v, slow) * v},
    };
    for (const WindCase& c : kCases) {
        SCOPED_TRACE(c.what);
        RideInputs ride = StillAirRide();
        ride.windKmh = c.windKmh;
        ride.windAngleDegrees = c.angle;
        const core::DragPower drag = core::DragWatts(ride, c.bikeKmh, SpeedUnit::Kmh);
        EXPECT_NEAR(drag.apparent.speedMps, c.expectedApparentMps, 1e-9);
        EXPECT_NEAR(drag.apparent.angleDegrees, c.expectedApparentAngle, 1e-6);
        // The power uses the 20 km/h v even for the standstill rows, where the force is zero.
        EXPECT_NEAR(drag.watts, c.expectedForceN * v, 1e-9);
    }
}

// Winds at a and at 360 − a have mirror-image cross parts and the same along-road part, so the
// power matches.
TEST(DragWatts, TreatsAWindFromEitherSideAlike) {
    RideInputs ride = StillAirRide();
    ride.windKmh = 25.0;
    for (double angle : {30.0, 60.0, 120.0, 150.0}) {
        SCOPED_TRACE(angle);
        ride.windAngleDegrees = angle;
        const double right = core::DragWatts(ride, 18.0f, SpeedUnit::Mph).watts;
        ride.windAngleDegrees = 360.0 - angle;
        EXPECT_NEAR(core::DragWatts(ride, 18.0f, SpeedUnit::Mph).watts, right, 1e-9);
    }
}

// Every resistance at work: a 3 % climb, a wind from 40 degrees, the dynamo on.
RideInputs WindyClimbWithDynamo() {
    RideInputs ride = StillAirRide();
    ride.gradientPercent = 3.0;
    ride.windKmh = 15.0;
    ride.windAngleDegrees = 40.0;
    ride.dynamoEngaged = true;
    ride.dynamoWattsPerKmh = 2.0;
    return ride;
}

TEST(PowerModel, GivesTheSameShownPowersForASpeedInMphAndInKmh) {
    const RideInputs ride = WindyClimbWithDynamo();
    const float mph = 20.0f;
    // 32.18688 km/h is 20 × 1.609344, the same speed as 20 mph.
    const float kmh = 32.18688f;
    EXPECT_EQ(Shown(core::RollingResistanceWatts(ride, mph, SpeedUnit::Mph)),
              Shown(core::RollingResistanceWatts(ride, kmh, SpeedUnit::Kmh)));
    EXPECT_EQ(Shown(core::GravityWatts(ride, mph, SpeedUnit::Mph)),
              Shown(core::GravityWatts(ride, kmh, SpeedUnit::Kmh)));
    EXPECT_EQ(Shown(core::DynamoWatts(ride, mph, SpeedUnit::Mph)),
              Shown(core::DynamoWatts(ride, kmh, SpeedUnit::Kmh)));
    EXPECT_EQ(Shown(core::DragWatts(ride, mph, SpeedUnit::Mph).watts),
              Shown(core::DragWatts(ride, kmh, SpeedUnit::Kmh).watts));
    EXPECT_EQ(Shown(core::RearWheelWatts(ride, mph, SpeedUnit::Mph)),
              Shown(core::RearWheelWatts(ride, kmh, SpeedUnit::Kmh)));
}

TEST(DynamoWatts, ChargesPerKmhOnlyWhileEngaged) {
    RideInputs ride = StillAirRide();
    ride.dynamoWattsPerKmh = 2.0;
    EXPECT_EQ(core::DynamoWatts(ride, 20.0f, SpeedUnit::Mph), 0.0);
    ride.dynamoEngaged = true;
    // 20 mph is about 32.187 km/h, so at 2 W per km/h the load is 64.37 W; 20 km/h gives exactly
    // 40 W.
    EXPECT_EQ(core::FormatPattern(core::DynamoWatts(ride, 20.0f, SpeedUnit::Mph), "0.00", '.'),
              "64.37");
    EXPECT_NEAR(core::DynamoWatts(ride, 20.0f, SpeedUnit::Kmh), 40.0, 1e-9);
}

// The sum covers only the four resistances; the transmission loss is worked out separately from
// its result.
TEST(RearWheelWatts, IsTheSumOfTheFourResistances) {
    const RideInputs ride = WindyClimbWithDynamo();
    for (SpeedUnit unit : {SpeedUnit::Mph, SpeedUnit::Kmh}) {
        const float speed = 23.5f;
        EXPECT_NEAR(core::RearWheelWatts(ride, speed, unit),
                    core::RollingResistanceWatts(ride, speed, unit) +
                        core::GravityWatts(ride, speed, unit) +
                        core::DragWatts(ride, speed, unit).watts +
                        core::DynamoWatts(ride, speed, unit),
                    1e-9);
    }
}

}  // namespace
