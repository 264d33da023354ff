/*
 * Reads and writes the Rider section of the main settings file through the ini helpers. Number
 * falls back to the default's text whenever the stored text has no digit, and WriteNumber always
 * writes with a full stop.
 */
#include "calculators/common/rider_profile.h"

#include <algorithm>
#include <cctype>

#include "core/number_text.h"
#include "storage/ini_file.h"

namespace calculators::common {

std::string RiderProfile::Text(RiderSetting setting) const {
    return storage::ReadIniString(kRiderSection, setting.key, setting.defaultText, mainIni_.toRead);
}

double RiderProfile::Number(RiderSetting setting) const {
    const std::string stored = Text(setting);
    // Stored "" or "abc" has no digit, so kRiderWeightKg gives its default "65", read as 65;
    // "1,87" holds digits and is read with its comma.
    const bool holdsADigit = std::any_of(stored.begin(), stored.end(),
                                         [](unsigned char c) { return std::isdigit(c) != 0; });
    return core::nfnCleanDecimalString(holdsADigit ? std::string_view(stored)
                                                   : setting.defaultText);
}

void RiderProfile::Write(RiderSetting setting, std::string_view text) const {
    storage::WriteIniString(kRiderSection, setting.key, text, mainIni_.toWrite);
}

void RiderProfile::WriteNumber(RiderSetting setting, double value) const {
    // The full stop is fixed, so the file reads the same whatever separator the user shows.
    Write(setting, core::NumberToText(value, '.'));
}

}  // namespace calculators::common
