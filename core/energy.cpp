/*
 * Builds a ride's energy labels from its power, resting rate and time by one of two methods. When
 * there is no power, the resting figures alone replace them. The totals are also divided by the
 * distance ridden, with fixed error texts when there is no distance. SplitHours cuts a duration
 * into whole hours, minutes and seconds.
 */
#include "core/energy.h"

#include <cmath>

#include "core/number_text.h"
#include "core/units.h"

namespace core {

EnergyTexts ComputeEnergy(const EnergyInputs& in, char decimalSeparator) {
    EnergyTexts out;
    const double g = in.powerWatts;
    const double d = in.restingKcalPerMinute;
    // Passed through float, so it carries float rounding; it adds kKjPerKcal times r kJ each
    // second.
    const double r = static_cast<float>(d / 60.0);  // resting kcal per second
    const double t = in.seconds;

    double totalKj = 0.0;
    double totalKcal = 0.0;
    if (in.method == EnergyMethod::CalorificEfficiency) {
        const double c = in.calorificEfficiencyPercent;
        // The work over the efficiency: g + g(100 - c)/c equals 100g/c, so 200 W at 25 per cent
        // gives 800 W.
        const double metabolic = g + g * (100.0 - c) / c;
        totalKj = metabolic * t / 1000.0 + kKjPerKcal * r * t;
        totalKcal = totalKj / kKjPerKcal;
        const double kjRate = metabolic * 60.0 / 1000.0 + kKjPerKcal * r * 60.0;
        out.kjPerMinute = FormatPattern(kjRate, "0.0 ", decimalSeparator) + "kJ/min";
        out.kcalPerMinute =
            FormatPattern(kjRate / kKjPerKcal, "0.0 ", decimalSeparator) + "kcal/min";
    } else {
        // 3.74 kcal per hour per watt plus the resting rate per hour, over 60. For example, 200 W
        // and 1.2 kcal/min give (748 + 72)/60, about 13.67 kcal/min; times t/60 minutes gives the
        // total.
        const double kcalRate = (3.74 * g + 60.0 * d) / 60.0;
        totalKcal = kcalRate * t / 60.0;
        totalKj = kKjPerKcal * totalKcal;
        out.kcalPerMinute = FormatPattern(kcalRate, "0.0 ", decimalSeparator) + "kcal/min";
        out.kjPerMinute = FormatPattern(kcalRate * kKjPerKcal, "0.0 ", decimalSeparator) + "kJ/min";
    }

    if (g <= 0.0) {
        // The rider does no work: the resting rate as typed, and the resting energy alone.
        out.kcalPerMinute =
            FormatPattern(d, "0.0 ", decimalSeparator, Precision::Single) + "kcal/min";
        out.kjPerMinute = FormatPattern(d * kKjPerKcal, "0.0 ", decimalSeparator) + "kJ/min";
        totalKcal = r * t;
        totalKj = kKjPerKcal * totalKcal;
    }
    out.kjoule = FormatPattern(totalKj, "0.0", decimalSeparator) + " kJ";
    // This pattern carries its unit inside it, while the other labels append theirs.
    out.kcal = FormatPattern(totalKcal, "#0.0 Kcal", decimalSeparator);

    out.distanceKm = in.speedMps * t / 1000.0;
    out.distanceMiles = out.distanceKm / kKmPerMile;
    // No distance (a speed or time of zero or less) gives the fixed error texts instead of a
    // division.
    if (in.speedMps * t <= 0.0) {
        out.kcalPerMile = kErrorKcalPerMile;
        out.kjPerKm = kErrorKjPerKm;
    } else {
        out.kjPerKm = FormatPattern(totalKj / out.distanceKm, "0.00 ", decimalSeparator) + "kJ/km";
        out.kcalPerMile =
            FormatPattern(totalKcal / out.distanceMiles, "0.00 ", decimalSeparator) + "kcal/mile";
    }
    return out;
}

TimeParts SplitHours(double hours) {
    TimeParts parts;
    // Each part is cut toward zero, so 1.75 hours gives 1 h, 45 min and 0 s.
    parts.hours = std::trunc(hours);
    const double minutes = (hours - parts.hours) * 60.0;
    parts.minutes = std::trunc(minutes);
    parts.seconds = std::trunc((minutes - parts.minutes) * 60.0);
    return parts;
}

}  // namespace core
