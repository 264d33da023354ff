#pragma once

// vantrx-calc: runs the main window's logic without a display. The window starts as a
// first start of the program does (the first-start values, then the default ride file of
// the program folder), the options that change it are applied in command-line order, the
// start-up cycle runs, Turbo is pressed when asked, then Calculate is pressed N times;
// what the window then shows is printed as a report, as one JSON object, or as the power
// graph's points in CSV.

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUsage = 1;
// A validation message stopped the calculation, or --strict met a box that did not keep
// its text.
inline constexpr int kExitValidation = 2;
// A ride or calibration file could not be read; the run went on without it.
inline constexpr int kExitFile = 3;

// Runs the command with its arguments (without the program name); programFolder is the
// folder of the program (empty: unknown), where the default ride file lies. Returns the
// exit status.
int RunCalcCommand(const std::vector<std::string>& args, const std::string& programFolder,
                   std::ostream& out, std::ostream& err);

}  // namespace cli
