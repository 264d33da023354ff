#pragma once

// The main window's remembered state in vantrx.ini: the "Main" section (position, weather,
// speed, time, gearing, methods) and the "Graph" section (the power graph's settings),
// read at load and written at unload.

#include <filesystem>

#include "core/app_state.h"
#include "mainwindow/main_window_model.h"
#include "storage/form_placement.h"

namespace mainwindow {

// The "Main" values as stored; keys that are absent give a first start's values.
StartValues ReadMainSettings(const std::filesystem::path& ini);
storage::FormPlacement ReadMainPlacement(const std::filesystem::path& ini);
// The "Graph" values; an absent title keeps the given one.
core::GraphSettings ReadGraphSettings(const std::filesystem::path& ini,
                                      const std::string& currentTitle);

// Every "Main" key, in the order the window has always written them.
void WriteMainSettings(const std::filesystem::path& ini, const MainWindowModel& model,
                       const storage::FormPlacement& placement);
void WriteGraphSettings(const std::filesystem::path& ini, const core::GraphSettings& graph);

// "True" (any letter case) or a nonzero number read as true; "False" or 0 as false;
// anything else gives the fallback.
bool ReadsAsTrue(std::string_view stored, bool fallback);

}  // namespace mainwindow
