#pragma once

// What vantrx-calc prints with --json: one object of every box and label text of the main
// window, the program-wide values its cycle leaves, the validation error, and the messages
// and beeps the window would have shown.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/main_window_model.h"

namespace cli {

void WriteJson(const mainwindow::MainWindowModel& model, const std::vector<std::string>& messages,
               int beeps, std::ostream& out);

// A text in double quotes as JSON writes it, so that every character of it can be seen.
std::string QuotedText(std::string_view text);

}  // namespace cli
