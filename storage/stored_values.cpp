/*
 * Converts values between controls and the texts settings files store: flag words, numbers with a
 * full stop, and whole numbers. The reading side interprets stored text with a fallback or by
 * rounding and clamping. The writing side makes the stored texts from a box's text or a flag.
 */
#include "storage/stored_values.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "core/number_text.h"
#include "core/units.h"

namespace storage {

namespace {

// Lengths must match; the letters are then compared after each is lowered.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// The words must match the whole text: " True" is no word match, and since it does not start as a
// number it gives the fallback. "-1" and "1" read as true.
bool ReadsAsTrue(std::string_view stored, bool fallback) {
    if (EqualsIgnoringCase(stored, "True")) {
        return true;
    }
    if (EqualsIgnoringCase(stored, "False")) {
        return false;
    }
    const std::size_t first = stored.find_first_not_of(" \t");
    const bool startsAsNumber =
        first != std::string_view::npos &&
        (std::isdigit(static_cast<unsigned char>(stored[first])) != 0 ||
         std::string_view("+-.").find(stored[first]) != std::string_view::npos);
    if (!startsAsNumber) {
        return fallback;
    }
    return core::LeadingValue(stored) != 0.0;
}

int StoredWholeNumber(std::string_view stored) {
    const double rounded = core::RoundHalfEven(core::LeadingValue(stored));
    // The clamp keeps the conversion within the int range; for example 3e10 becomes INT_MAX.
    return static_cast<int>(
        std::clamp(rounded, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::string Dotted(std::string_view boxText, char decimalSeparator) {
    return core::DecimalToDot(boxText, decimalSeparator);
}

// The leading value is formatted with the box's separator and then turned back to a full stop, so
// the file holds the dotted form whatever the user's notation.
std::string WholePart(std::string_view boxText, char decimalSeparator) {
    return core::DecimalToDot(core::NumberToText(core::LeadingValue(boxText), decimalSeparator),
                              decimalSeparator);
}

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

std::string_view MinusOneOrZero(bool value) {
    return value ? "-1" : "0";
}

}  // namespace storage
