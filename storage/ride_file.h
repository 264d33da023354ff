#pragma once

// The ride file (".wnd"): one bike and rider set-up, one field a line, CR LF line ends.
// Three versions are read ("Vantrix 1.1", "Vantrix v1.02", and the oldest without a
// mark); only "Vantrix 1.1" is written.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace storage {

// The main-window fields a ride file fills.
enum class RideField {
    DragCoefficient,         // txt_CD
    FrontalArea,             // txt_area
    RollingCoefficient,      // txt_rolling_coefficient
    WeightKg,                // txt_vertical_load_kg
    TransmissionEfficiency,  // txt_t_efficiency
    RestingKcal,             // txt_resting_kcal
    CalorificEfficiency,     // txt_cal_efficiency
    Dynamo,                  // txt_dynamo
    CrankLength,             // txt_crank_length, as stored
    TyreCircumference,       // txt_tyre_circ
    TyreName,                // CurrentTyreName, as stored
};

struct RideFileRead {
    // Each field set, in the order of reading, number fields in the user's decimal form.
    // A file that fails part-way still lists what was set before the failure.
    std::vector<std::pair<RideField, std::string>> assignments;
    // "Error opening " + path when the file could not be read to its end.
    std::optional<std::string> error;
};

RideFileRead ReadRideFile(const std::filesystem::path& file, char decimalSeparator);

// The box texts of a set-up, as the main window shows them.
struct RideTexts {
    std::string dragCoefficient, frontalArea, rollingCoefficient, weightKg;
    std::string transmissionEfficiency, restingKcal, calorificEfficiency;
    std::string dynamo, crankLength, tyreCircumference, tyreName;
};

// The 20 lines of the current version, number fields with the user's separator turned
// into a full stop. A line break inside a text is written as a space, so that every field
// keeps its line. The crank length and the tyre name are written as list items
// (storage::ListItem), so that they read back whole.
std::string FormatRideFile(const RideTexts& texts, char decimalSeparator);

// Saves FormatRideFile whole; on failure "Could not save " + path + the system's reason,
// and the old file is untouched.
std::optional<std::string> WriteRideFile(const std::filesystem::path& file, const RideTexts& texts,
                                         char decimalSeparator);

}  // namespace storage
