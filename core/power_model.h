#pragma once

// The power needed to hold a road speed, split into the resistances that consume it.
// Each function takes the ride as read from the main window's boxes at the moment of
// the call; only the speed varies (the graph evaluates every whole speed of its range).

namespace core {

// The inputs of the power model, in the units of the main window's boxes.
struct RideInputs {
    double massKg = 0.0;
    double rollingCoefficient = 0.0;
    double gradientPercent = 0.0;
    double dragCoefficient = 0.0;
    double frontalAreaM2 = 0.0;
    double airDensity = 0.0;
    double windKmh = 0.0;
    double windAngleDegrees = 0.0;  // 0: head wind, 180: tail wind
    double dynamoWattsPerKmh = 0.0;
    bool dynamoEngaged = false;
    double transmissionEfficiencyPercent = 100.0;
};

enum class SpeedUnit { Mph, Kmh };

// The air stream the rider feels: the bike's own air stream plus the true wind.
struct ApparentWind {
    double bikeMps = 0.0;
    double windMps = 0.0;
    double windAngleDegrees = 0.0;
    double alongMps = 0.0;   // along the road, positive against the rider
    double acrossMps = 0.0;  // across the road
    double speedMps = 0.0;
    double angleDegrees = 0.0;  // 0 when the speed shown with two decimals is zero
};

struct DragPower {
    double watts = 0.0;
    ApparentWind apparent;
};

double SpeedInMetresPerSecond(float speed, SpeedUnit unit);
double SpeedInKmh(float speed, SpeedUnit unit);

ApparentWind ComputeApparentWind(double bikeMps, double windKmh, double windAngleDegrees);

double RollingResistanceWatts(const RideInputs& ride, float speed, SpeedUnit unit);
double GravityWatts(const RideInputs& ride, float speed, SpeedUnit unit);
double DynamoWatts(const RideInputs& ride, float speed, SpeedUnit unit);
DragPower DragWatts(const RideInputs& ride, float speed, SpeedUnit unit);
// Rolling + gravity + drag + dynamo: the power at the rear wheel.
double RearWheelWatts(const RideInputs& ride, float speed, SpeedUnit unit);

// The drivetrain's loss on top of the rear-wheel power, never negative.
double TransmissionLossWatts(double rearWheelWatts, double efficiencyPercent);

// Every power of the calculate cycle at one speed: the resistances, the rear wheel, the
// drivetrain's loss and the power at the pedals.
struct PowerBreakdown {
    double rollingWatts = 0.0;
    double gravityWatts = 0.0;
    double dynamoWatts = 0.0;
    DragPower drag;
    double rearWheelWatts = 0.0;
    double transmissionLossWatts = 0.0;
    double pedalWatts = 0.0;
};
PowerBreakdown ComputePowerBreakdown(const RideInputs& ride, float speed, SpeedUnit unit);

}  // namespace core
