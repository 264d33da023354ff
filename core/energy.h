#pragma once

// Energy of a ride from its power and the rider's resting energy use, and the time,
// distance and speed rules that go with it.

#include <string>

namespace core {

enum class EnergyMethod {
    CalorificEfficiency,  // metabolic power from the calorific efficiency
    FixedRate,            // a fixed 3.74 kcal per hour per watt
};

struct EnergyInputs {
    double powerWatts = 0.0;               // pedal power, or the trainer power in Turbo mode
    float calorificEfficiencyPercent = 0;  // used by CalorificEfficiency only
    float restingKcalPerMinute = 0.0f;
    double seconds = 0.0;   // whole seconds of the ride
    double speedMps = 0.0;  // road speed for the distance
    EnergyMethod method = EnergyMethod::CalorificEfficiency;
};

struct EnergyTexts {
    std::string kcalPerMinute;  // lbl_kcal_per_min
    std::string kjPerMinute;    // lbl_kj_per_min
    std::string kcal;           // lbl_kcal
    std::string kjoule;         // lbl_kjoule
    std::string kcalPerMile;    // lbl_kcal_per_mile
    std::string kjPerKm;        // lbl_kj_per_km
    double distanceKm = 0.0;
    double distanceMiles = 0.0;
};

EnergyTexts ComputeEnergy(const EnergyInputs& inputs, char decimalSeparator);

inline constexpr const char* kErrorKcalPerMile = "ERROR kcal/mile";
inline constexpr const char* kErrorKjPerKm = "ERROR kJ/km";

// Hours, minutes and seconds of a duration in hours, each part cut, not rounded.
struct TimeParts {
    double hours = 0.0;
    double minutes = 0.0;
    double seconds = 0.0;
};
TimeParts SplitHours(double hours);

}  // namespace core
