#pragma once

// The files the main window reads and writes, formed once at start-up from the program's
// folders.

#include <filesystem>

#include "storage/folders.h"

namespace mainwindow {

struct ProgramPaths {
    storage::ProgramFolders folders;

    std::filesystem::path MainIni() const { return folders.settings / "vantrx.ini"; }
    std::filesystem::path TurboIni() const { return folders.settings / "turbo.ini"; }
    std::filesystem::path DefaultRideFile() const { return folders.program / "default.wnd"; }
    std::filesystem::path KingcycleCalibrationFile() const { return folders.program / "king.trb"; }
};

}  // namespace mainwindow
