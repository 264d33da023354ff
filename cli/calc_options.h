#pragma once

// The options of vantrx-calc as read from its command line. An option that changes the
// window (a box, a choice, a file) is kept in command-line order, since a later one may
// change what an earlier one set; the others hold for the whole run.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/window_script.h"
#include "graph/graph_settings.h"
#include "mainwindow/main_window_model.h"

namespace cli {

struct OrderedOption {
    enum class Kind { Set, Computed, EnergyMethod, AirMethod, Dynamo, Ride, Calibration };
    Kind kind = Kind::Set;
    mainwindow::Field field = mainwindow::Field::txt_CD;  // Set: the box
    std::string text{};  // Set: the box's new text; Ride, Calibration: the file
    mainwindow::ComputedQuantity computed = mainwindow::ComputedQuantity::Distance;
    int method = 1;  // EnergyMethod, AirMethod: Method 1 or 2
};

struct CalcOptions {
    std::vector<OrderedOption> ordered;
    bool turbo = false;
    bool json = false;
    // A box that does not keep a --set text as given ends the run.
    bool strict = false;
    bool readDefaultRide = true;
    char decimal = '.';
    long presses = 1;
    // --graph: the power graph's points as CSV, drawn with these settings, in place of the
    // report.
    bool graph = false;
    graph::GraphSettings graphSettings;
    // --window: the companion window opened once the main window has calculated, and what
    // is done to it.
    std::optional<WindowScript> window;
    // --power: the power at the pedals whose road speed is printed, in the boxes' notation.
    std::optional<std::string> powerWatts;
    // --compare: a ride file whose set-up is printed beside the current one.
    std::optional<std::string> compareFile;
    // --settings: the folder the windows read and write their settings files in, as the
    // program's folder; none: no settings file is read or written.
    std::optional<std::filesystem::path> settingsFolder;
};

// The options, or none when the run ends with the parsing: after the help (printed on
// out) or a usage error (on err); exitStatus then says which.
struct ParsedOptions {
    std::optional<CalcOptions> options;
    int exitStatus = 0;
};

// Reads the arguments (without the program name).
ParsedOptions ParseCalcOptions(const std::vector<std::string>& args, std::ostream& out,
                               std::ostream& err);

}  // namespace cli
