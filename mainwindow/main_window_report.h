#pragma once

// The main window's figures as plain text, panel by panel: what vantrx-calc prints and
// what a printout of the window holds.

#include <string>
#include <vector>

#include "mainwindow/main_window_model.h"

namespace mainwindow {

// Every panel's inputs and results as the window shows them, then each message shown.
std::string ReportText(const MainWindowModel& model, const std::vector<std::string>& messages);

}  // namespace mainwindow
