#pragma once

// The program-wide values that windows share, owned by the program and passed by
// reference; tests make their own.

#include <string>

#include "core/turbo_calibration.h"

namespace core {

// What the power graph plots, remembered between runs.
struct GraphSettings {
    int xMinimum = 0;
    int xMaximum = 40;
    int xIncrement = 5;
    int xUnit = 0;  // 0 mph, 1 km/h
    int yUnit = 0;  // 0 Watts, 1 hp
    bool plotSeparately = false;
    bool plotTurbo = false;
    std::string title;
};

struct AppState {
    // The user's decimal separator: text boxes show numbers with it; files store a full stop.
    char DecimalSeparator = '.';
    core::TurboCalibration TurboCalibration = KingcycleCalibration();
    bool TurboMode = false;
    bool GearSetMode = false;
    double PedalWatts = 0.0;
    float CadenceRpm = 0.0f;
    std::string CurrentTyreName = "700 x 25C";
    core::GraphSettings Graph;
};

}  // namespace core
