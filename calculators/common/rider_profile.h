#pragma once

// The rider's profile that the body calculators share: one section of the main settings
// file, so that a value one window writes is where the next one starts. Numbers are kept
// with a full stop; a window shows them in the user's notation.

#include <string>
#include <string_view>
#include <utility>

#include "storage/form_placement.h"

namespace calculators::common {

struct RiderSetting {
    std::string_view key;
    std::string_view defaultText;
};

inline constexpr std::string_view kRiderSection = "Rider";
inline constexpr RiderSetting kRiderWeightKg{"kg", "65"};
inline constexpr RiderSetting kRiderHeightMetres{"Height", "1.87"};
inline constexpr RiderSetting kRiderAgeYears{"Age", "35"};
inline constexpr RiderSetting kRiderSex{"Sex", "Male"};
inline constexpr RiderSetting kRiderNeckInches{"Neck", "17"};
inline constexpr RiderSetting kRiderWaistInches{"Waist", "32"};
inline constexpr RiderSetting kRiderHipInches{"Hip", "38"};
inline constexpr RiderSetting kRiderCurrentFatPercent{"CurrentFatPercent", "12"};
inline constexpr RiderSetting kRiderTargetFatPercent{"TargetFatPercent", "12"};

class RiderProfile {
public:
    explicit RiderProfile(storage::SettingsFiles mainIni) : mainIni_(std::move(mainIni)) {}

    // The stored text (cut and trimmed as every setting is), or the default.
    std::string Text(RiderSetting setting) const;
    // The stored text's number, read with either decimal separator; the default's number
    // when the stored text holds no digit (a box left empty was stored so).
    double Number(RiderSetting setting) const;
    void Write(RiderSetting setting, std::string_view text) const;
    // A number as the profile keeps it: its general form with a full stop.
    void WriteNumber(RiderSetting setting, double value) const;

private:
    storage::SettingsFiles mainIni_;
};

}  // namespace calculators::common
