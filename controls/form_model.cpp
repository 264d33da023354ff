#include "controls/form_model.h"

namespace controls {

std::optional<std::size_t> FormModelBase::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < FieldCount(); ++i) {
        if (FieldNameAt(i) == name) {
            return i;
        }
    }
    return std::nullopt;
}

double FormModelBase::Number(std::string_view text) {
    const core::ParsedNumber parsed = core::nfnCleanDecimalStringChecked(text);
    if (parsed.error) {
        Message(*parsed.error, MessageIcon::Critical);
    }
    return parsed.value;
}

float FormModelBase::Single(std::string_view text) {
    const double value = Number(text);
    constexpr double kLargest = 3.4028234663852886e38;
    return static_cast<float>(value > kLargest ? kLargest
                                               : (value < -kLargest ? -kLargest : value));
}

}  // namespace controls
