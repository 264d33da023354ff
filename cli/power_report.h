#pragma once

// vantrx-calc --power and --compare: the speed for a power worked out by the speed for
// power window's model on the main window's set-up, and two set-ups side by side with the
// difference of every figure.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/speed_for_power/speed_for_power_model.h"
#include "mainwindow/main_window_model.h"

namespace cli {

using calculators::speed_for_power::SpeedForPowerModel;

// The speed for power window opened on the main window's set-up without a settings file,
// its power box given wattsText (in the boxes' notation).
std::unique_ptr<SpeedForPowerModel> OpenSpeedForPower(mainwindow::MainWindowModel& main,
                                                      const std::string& wattsText);

// The window's figures as a report: the power, the speed, the time and energy over the
// distance, and where the power goes.
std::string SpeedForPowerReportText(const SpeedForPowerModel& power);

// One figure of a set-up: a box's or a label's control name and its text. The speed for
// power window's figures are named "frm_speed_for_power." + the control name.
struct Figure {
    std::string name;
    std::string text;
};
std::vector<Figure> SetUpFigures(const mainwindow::MainWindowModel& main,
                                 const SpeedForPowerModel* power);

// A figure's number, its decimals and the unit after it ("1173.1 watts": 1173.1, 1,
// "watts"); none for a text that does not start with a number.
struct FigureNumber {
    double value = 0.0;
    int decimals = 0;
    std::string unit;
};
std::optional<FigureNumber> ReadFigure(std::string_view text, char decimalSeparator);

// The second figure less the first, with the decimals of the more precise one, a sign and
// the unit ("+26.9 watts"); none unless both are numbers in the same unit.
struct FigureDifference {
    double value = 0.0;
    std::string text;
};
std::optional<FigureDifference> Difference(const std::string& first, const std::string& second,
                                           char decimalSeparator);

// Both set-ups' figures side by side, a row per figure that either shows, with the
// difference where both are numbers, then each message shown.
std::string CompareReportText(const std::vector<Figure>& current,
                              const std::vector<Figure>& compared, std::string_view file,
                              char decimalSeparator, const std::vector<std::string>& messages);

}  // namespace cli
