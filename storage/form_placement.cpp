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
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    constexpr double kLimit = std::numeric_limits<int>::max();
    if (std::fabs(value) > kLimit) {
        return std::nullopt;
    }
    return std::lround(value);
}

long ReadEdge(const std::filesystem::path& file, std::string_view section, std::string_view key,
              std::string_view defaultValue) {
    if (const auto stored = Twips(ReadIniString(section, key, defaultValue, file))) {
        return *stored;
    }
    return Twips(defaultValue).value_or(0);
}

}  // namespace

FormPlacement ReadFormPlacement(const std::filesystem::path& file, std::string_view section,
                                std::string_view topKey, std::string_view leftKey,
                                std::string_view defaultTop, std::string_view defaultLeft) {
    FormPlacement placement;
    placement.topTwips = ReadEdge(file, section, topKey, defaultTop);
    placement.leftTwips = ReadEdge(file, section, leftKey, defaultLeft);
    return placement;
}

void WriteFormPlacement(const std::filesystem::path& file, std::string_view section,
                        std::string_view topKey, std::string_view leftKey,
                        const FormPlacement& placement) {
    WriteIniString(section, topKey, std::to_string(placement.topTwips), file);
    WriteIniString(section, leftKey, std::to_string(placement.leftTwips), file);
}

}  // namespace storage
