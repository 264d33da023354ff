/*
 * Works out a power graph's data from the ride, the trainer calibration and the graph settings.
 * RangeOf picks an inclusive range of whole speeds and its unit, CurvesOf picks the curves in
 * legend order, LegendOf names each curve, and WattsOf gives a curve's power at one speed.
 * ComputePowerGraph sets the titles and label spacing, builds one label per speed and then one
 * series per curve, with one value per speed. Values are in watts, or converted to horsepower when
 * the y unit is Hp. A range with no points gives titles but no labels and no series.
 */
#include "graph/power_graph.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/units.h"

namespace graph {

namespace {

// An inclusive range of whole speeds in one unit; the defaults (first 0, last -1) hold no points.
struct SpeedRange {
    int first = 0;
    int last = -1;
    core::SpeedUnit unit = core::SpeedUnit::Mph;

    std::size_t PointCount() const {
        // Counts both ends: first 5 and last 8 give 4 points, first 8 and last 8 give 1, and any
        // last below first gives 0.
        return last < first ? 0 : static_cast<std::size_t>(last - first) + 1;
    }
};

// Pins a settings speed into the signed 16-bit range, so 40000 becomes 32767 and -40000 becomes
// -32768.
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
    // Only the settings' limits are clamped; the calibration's speeds above are used as they are.
    return {SixteenBit(settings.xMinimum), SixteenBit(settings.xMaximum), settings.xUnit};
}

// The curves in the legend's order.
std::vector<PowerCurve> CurvesOf(const PowerGraphInputs& inputs) {
    std::vector<PowerCurve> curves;
    if (inputs.settings.plotSeparately) {
        curves = {PowerCurve::WindResistance, PowerCurve::RollingResistance,
                  PowerCurve::TransmissionLosses};
        // Gravity is listed only on a slope and Dynamo only when it is engaged, so a flat ride
        // without the dynamo plots three separate curves (four with the trainer).
        if (inputs.ride.gradientPercent != 0.0) {
            curves.push_back(PowerCurve::Gravity);
        }
        if (inputs.ride.dynamoEngaged) {
            curves.push_back(PowerCurve::Dynamo);
        }
    } else {
        curves = {PowerCurve::Bike};
    }
    // The trainer's curve comes last in either mode, after the combined Bike curve or after the
    // separate ones.
    if (inputs.settings.plotTurbo) {
        curves.push_back(PowerCurve::Turbo);
    }
    return curves;
}

std::string LegendOf(PowerCurve curve, const PowerGraphInputs& inputs) {
    // Turbo has no row, so the search falls through and the trainer curve takes the calibration's
    // legend from the inputs.
    static constexpr std::pair<PowerCurve, const char*> kLegends[] = {
        {PowerCurve::Bike, "Bike"},
        {PowerCurve::WindResistance, "Wind resistance"},
        {PowerCurve::RollingResistance, "Rolling resistance"},
        {PowerCurve::TransmissionLosses, "Transmission losses"},
        {PowerCurve::Gravity, "Gravity"},
        {PowerCurve::Dynamo, "Dynamo"},
    };
    for (const auto& [named, legend] : kLegends) {
        if (named == curve) {
            return legend;
        }
    }
    return inputs.turboLegend;
}

// A curve's watts at one speed; the trainer has none beyond its table.
std::optional<double> WattsOf(PowerCurve curve, const PowerGraphInputs& inputs, float speed,
                              core::SpeedUnit unit) {
    const core::RideInputs& ride = inputs.ride;
    switch (curve) {
        case PowerCurve::WindResistance:
            return core::DragWatts(ride, speed, unit).watts;
        case PowerCurve::RollingResistance:
            return core::RollingResistanceWatts(ride, speed, unit);
        case PowerCurve::Gravity:
            return core::GravityWatts(ride, speed, unit);
        case PowerCurve::Dynamo:
            return core::DynamoWatts(ride, speed, unit);
        case PowerCurve::TransmissionLosses:
        // Both share one rear-wheel figure: Bike is that figure plus the transmission losses,
        // while TransmissionLosses is the losses alone.
        case PowerCurve::Bike: {
            const double wheel = core::RearWheelWatts(ride, speed, unit);
            const double losses =
                core::TransmissionLossWatts(wheel, ride.transmissionEfficiencyPercent);
            return curve == PowerCurve::Bike ? wheel + losses : losses;
        }
        case PowerCurve::Turbo:
            // A speed outside the calibration gives no value, which leaves a gap in the trainer's
            // series rather than a zero.
            if (!core::IsSpeedInCalibration(inputs.calibration, speed)) {
                return std::nullopt;
            }
            return core::TurboPowerAtSpeed(inputs.calibration, speed);
    }
    // Reached only for a value that is none of the enumerators.
    return std::nullopt;
}

}  // namespace

PowerGraph ComputePowerGraph(const PowerGraphInputs& inputs) {
    const GraphSettings& settings = inputs.settings;
    const SpeedRange range = RangeOf(inputs);
    const bool inHorsepower = settings.yUnit == PowerUnit::Hp;

    PowerGraph graph;
    // SpeedAt adds the point index to this, so it must be set before any label or value is made.
    graph.firstSpeed = range.first;
    graph.title = settings.title;
    // The unit follows the range, so a plotted trainer curve makes this the calibration's unit
    // whatever the settings say.
    graph.xTitle = range.unit == core::SpeedUnit::Kmh ? "kmh" : "mph";
    graph.yTitle = inHorsepower ? "hp" : "Watts";
    // A spacing below one point would label no point at all.
    graph.labelSpacing = std::max(1, settings.xIncrement);

    const std::size_t points = range.PointCount();
    // The titles and spacing are still filled in, so an empty graph can be drawn with its axes.
    if (points == 0) {
        return graph;
    }
    graph.pointLabels.reserve(points);
    // With a first speed of 10 and 3 points, the labels are "10", "11" and "12".
    for (std::size_t point = 0; point < points; ++point) {
        graph.pointLabels.push_back(std::to_string(graph.SpeedAt(point)));
    }
    // Every series is created first, in CurvesOf's order, which is also the legend's order; the
    // values are filled in below.
    for (PowerCurve curve : CurvesOf(inputs)) {
        PowerSeries series{curve, LegendOf(curve, inputs), {}};
        series.values.reserve(points);
        graph.series.push_back(std::move(series));
    }
    for (PowerSeries& series : graph.series) {
        for (std::size_t point = 0; point < points; ++point) {
            // Each curve is evaluated at the same whole speeds as the labels, given as floats.
            const float speed = static_cast<float>(graph.SpeedAt(point));
            std::optional<double> value = WattsOf(series.curve, inputs, speed, range.unit);
            // Only present values are converted; a missing trainer value stays missing.
            if (value && inHorsepower) {
                value = core::WattsToHorsepower(*value);
            }
            // Exactly one entry is pushed per point, so every series has as many values as there
            // are point labels.
            series.values.push_back(value);
        }
    }
    return graph;
}

}  // namespace graph
