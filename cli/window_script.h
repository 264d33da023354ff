#pragma once

// The options after --window NAME: what the script does to the companion window it
// opens, one step per option, in the order given.

#include <optional>
#include <string>
#include <vector>

#include "cli/scripted_windows.h"
#include "controls/field_row.h"

namespace cli {

struct WindowStep {
    enum class Kind { Set, Click, Spin, Row, Wait };
    Kind kind = Kind::Click;
    std::string option;  // as given, e.g. "--spin txt_mph=up", for what is said about it
    std::string name;    // Set: the box; Click: the control; Spin: the box or its spin control
    std::string text{};  // Set: the text pasted
    controls::StepDirection direction = controls::StepDirection::Up;  // Spin
    int row = 0;                                                      // Row
    double seconds = 0.0;                                             // Wait
};

struct WindowScript {
    const ScriptedWindowRow* window = nullptr;
    std::vector<WindowStep> steps;
};

// The longest wait a script may ask for, in seconds: a day of the window's clock.
inline constexpr double kLongestWaitSeconds = 86400.0;

// A script read from the arguments that follow --window (its NAME first), or the text of
// the usage error that names what does not fit.
struct ParsedWindowScript {
    std::optional<WindowScript> script;
    std::string error;
};
ParsedWindowScript ParseWindowScript(const std::vector<std::string>& args);

// The options read after --window, for the help.
std::string WindowOptionsHelp();

}  // namespace cli
