/*
 * Reads and writes a window's top and left edges as ini values in twips. Reading takes one
 * snapshot of the file so both keys come from the same contents, and each edge falls back to its
 * default text, then to 0. Writing hands both edges to WriteIniStrings in one call, so they land
 * in a single save.
 */
#include "storage/form_placement.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "storage/ini_file.h"

namespace storage {

namespace {

// A stored edge: decimal text with a full stop, rounded to whole twips; nothing when the
// text is not such a number or lies beyond what a window edge can be.
std::optional<long> Twips(std::string_view text) {
    // from_chars takes no leading plus sign, so it is dropped here: "+120" reads as 120.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The end check rejects trailing text, so "120px" is no number.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    constexpr double kLimit = std::numeric_limits<int>::max();
    if (std::fabs(value) > kLimit) {
        return std::nullopt;
    }
    // Halves round away from zero: "1234.5" gives 1235, "-7.5" gives -8.
    return std::lround(value);
}

long ReadEdge(const IniFileSnapshot& file, std::string_view section, std::string_view key,
              std::string_view defaultValue) {
    if (const auto stored = Twips(file.Read(section, key, defaultValue))) {
        return *stored;
    }
    // A default that is not a number either yields 0.
    return Twips(defaultValue).value_or(0);
}

}  // namespace

FormPlacement ReadFormPlacement(const std::filesystem::path& file, std::string_view section,
                                std::string_view topKey, std::string_view leftKey,
                                std::string_view defaultTop, std::string_view defaultLeft) {
    const IniFileSnapshot stored(file);
    FormPlacement placement;
    placement.topTwips = ReadEdge(stored, section, topKey, defaultTop);
    placement.leftTwips = ReadEdge(stored, section, leftKey, defaultLeft);
    return placement;
}

void WriteFormPlacement(const std::filesystem::path& file, std::string_view section,
                        std::string_view topKey, std::string_view leftKey,
                        const FormPlacement& placement) {
    const std::string top = std::to_string(placement.topTwips);
    const std::string left = std::to_string(placement.leftTwips);
    const IniEntry edges[] = {{topKey, top}, {leftKey, left}};
    WriteIniStrings(section, edges, file);
}

}  // namespace storage
