#pragma once

// What the power graph shows, worked out in one place: for every whole speed of the range,
// the power each resistance takes (in watts or horsepower), with the axis titles, the point
// labels and the legends. The chart only draws it; vantrx-calc --graph only prints it.
//
// The range is the settings' x minimum to x maximum, or the trainer calibration's own
// speeds and unit when its curve is plotted. A range whose first speed lies above its last
// has no points and no series (the graph is empty until the range is valid); a first speed
// equal to the last is one point. Speeds are those of the settings' 16-bit store, so a range
// never holds more than 65536 points.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/power_model.h"
#include "core/turbo_calibration.h"
#include "graph/graph_settings.h"

namespace graph {

enum class PowerCurve {
    Bike,
    WindResistance,
    RollingResistance,
    TransmissionLosses,
    Gravity,
    Dynamo,
    Turbo,
};

struct PowerSeries {
    PowerCurve curve = PowerCurve::Bike;
    std::string legend;
    // One value per point; none where the curve has no value (a trainer speed beyond its
    // calibration table).
    std::vector<std::optional<double>> values;
};

struct PowerGraph {
    int firstSpeed = 0;
    std::string title;
    std::string xTitle;  // "mph" or "kmh"
    std::string yTitle;  // "Watts" or "hp"
    // A label is drawn at the first point and at every labelSpacing-th point after it.
    int labelSpacing = 1;
    // The speed of each point as a whole number, first to last.
    std::vector<std::string> pointLabels;
    std::vector<PowerSeries> series;

    std::size_t PointCount() const { return pointLabels.size(); }
    int SpeedAt(std::size_t point) const { return firstSpeed + static_cast<int>(point); }
    bool isLabelled(std::size_t point) const {
        return point % static_cast<std::size_t>(labelSpacing) == 0;
    }
};

// What the graph is drawn from. The ride holds the boxes' values as read by
// nfnCleanDecimalString, the transmission efficiency, the gradient and the dynamo's tick
// among them; turboLegend is the calibration's name as fra_turbo shows it.
struct PowerGraphInputs {
    core::RideInputs ride;
    core::TurboCalibration calibration;
    std::string turboLegend;
    GraphSettings settings;
};

PowerGraph ComputePowerGraph(const PowerGraphInputs& inputs);

}  // namespace graph
