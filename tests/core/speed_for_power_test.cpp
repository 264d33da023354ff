/*
 * Checks SpeedForPower, which takes a ride and a target pedal power and returns a speed with an
 * outcome of Reached, Coasting or Unreachable. Each check feeds the solved speed back into
 * ComputePowerBreakdown through PedalWatts, so the solver is judged against the same model it has
 * to invert rather than against fixed numbers. Rides() builds variants of one flat ride, so a
 * failure names the condition behind it. The last test ties the breakdown's parts to the
 * standalone per-term functions and shows how drivetrain loss is added.
 */
#include "core/speed_for_power.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/units.h"

namespace {

using core::RideInputs;
using core::SpeedForPower;
using core::SpeedForPowerOutcome;
using core::SpeedUnit;

// The speed is narrowed to float before the call, so the check evaluates the model at the
// precision the model itself receives.
double PedalWatts(const RideInputs& ride, double kmh) {
    return core::ComputePowerBreakdown(ride, static_cast<float>(kmh), SpeedUnit::Kmh).pedalWatts;
}

// 80 kg, Crr 0.004, Cd 0.5, 0.5 m2, 1.226 kg/m3, a perfect drivetrain, no wind.
RideInputs Flat() {
    // Every other ride in this file starts from this one and changes only a few fields, so a
    // failing case points at the fields it changed.
    RideInputs ride;
    ride.massKg = 80.0;
    ride.rollingCoefficient = 0.004;
    ride.dragCoefficient = 0.5;
    ride.frontalAreaM2 = 0.5;
    ride.airDensity = 1.226;
    return ride;
}

// A named ride, so that SCOPED_TRACE can tell which ride failed.
struct Ride {
    std::string name;
    RideInputs inputs;
};

// Covers each force term on its own first: gradient both ways, wind from ahead, from behind and
// from the side, dynamo and drivetrain loss. The last ride combines them all. A wind angle of 100
// degrees lies past 90, so that side wind comes slightly from behind.
std::vector<Ride> Rides() {
    std::vector<Ride> rides;
    rides.push_back({"flat", Flat()});
    RideInputs climb = Flat();
    climb.gradientPercent = 8.0;
    rides.push_back({"8 % climb", climb});
    RideInputs descent = Flat();
    descent.gradientPercent = -6.0;
    rides.push_back({"-6 % descent", descent});
    RideInputs head = Flat();
    head.windKmh = 30.0;
    rides.push_back({"head wind", head});
    RideInputs tail = Flat();
    tail.windKmh = 30.0;
    tail.windAngleDegrees = 180.0;
    rides.push_back({"tail wind", tail});
    RideInputs side = Flat();
    side.windKmh = 40.0;
    side.windAngleDegrees = 100.0;
    rides.push_back({"side wind from slightly behind", side});
    RideInputs dynamo = Flat();
    dynamo.dynamoEngaged = true;
    dynamo.dynamoWattsPerKmh = 0.3;
    rides.push_back({"dynamo on", dynamo});
    RideInputs lossy = Flat();
    lossy.transmissionEfficiencyPercent = 95.0;
    rides.push_back({"efficiency 95 %", lossy});
    RideInputs everything = Flat();
    everything.gradientPercent = -3.0;
    everything.windKmh = 25.0;
    everything.windAngleDegrees = 160.0;
    everything.dynamoEngaged = true;
    everything.dynamoWattsPerKmh = 0.2;
    everything.transmissionEfficiencyPercent = 97.0;
    rides.push_back({"descent, tail wind, dynamo and losses", everything});
    return rides;
}

// For every ride and every target from 1 W to 800 W, the solver must reach the target to within
// 0.05 W. The answer must also be the lowest such speed, because one kSpeedToleranceKmh slower
// must fall short. Together the two checks pin the speed from both sides to within one tolerance
// step.
TEST(SpeedForPower, PowerAtTheSolvedSpeedGivesBackTheTargetOnEveryRide) {
    for (const Ride& ride : Rides()) {
        for (double target : {1.0, 50.0, 150.0, 250.0, 400.0, 800.0}) {
            SCOPED_TRACE(ride.name + " at " + std::to_string(target) + " W");
            const auto result = SpeedForPower(ride.inputs, target, SpeedUnit::Kmh);
            ASSERT_EQ(result.outcome, SpeedForPowerOutcome::Reached);
            EXPECT_NEAR(PedalWatts(ride.inputs, result.speed), target, 0.05);
            // The lowest such speed: a step of the tolerance slower falls short.
            EXPECT_LT(PedalWatts(ride.inputs, result.speed - core::kSpeedToleranceKmh), target);
        }
    }
}

TEST(SpeedForPower, TheSpeedHoldsTheTargetAtEveryHigherSpeedPastADipBelowZero) {
    // A strong tail wind pushes at low speeds: the power is negative there, then rises.
    RideInputs ride = Flat();
    ride.windKmh = 40.0;
    ride.windAngleDegrees = 180.0;
    // Shows that the curve really dips below zero here, so the case cannot pass by starting from a
    // monotonic curve.
    ASSERT_LT(PedalWatts(ride, 20.0), 0.0);
    const auto result = SpeedForPower(ride, 100.0, SpeedUnit::Kmh);
    ASSERT_TRUE(result.isReachable());
    // The answer must lie above the 40 km/h wind speed.
    EXPECT_GT(result.speed, 40.0);
    // Walks every 0.25 km/h from the answer up to the fastest speed the solver considers. A speed
    // taken from the falling side of the dip would fail somewhere on this walk.
    for (double kmh = result.speed; kmh <= core::kFastestSpeedKmh; kmh += 0.25) {
        ASSERT_GE(PedalWatts(ride, kmh), 100.0) << kmh << " km/h";
    }
}

TEST(SpeedForPower, GivesTheSpeedInMilesPerHourWhenAskedFor) {
    const auto kmh = SpeedForPower(Flat(), 200.0, SpeedUnit::Kmh);
    const auto mph = SpeedForPower(Flat(), 200.0, SpeedUnit::Mph);
    // The check is EXPECT_DOUBLE_EQ, so the mph result must be KmToMiles of the km/h result and
    // not some other rounding of the same speed.
    EXPECT_DOUBLE_EQ(mph.speed, core::KmToMiles(kmh.speed));
}

// A target of zero or below splits on whether the ride rolls by itself. On the flat or on a climb
// the result is Reached at exactly 0 km/h. Downhill or with a tail wind it is Coasting, at the
// lowest speed where pedal power falls to zero.
TEST(SpeedForPower, NoTargetGivesTheCoastingSpeedDownhillAndStandstillOtherwise) {
    struct Case {
        const char* name;
        double gradientPercent;
        double tailWindKmh;
        double targetWatts;
        SpeedForPowerOutcome outcome;
    } cases[] = {
        {"flat", 0.0, 0.0, 0.0, SpeedForPowerOutcome::Reached},
        {"climb, negative target", 5.0, 0.0, -100.0, SpeedForPowerOutcome::Reached},
        {"-6 % descent", -6.0, 0.0, 0.0, SpeedForPowerOutcome::Coasting},
        {"-6 % descent, negative target", -6.0, 0.0, -40.0, SpeedForPowerOutcome::Coasting},
        {"flat with a tail wind", 0.0, 30.0, 0.0, SpeedForPowerOutcome::Coasting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RideInputs ride = Flat();
        ride.gradientPercent = c.gradientPercent;
        ride.windKmh = c.tailWindKmh;
        // Every case blows from 180 degrees, so tailWindKmh is always a tail wind, and 0 km/h
        // means no wind at all.
        ride.windAngleDegrees = 180.0;
        const auto result = SpeedForPower(ride, c.targetWatts, SpeedUnit::Kmh);
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome == SpeedForPowerOutcome::Reached) {
            EXPECT_EQ(result.speed, 0.0);
        } else {
            // A coasting speed is checked the same way as a target speed with a target of 0 W:
            // above 1 km/h, near zero power, and falling short one tolerance step slower.
            EXPECT_GT(result.speed, 1.0);
            EXPECT_NEAR(PedalWatts(ride, result.speed), 0.0, 0.05);
            EXPECT_LT(PedalWatts(ride, result.speed - core::kSpeedToleranceKmh), 0.0);
        }
    }
}

// With rolling resistance removed and no gradient, air drag is the only force left, and it
// vanishes when the bike matches the 30 km/h tail wind. The coasting speed must therefore equal
// the wind speed to within one tolerance step.
TEST(SpeedForPower, CoastingOnAFlatRoadWithATailWindRollsAtAboutTheWindSpeed) {
    RideInputs ride = Flat();
    ride.rollingCoefficient = 0.0;
    ride.windKmh = 30.0;
    ride.windAngleDegrees = 180.0;
    const auto result = SpeedForPower(ride, 0.0, SpeedUnit::Kmh);
    ASSERT_TRUE(result.isCoasting());
    EXPECT_NEAR(result.speed, 30.0, core::kSpeedToleranceKmh);
}

// Unreachable always comes with a speed of exactly 0. The cases cover a power no flat speed needs,
// a -100 % slope that already coasts past 200 km/h with a zero or small target, and an 80 kW
// climb.
TEST(SpeedForPower, ReportsATargetNoSpeedUpTo200KmhReachesAsUnreachable) {
    RideInputs steep = Flat();
    steep.gradientPercent = -100.0;  // coasts faster than 200 km/h
    RideInputs climb = Flat();
    climb.gradientPercent = 20.0;
    struct Case {
        const char* name;
        RideInputs ride;
        double targetWatts;
    } cases[] = {
        {"flat, 50 kW", Flat(), 50000.0},
        {"coasting past 200 km/h", steep, 0.0},
        {"pedalling past 200 km/h", steep, 10.0},
        {"20 % climb, 80 kW", climb, 80000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = SpeedForPower(c.ride, c.targetWatts, SpeedUnit::Kmh);
        EXPECT_EQ(result.outcome, SpeedForPowerOutcome::Unreachable);
        EXPECT_FALSE(result.isReachable());
        EXPECT_EQ(result.speed, 0.0);
    }
}

// Compares each part of the breakdown at 20 mph with its standalone function. Loss is taken as a
// share of rear-wheel power and then added on: at 96 %, 100 W at the wheel gives 4 W of loss and
// 104 W at the pedals, not 100 / 0.96 = 104.17 W.
TEST(PowerBreakdown, AddsUpAsTheCalculateCycleDoes) {
    RideInputs ride = Flat();
    ride.gradientPercent = 3.0;
    ride.dynamoEngaged = true;
    ride.dynamoWattsPerKmh = 0.25;
    ride.transmissionEfficiencyPercent = 96.0;
    const auto power = core::ComputePowerBreakdown(ride, 20.0f, SpeedUnit::Mph);
    EXPECT_DOUBLE_EQ(power.rollingWatts, core::RollingResistanceWatts(ride, 20.0f, SpeedUnit::Mph));
    EXPECT_DOUBLE_EQ(power.gravityWatts, core::GravityWatts(ride, 20.0f, SpeedUnit::Mph));
    EXPECT_DOUBLE_EQ(power.dynamoWatts, core::DynamoWatts(ride, 20.0f, SpeedUnit::Mph));
    EXPECT_DOUBLE_EQ(power.drag.watts, core::DragWatts(ride, 20.0f, SpeedUnit::Mph).watts);
    EXPECT_NEAR(power.rearWheelWatts, core::RearWheelWatts(ride, 20.0f, SpeedUnit::Mph), 1e-9);
    EXPECT_NEAR(power.transmissionLossWatts, 0.04 * power.rearWheelWatts, 1e-9);
    EXPECT_DOUBLE_EQ(power.pedalWatts, power.rearWheelWatts + power.transmissionLossWatts);
}

}  // namespace
