#pragma once

// What the power graph plots, remembered between runs.

#include <string>

#include "core/power_model.h"

namespace graph {

enum class PowerUnit { Watts, Hp };

struct GraphSettings {
    int xMinimum = 0;
    int xMaximum = 40;
    int xIncrement = 5;
    core::SpeedUnit xUnit = core::SpeedUnit::Mph;
    PowerUnit yUnit = PowerUnit::Watts;
    bool plotSeparately = false;
    bool plotTurbo = false;
    std::string title;

    bool operator==(const GraphSettings&) const = default;
};

}  // namespace graph
