/*
 * Turns the gearing, tyre, crank length, speed and power into the cadence, the pedal speed and the
 * mean force on the pedal, as texts for display. ComputeThrust checks its inputs and each derived
 * number, and falls back to ThrustErrorResult's fixed "ERROR" texts on any failure. SetPedalSpeeds
 * writes the metric and imperial pedal speeds. CadenceTimerIntervalMs turns the cadence that a
 * result carries into a timer period.
 */
#include "core/thrust.h"

#include <cmath>

#include "core/number_text.h"
#include "core/units.h"

namespace core {

namespace {

constexpr const char* kForceTitle = "Mean Force on Pedal @ ";
constexpr const char* kSpeedTitle = "Mean Pedal Speed @ ";

void SetPedalSpeeds(ThrustResult& result, float pedalMps, bool perMinute, char decimalSeparator) {
    // Per-minute speeds are the per-second ones times 60.
    const double factor = perMinute ? 60.0 : 1.0;
    result.pedalSpeedMetric = FormatPattern(factor * pedalMps, "0.00", decimalSeparator) +
                              (perMinute ? " metres/min" : " metres/sec");
    result.pedalSpeedImperial =
        FormatPattern(factor * pedalMps * kFeetPerMetre, "0.00", decimalSeparator) +
        (perMinute ? " feet/min" : " feet/sec");
}

}  // namespace

ThrustResult ThrustErrorResult() {
    ThrustResult result;
    result.outcome = ThrustOutcome::Error;
    result.cadenceRpm = 0.0f;
    result.thrustTitle = "Mean Force on Pedals";
    result.rpm = "";
    result.thrustKg = "ERROR Kg";
    result.thrustLbs = "ERROR lbs";
    result.pedalSpeedTitle = "Mean Pedal Speed";
    result.pedalSpeedMetric = "ERROR";
    result.pedalSpeedImperial = "ERROR";
    return result;
}

ThrustResult ComputeThrust(const ThrustInputs& in, char decimalSeparator) {
    // Written as !(x > 0) so that NaN fails along with zero and negative values.
    if (!(in.chainringTeeth > 0.0) || !(in.freewheelTeeth > 0.0) ||
        !(in.tyreCircumferenceCm > 0.0) || !(in.crankLengthMm > 0.0)) {
        return ThrustErrorResult();
    }
    const double ratio = in.chainringTeeth / in.freewheelTeeth;
    // The road speed in centimetres per minute, divided by the distance one crank turn moves the
    // bike (ratio times tyre circumference): 30 km/h on a 52/13 gear with a 210 cm tyre gives
    // 50000 / 840, about 59.5 rpm.
    const double cadence = in.speedKmh * 1000.0 / (ratio * in.tyreCircumferenceCm * 60.0) * 100.0;
    // A cadence beyond a 32-bit whole number cannot be held: the arithmetic fails.
    if (!std::isfinite(cadence) || std::fabs(cadence) >= 2147483647.0) {
        return ThrustErrorResult();
    }
    // A zero or negative speed in either unit also fails, even after a cadence has been worked
    // out.
    if (!(in.speedKmh > 0.0) || !(in.speedMph > 0.0)) {
        return ThrustErrorResult();
    }

    ThrustResult result;
    // Pedal speed and force use the cadence rounded to whole rpm by RoundToWhole, not the exact
    // one.
    result.cadenceRpm = static_cast<float>(RoundToWhole(cadence));
    result.thrustTitle = kForceTitle;
    result.pedalSpeedTitle = kSpeedTitle;
    const float pedalMps =
        static_cast<float>(in.crankLengthMm * 0.001 * 2.0 * kPi * result.cadenceRpm / 60.0);
    if (!std::isfinite(pedalMps)) {
        return ThrustErrorResult();
    }

    if (in.powerWatts > 0.0) {
        // Power over twice the pedal speed: 200 W at 1.07 m/s gives about 93.5 N. A cadence
        // rounded to 0 gives a pedal speed of 0 and an infinite force, which fails here.
        const float force = static_cast<float>(in.powerWatts / (pedalMps * 2.0));
        if (!std::isfinite(force)) {
            return ThrustErrorResult();
        }
        result.outcome = ThrustOutcome::Pedalling;
        SetPedalSpeeds(result, pedalMps, in.pedalSpeedPerMinute, decimalSeparator);
        // The pattern "0 " puts a space after the whole number, as in "60 rpm".
        result.rpm = FormatPattern(result.cadenceRpm, "0 ", decimalSeparator) + "rpm";
        // Newtons go to kilograms by kNewtonsPerKg, and then to pounds by kPoundsPerKg.
        result.thrustKg = FormatPattern(force / kNewtonsPerKg, "0.00", decimalSeparator) + " Kg";
        result.thrustLbs =
            FormatPattern(force / kNewtonsPerKg * kPoundsPerKg, "0.00", decimalSeparator) + " lbs";
    } else {
        // A power of 0 or less means no pedalling.
        result.outcome = ThrustOutcome::Coasting;
        // The cranks stand still, so the animation stops too.
        result.cadenceRpm = 0.0f;
        SetPedalSpeeds(result, 0.0f, in.pedalSpeedPerMinute, decimalSeparator);
        result.rpm = "0 rpm";
        result.thrustKg = "0 Kg";
        result.thrustLbs = "0 lbs";
    }
    return result;
}

int CadenceTimerIntervalMs(float cadenceRpm) {
    // A zero, negative or NaN cadence gives 0.
    if (!(cadenceRpm > 0.0f)) {
        return 0;
    }
    // 20000 ms is a third of the 60000 ms in a minute, so one tick is a third of a crank turn: 60
    // rpm gives 333. A longer interval is capped at 65500 ms.
    const double interval = RoundHalfEven(20000.0 / cadenceRpm);
    return interval > 65500.0 ? 65500 : static_cast<int>(interval);
}

}  // namespace core
