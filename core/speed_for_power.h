#pragma once

// The road speed at which the power at the pedals, worked out as the calculate cycle
// does, equals a target: the question the other way round from the main window's.

#include <string>

#include "core/power_model.h"

namespace core {

// The fastest speed the answer is looked for up to, in km/h.
inline constexpr double kFastestSpeedKmh = 200.0;
// How close to the answer the speed is found, in km/h.
inline constexpr double kSpeedToleranceKmh = 0.001;

enum class SpeedForPowerOutcome {
    Reached,      // the pedal power reaches the target from this speed on
    Coasting,     // no pedalling: the speed at which the pedal power is zero on a descent
    Unreachable,  // no speed up to kFastestSpeedKmh reaches the target
};

struct SpeedForPowerResult {
    SpeedForPowerOutcome outcome = SpeedForPowerOutcome::Unreachable;
    double speed = 0.0;  // in the unit asked for; 0 when unreachable
    bool isCoasting() const { return outcome == SpeedForPowerOutcome::Coasting; }
    bool isReachable() const { return outcome != SpeedForPowerOutcome::Unreachable; }
};

// The lowest speed from which the pedal power reaches targetWatts and stays at or above
// it at every higher speed. A target at or below zero gives the coasting speed, or 0
// where the rider stands still without pedalling (on the flat, or climbing).
SpeedForPowerResult SpeedForPower(const RideInputs& ride, double targetWatts, SpeedUnit unit);

// The power per kg of bike and rider as the windows show it: "3.25 W/kg".
double WattsPerKg(double watts, double massKg);
std::string WattsPerKgText(double watts, double massKg, char decimalSeparator);

}  // namespace core
