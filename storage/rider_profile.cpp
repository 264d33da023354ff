/*
 * Reads and writes the rider's numbers in the shared Rider section. A read turns the stored text
 * into the box's notation and uses the default when the text holds no digit. A write stores the
 * box's text with its separator turned into a full stop.
 */
#include "storage/rider_profile.h"

#include <algorithm>
#include <cctype>

#include "core/number_text.h"
#include "storage/ini_file.h"
#include "storage/stored_values.h"

namespace storage {

namespace {

// A digit anywhere counts, so "x1" passes while "" or "-" does not.
bool HoldsADigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string ReadRiderNumber(const std::filesystem::path& ini, std::string_view key,
                            std::string_view defaultText, char decimalSeparator) {
    std::string stored = ReadIniString(kRiderSection, key, defaultText, ini);
    // An emptied box was stored as an empty text; the window starts from the default then.
    if (!HoldsADigit(stored)) {
        stored = std::string(defaultText);
    }
    // The default goes through the same cleaning and formatting as a stored value.
    return core::NumberToText(core::nfnCleanDecimalString(stored), decimalSeparator);
}

void WriteRiderText(const std::filesystem::path& ini, std::string_view key,
                    std::string_view boxText, char decimalSeparator) {
    WriteIniString(kRiderSection, key, Dotted(boxText, decimalSeparator), ini);
}

}  // namespace storage
