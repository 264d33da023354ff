#pragma once

// A window that owns companion windows and records the help pages they ask it for, by the
// asking window's object name, instead of showing them.

#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "controls/window_help.h"

namespace testsupport {

class RecordingWindowHelp : public QWidget, public controls::WindowHelp {
public:
    void ShowWindowHelp(std::string_view windowName) override { asked.emplace_back(windowName); }

    std::vector<std::string> asked;
};

}  // namespace testsupport
