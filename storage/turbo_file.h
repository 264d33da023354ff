#pragma once

// Turbo trainer calibration files (".trb") and "turbo.ini", the one-line file naming the
// calibration loaded at every start.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/turbo_calibration.h"

namespace storage {

struct TurboFileRead {
    std::optional<core::TurboCalibration> calibration;  // set only when the whole file read
    std::string error;  // "Problem loading static bike data " + path otherwise
};

TurboFileRead ReadTurboCalibrationFile(const std::filesystem::path& file);

// The first field of turbo.ini; empty when the file is absent or unreadable.
std::string ReadDefaultCalibrationPath(const std::filesystem::path& turboIni);

// Writes the path and CR LF as turbo.ini's only line; false when it could not be saved.
bool SaveDefaultCalibrationPath(const std::filesystem::path& turboIni,
                                std::string_view calibrationPath);

}  // namespace storage
