#include "core/speed_for_power.h"

#include "core/number_text.h"
#include "core/units.h"

namespace core {

namespace {

double PedalWattsAt(const RideInputs& ride, double kmh) {
    return ComputePowerBreakdown(ride, static_cast<float>(kmh), SpeedUnit::Kmh).pedalWatts;
}

SpeedForPowerResult InUnit(SpeedForPowerOutcome outcome, double kmh, SpeedUnit unit) {
    return {outcome, unit == SpeedUnit::Mph ? KmToMiles(kmh) : kmh};
}

// Narrows [belowKmh, atOrAboveKmh], whose ends lie below and at or above the target, to
// the tolerance; the upper end is the answer, since it is known to reach the target.
double Bisect(const RideInputs& ride, double targetWatts, double belowKmh, double atOrAboveKmh) {
    while (atOrAboveKmh - belowKmh > kSpeedToleranceKmh / 2.0) {
        const double middle = 0.5 * (belowKmh + atOrAboveKmh);
        if (PedalWattsAt(ride, middle) >= targetWatts) {
            atOrAboveKmh = middle;
        } else {
            belowKmh = middle;
        }
    }
    return atOrAboveKmh;
}

}  // namespace

// Every resistance's force is constant or grows with the speed (the drag's along-road
// force grows even while a tail wind still pushes), so the pedal power divided by the
// speed only grows: below the first crossing of a positive target the power is short of
// it, above it the power stays at or above it. A tail wind or a descent only makes the
// power dip below zero at low speeds, where the bracket's lower end starts; one bisection
// then finds the single crossing.
SpeedForPowerResult SpeedForPower(const RideInputs& ride, double targetWatts, SpeedUnit unit) {
    if (PedalWattsAt(ride, kFastestSpeedKmh) < (targetWatts > 0.0 ? targetWatts : 0.0)) {
        return {SpeedForPowerOutcome::Unreachable, 0.0};
    }
    if (targetWatts > 0.0) {
        return InUnit(SpeedForPowerOutcome::Reached,
                      Bisect(ride, targetWatts, 0.0, kFastestSpeedKmh), unit);
    }
    // The sign of the power just above standstill is that of the power per unit of speed
    // there: at or above zero, the rider does not roll away without pedalling.
    const double creepKmh = kSpeedToleranceKmh / 2.0;
    if (PedalWattsAt(ride, creepKmh) >= 0.0) {
        return InUnit(SpeedForPowerOutcome::Reached, 0.0, unit);
    }
    return InUnit(SpeedForPowerOutcome::Coasting, Bisect(ride, 0.0, creepKmh, kFastestSpeedKmh),
                  unit);
}

double WattsPerKg(double watts, double massKg) {
    return massKg > 0.0 ? watts / massKg : 0.0;
}

std::string WattsPerKgText(double watts, double massKg, char decimalSeparator) {
    return FormatPattern(WattsPerKg(watts, massKg), "0.00", decimalSeparator) + " W/kg";
}

}  // namespace core
