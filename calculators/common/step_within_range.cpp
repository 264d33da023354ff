/*
 * Moves a box's number by one in either direction, but only while its value sits inside the range
 * that direction allows.
 */
#include "calculators/common/step_within_range.h"

#include "core/number_text.h"

namespace calculators::common {

std::optional<std::string> StepWithinRange(std::string_view text, controls::StepDirection direction,
                                           StepRange range, char decimalSeparator) {
    const double value = core::nfnCleanDecimalString(text);
    const bool up = direction == controls::StepDirection::Up;
    // Range {20, 80}: 50 up gives "51"; 80 up and 20 down are refused; 80 down gives "79".
    const bool allowed = up ? range.lowest <= value && value < range.highest
                            : range.lowest < value && value <= range.highest;
    if (!allowed) {
        return std::nullopt;
    }
    return core::NumberToText(value + (up ? 1.0 : -1.0), decimalSeparator);
}

}  // namespace calculators::common
