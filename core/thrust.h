#pragma once

// Cadence, pedal speed and the mean force on each pedal for a gear at a road speed.

#include <string>

namespace core {

struct ThrustInputs {
    double chainringTeeth = 0.0;
    double freewheelTeeth = 0.0;
    double tyreCircumferenceCm = 0.0;
    double crankLengthMm = 0.0;
    double speedKmh = 0.0;
    double speedMph = 0.0;
    double powerWatts = 0.0;  // the power of the ride; 0 when the label shows no number
    bool pedalSpeedPerMinute = false;
};

enum class ThrustOutcome {
    Pedalling,  // force and speeds shown
    Coasting,   // no power needed: zeros and the coasting indicator
    Error,      // a gear, tyre or crank not above 0, a zero speed or failed arithmetic
};

struct ThrustResult {
    ThrustOutcome outcome = ThrustOutcome::Error;
    float cadenceRpm = 0.0f;  // whole rpm; 0 on error and when coasting
    std::string thrustTitle;  // lbl_thrust_title
    std::string rpm;          // lbl_rpm
    std::string thrustKg;
    std::string thrustLbs;
    std::string pedalSpeedTitle;
    std::string pedalSpeedMetric;
    std::string pedalSpeedImperial;
};

ThrustResult ComputeThrust(const ThrustInputs& inputs, char decimalSeparator);

// The error contents shown when no force can be worked out.
ThrustResult ThrustErrorResult();

// The pedalling animation's timer interval: three frames per crank revolution, 0 when
// the cranks stand still.
int CadenceTimerIntervalMs(float cadenceRpm);

}  // namespace core
