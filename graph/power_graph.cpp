#include "graph/power_graph.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/units.h"

namespace graph {

namespace {

struct SpeedRange {
    int first = 0;
    int last = -1;
    core::SpeedUnit unit = core::SpeedUnit::Mph;

    std::size_t PointCount() const {
        return last < first ? 0 : static_cast<std::size_t>(last - first) + 1;
    }
};

int SixteenBit(int speed) {
    return std::clamp<int>(speed, std::numeric_limits<std::int16_t>::min(),
                           std::numeric_limits<std::int16_t>::max());
}

// The trainer's curve shares the calibration's speeds, so its range and unit are the
// calibration's whatever the settings say.
SpeedRange RangeOf(const PowerGraphInputs& inputs) {
    const GraphSettings& settings = inputs.settings;
    if (settings.plotTurbo) {
        const core::TurboCalibration& calibration = inputs.calibration;
        return {calibration.minimumSpeed, calibration.maximumSpeed,
                calibration.isKmh() ? core::SpeedUnit::Kmh : core::SpeedUnit::Mph};
    }
    return {SixteenBit(settings.xMinimum), SixteenBit(settings.xMaximum), settings.xUnit};
}

// The curves in the legend's order.
std::vector<PowerCurve> CurvesOf(const PowerGraphInputs& inputs) {
    std::vector<PowerCurve> curves;
    if (inputs.settings.plotSeparately) {
        curves = {PowerCurve::WindResistance, PowerCurve::RollingResistance,
                  PowerCurve::TransmissionLosses};
        if (inputs.ride.gradientPercent != 0.0) {
            curves.push_back(PowerCurve::Gravity);
        }
        if (inputs.ride.dynamoEngaged) {
            curves.push_back(PowerCurve::Dynamo);
        }
    } else {
        curves = {PowerCurve::Bike};
    }
    if (inputs.settings.plotTurbo) {
        curves.push_back(PowerCurve::Turbo);
    }
    return curves;
}

std::string LegendOf(PowerCurve curve, const PowerGraphInputs& inputs) {
    switch (curve) {
        case PowerCurve::Bike:
            return "Bike";
        case PowerCurve::WindResistance:
            return "Wind resistance";
        case PowerCurve::RollingResistance:
            return "Rolling resistance";
        case PowerCurve::TransmissionLosses:
            return "Transmission losses";
        case PowerCurve::Gravity:
            return "Gravity";
        case PowerCurve::Dynamo:
            return "Dynamo";
        case PowerCurve::Turbo:
            return inputs.turboLegend;
    }
    return {};
}

// Every curve's watts at one speed.
struct PointPowers {
    double wind = 0.0;
    double rolling = 0.0;
    double gravity = 0.0;
    double dynamo = 0.0;
    double losses = 0.0;
    double bike = 0.0;
    std::optional<double> turbo;

    std::optional<double> Of(PowerCurve curve) const {
        switch (curve) {
            case PowerCurve::Bike:
                return bike;
            case PowerCurve::WindResistance:
                return wind;
            case PowerCurve::RollingResistance:
                return rolling;
            case PowerCurve::TransmissionLosses:
                return losses;
            case PowerCurve::Gravity:
                return gravity;
            case PowerCurve::Dynamo:
                return dynamo;
            case PowerCurve::Turbo:
                return turbo;
        }
        return std::nullopt;
    }
};

PointPowers PowersAt(const PowerGraphInputs& inputs, float speed, core::SpeedUnit unit) {
    const core::RideInputs& ride = inputs.ride;
    PointPowers powers;
    powers.wind = core::DragWatts(ride, speed, unit).watts;
    powers.rolling = core::RollingResistanceWatts(ride, speed, unit);
    powers.gravity = core::GravityWatts(ride, speed, unit);
    powers.dynamo = core::DynamoWatts(ride, speed, unit);
    const double wheel = core::RearWheelWatts(ride, speed, unit);
    powers.losses = core::TransmissionLossWatts(wheel, ride.transmissionEfficiencyPercent);
    powers.bike = wheel + powers.losses;
    if (inputs.settings.plotTurbo && core::IsSpeedInCalibration(inputs.calibration, speed)) {
        powers.turbo = core::TurboPowerAtSpeed(inputs.calibration, speed);
    }
    return powers;
}

}  // namespace

PowerGraph ComputePowerGraph(const PowerGraphInputs& inputs) {
    const GraphSettings& settings = inputs.settings;
    const SpeedRange range = RangeOf(inputs);
    const bool inHorsepower = settings.yUnit == PowerUnit::Hp;

    PowerGraph graph;
    graph.firstSpeed = range.first;
    graph.title = settings.title;
    graph.xTitle = range.unit == core::SpeedUnit::Kmh ? "kmh" : "mph";
    graph.yTitle = inHorsepower ? "hp" : "Watts";
    // A spacing below one point would label no point at all.
    graph.labelSpacing = std::max(1, settings.xIncrement);

    const std::size_t points = range.PointCount();
    if (points == 0) {
        return graph;
    }
    graph.pointLabels.reserve(points);
    for (std::size_t point = 0; point < points; ++point) {
        graph.pointLabels.push_back(std::to_string(graph.SpeedAt(point)));
    }
    for (PowerCurve curve : CurvesOf(inputs)) {
        PowerSeries series{curve, LegendOf(curve, inputs), {}};
        series.values.reserve(points);
        graph.series.push_back(std::move(series));
    }
    for (std::size_t point = 0; point < points; ++point) {
        const PointPowers powers =
            PowersAt(inputs, static_cast<float>(graph.SpeedAt(point)), range.unit);
        for (PowerSeries& series : graph.series) {
            std::optional<double> value = powers.Of(series.curve);
            if (value && inHorsepower) {
                value = core::WattsToHorsepower(*value);
            }
            series.values.push_back(value);
        }
    }
    return graph;
}

}  // namespace graph
