// The main window's load and unload, without a display: what a start restores, in its
// order, and what the end of a run remembers.

#include "core/turbo_calibration.h"
#include "graph/graph_settings_file.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/main_window_settings.h"
#include "storage/turbo_file.h"

namespace mainwindow {

// Restores the window in a fixed order and returns the placement stored in the main settings for
// the view to apply. The paths kept here are what later lets Form_Unload write anything. The slope
// redraw flag stays down until the first calculation is due.
storage::FormPlacement MainWindowModel::Form_Load(const ProgramPaths& paths,
                                                  const core::DecimalSeparatorChoice& separator) {
    SetCalculationGuard(false);
    slopeRedrawFlag = false;
    paths_ = paths;
    lastCalibrationFile_ = paths.KingcycleCalibrationFile().string();
    const std::string defaultCalibration =
        storage::ReadDefaultCalibrationPath(paths.TurboIniToRead());

    // The separator is set before ApplyStartValues, which formats every number it writes with the
    // separator.
    app_.DecimalSeparator = separator.separator;
    if (separator.warning) {
        Message(*separator.warning, MessageIcon::Warning);
    }
    app_.TurboMode = false;
    ShowMode();
    const storage::FormPlacement placement = ReadMainPlacement(paths.MainIniToRead());

    // The built-in calibration comes first, so its name heads the turbo frame before the stored
    // default is loaded, silently, further down.
    app_.TurboCalibration = core::KingcycleCalibration();
    fra_turbo.caption = app_.TurboCalibration.name;

    StartValues start = ReadMainSettings(paths.MainIniToRead());
    start.rideFilePath = paths.DefaultRideFile().string();
    ApplyStartValues(start);
    app_.Graph = graph::ReadGraphSettings(paths.MainIniToRead(), app_.Graph.title);
    webSite_ = ReadWebSite(paths.MainIniToRead());
    app_.GearSetMode = false;

    LoadTurboCalibration(defaultCalibration, Report::Silent);
    ReadRideFile(paths.DefaultRideFile().string());
    // The flag is raised only after the calibration and ride file are in place, so the first
    // calculation draws the slope for the values actually shown.
    slopeRedrawFlag = true;
    cmd_calc_Click();
    LoadExchangeWindow();
    return placement;
}

// Writes nothing when Form_Load never ran, since the paths are only known from there.
void MainWindowModel::Form_Unload(const storage::FormPlacement& placement) {
    if (!paths_) {
        return;
    }
    WriteMainSettings(paths_->MainIni(), BoxTextsOf(*this), {opt_method_0, opt_calorie_0},
                      DecimalSeparator(), placement);
    graph::WriteGraphSettings(paths_->MainIni(), app_.Graph);
    WriteWebSite(paths_->MainIni(), webSite_);
}

}  // namespace mainwindow
