/*
 * Works out the power needed to hold a road speed from the ride's inputs. Each resistance is its
 * own function of the ride and the speed, converted to metres per second, or to km/h for the
 * dynamo. The drag first builds the apparent wind from the bike's speed and the true wind.
 * ComputePowerBreakdown calls each function once, sums the results into the rear-wheel power, adds
 * the drivetrain's loss and gives the power at the pedals; RearWheelWatts sums the same four terms
 * on its own.
 */
#include "core/power_model.h"

#include <cmath>

#include "core/units.h"

namespace core {

double SpeedInMetresPerSecond(float speed, SpeedUnit unit) {
    return unit == SpeedUnit::Mph ? MphToMetresPerSecond(speed) : KmhToMetresPerSecond(speed);
}

double SpeedInKmh(float speed, SpeedUnit unit) {
    // Used by the dynamo term, whose coefficient is per km/h.
    return unit == SpeedUnit::Mph ? speed * kKmPerMile : static_cast<double>(speed);
}

ApparentWind ComputeApparentWind(double bikeMps, double windKmh, double windAngleDegrees) {
    ApparentWind wind;
    wind.bikeMps = bikeMps;
    wind.windMps = KmhToMetresPerSecond(windKmh);
    wind.windAngleDegrees = windAngleDegrees;
    const double theta = DegToRad(windAngleDegrees);
    // At angle 0 the wind adds to the bike's air stream. A bike at 5 m/s with a 10 km/h (2.78 m/s)
    // wind at 90 degrees gives along 5, across 2.78 and speed 5.72 m/s.
    wind.alongMps = bikeMps + wind.windMps * std::cos(theta);
    wind.acrossMps = wind.windMps * std::sin(theta);
    wind.speedMps = std::sqrt(wind.alongMps * wind.alongMps + wind.acrossMps * wind.acrossMps);
    // Below 0.005 m/s the speed shows as 0.00 and the angle has no meaning.
    if (wind.speedMps < 0.005) {
        wind.angleDegrees = 0.0;
    } else {
        wind.angleDegrees = RadToDeg(ArcCos(wind.alongMps / wind.speedMps));
    }
    return wind;
}

double RollingResistanceWatts(const RideInputs& ride, float speed, SpeedUnit unit) {
    return ride.rollingCoefficient * KgToNewtons(ride.massKg) * SpeedInMetresPerSecond(speed, unit);
}

double GravityWatts(const RideInputs& ride, float speed, SpeedUnit unit) {
    // The gradient is rise per 100 of run: 10 % gives atan(0.1), about 5.71 degrees, with a sine
    // of about 0.0995; a negative gradient gives negative power.
    const double slope = std::atan(ride.gradientPercent / 100.0);
    return KgToNewtons(ride.massKg) * SpeedInMetresPerSecond(speed, unit) * std::sin(slope);
}

double DynamoWatts(const RideInputs& ride, float speed, SpeedUnit unit) {
    if (!ride.dynamoEngaged) {
        return 0.0;
    }
    return ride.dynamoWattsPerKmh * SpeedInKmh(speed, unit);
}

DragPower DragWatts(const RideInputs& ride, float speed, SpeedUnit unit) {
    DragPower drag;
    const double v = SpeedInMetresPerSecond(speed, unit);
    drag.apparent = ComputeApparentWind(v, ride.windKmh, ride.windAngleDegrees);
    const double va = drag.apparent.speedMps;
    double force = 0.5 * ride.dragCoefficient * ride.airDensity * va * va * ride.frontalAreaM2;
    // With no apparent wind the force is already 0, and the division is skipped.
    if (va > 0.0) {
        // Only the along-road part acts; a tail wind faster than the bike pushes.
        force *= drag.apparent.alongMps / va;
    }
    // The power is the force times the bike's speed over the road, not the apparent wind speed.
    drag.watts = force * v;
    return drag;
}

double RearWheelWatts(const RideInputs& ride, float speed, SpeedUnit unit) {
    return RollingResistanceWatts(ride, speed, unit) + GravityWatts(ride, speed, unit) +
           DragWatts(ride, speed, unit).watts + DynamoWatts(ride, speed, unit);
}

double TransmissionLossWatts(double rearWheelWatts, double efficiencyPercent) {
    // 200 W at 95 % gives a 10 W loss. A negative rear-wheel power or an efficiency above 100
    // makes the raw loss negative, and it is then held at 0.
    const double loss = (100.0 - efficiencyPercent) / 100.0 * rearWheelWatts;
    return loss < 0.0 ? 0.0 : loss;
}

PowerBreakdown ComputePowerBreakdown(const RideInputs& ride, float speed, SpeedUnit unit) {
    PowerBreakdown power;
    power.rollingWatts = RollingResistanceWatts(ride, speed, unit);
    power.gravityWatts = GravityWatts(ride, speed, unit);
    power.dynamoWatts = DynamoWatts(ride, speed, unit);
    power.drag = DragWatts(ride, speed, unit);
    power.rearWheelWatts =
        power.gravityWatts + power.rollingWatts + power.drag.watts + power.dynamoWatts;
    power.transmissionLossWatts =
        TransmissionLossWatts(power.rearWheelWatts, ride.transmissionEfficiencyPercent);
    // The loss is a share of the rear-wheel power, added on top of it.
    power.pedalWatts = power.transmissionLossWatts + power.rearWheelWatts;
    return power;
}

}  // namespace core
