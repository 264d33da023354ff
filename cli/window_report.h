#pragma once

// What vantrx-calc --window prints without --json: the window's boxes, labels and other
// texts, one a line; the main window's boxes that took what the window handed back, as
// they read after it closed; the sound files it played; then the messages shown and the
// count of beeps.

#include <string>
#include <string_view>
#include <vector>

#include "controls/form_elements.h"
#include "controls/scripted_window.h"
#include "mainwindow/main_window_model.h"

namespace cli {

std::string WindowReportText(controls::ScriptedWindow& window, std::string_view windowName,
                             const mainwindow::MainWindowModel& main,
                             const std::vector<controls::FieldResult>& handedBack,
                             const std::vector<std::string>& messages, int beeps);

}  // namespace cli
