#pragma once

// The program-wide values that windows share, owned by the program and passed by
// reference; tests make their own.

#include <string>

#include "core/turbo_calibration.h"
#include "gearlink/gear_set.h"
#include "graph/graph_settings.h"

namespace core {

struct AppState {
    // The user's decimal separator: text boxes show numbers with it; files store a full stop.
    char DecimalSeparator = '.';
    core::TurboCalibration TurboCalibration = KingcycleCalibration();
    bool TurboMode = false;
    // The gear calculator's gear set, kept until the next pull; the spin controls of the
    // chainring and the freewheel step through it while GearSetMode is on.
    gearlink::GearSet GearSet;
    bool GearSetMode = false;
    double PedalWatts = 0.0;
    float CadenceRpm = 0.0f;
    std::string CurrentTyreName = "700 x 25C";
    graph::GraphSettings Graph;
};

}  // namespace core
