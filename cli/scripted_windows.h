#pragma once

// The companion windows vantrx-calc --window opens, one row each: the window's control
// name, how it is opened from the main window as its opener there opens it, and how the
// main window applies what the window handed back. A window registers itself by adding
// its row to the table in scripted_windows.cpp.

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "controls/form_elements.h"
#include "controls/scripted_window.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/program_paths.h"

namespace cli {

// Opens the window from the main window's state. paths locate the settings files; none:
// the window reads and writes no settings file and starts from its defaults.
using OpenScriptedWindow = std::unique_ptr<controls::ScriptedWindow> (*)(
    mainwindow::MainWindowModel& main, const std::optional<mainwindow::ProgramPaths>& paths);
// Applies, as the opener does, what the window handed back as it closed by Use (its
// HandedBack(), and whatever else its opener takes from it).
using ApplyHandedBack = void (*)(mainwindow::MainWindowModel& main,
                                 const controls::ScriptedWindow& window);

struct ScriptedWindowRow {
    std::string_view name;
    OpenScriptedWindow open;
    ApplyHandedBack applyHandedBack = nullptr;  // none: the window hands nothing back
};

std::span<const ScriptedWindowRow> ScriptedWindows();
const ScriptedWindowRow* FindScriptedWindow(std::string_view name);

}  // namespace cli
