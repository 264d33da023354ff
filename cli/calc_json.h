#pragma once

// What vantrx-calc prints with --json: one object of every box and label text of the main
// window, the program-wide values its cycle leaves, the validation error, and the messages
// and beeps the window would have shown.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/power_report.h"
#include "controls/scripted_window.h"
#include "mainwindow/main_window_model.h"

namespace cli {

void WriteJson(const mainwindow::MainWindowModel& model, const std::vector<std::string>& messages,
               int beeps, std::ostream& out);

// With --window: one object of every box and label text of the window, what else it shows,
// the sound files it played ("sounds", in order), then "main" (the main window's object, after the
// window closed), the messages and beeps.
void WriteWindowJson(controls::ScriptedWindow& window, const mainwindow::MainWindowModel& main,
                     const std::vector<std::string>& messages, int beeps, std::ostream& out);

// With --power: power_watts, reachable, coasting, speed_kmh, speed_mph, watts_per_kg,
// time_seconds and the speed for power window's boxes and labels, then "main" (the main
// window's object), the messages and beeps.
void WritePowerJson(const SpeedForPowerModel& power, const mainwindow::MainWindowModel& main,
                    const std::vector<std::string>& messages, int beeps, std::ostream& out);

// With --compare: the ride file, "current" and "compared" (each the main window's object,
// with "speed_for_power" when --power was given), "difference" (every figure that is a
// number in both, the second less the first), the messages and beeps.
struct ComparedSetUp {
    const mainwindow::MainWindowModel& main;
    const SpeedForPowerModel* power = nullptr;
};
void WriteCompareJson(const ComparedSetUp& current, const ComparedSetUp& compared,
                      const std::string& file, const std::vector<std::string>& messages, int beeps,
                      std::ostream& out);

// A text in double quotes as JSON writes it, so that every character of it can be seen.
std::string QuotedText(std::string_view text);

}  // namespace cli
