#pragma once

// A whole step that keeps a box within a range: up from the lowest value to just below the
// highest, down from just above the lowest to the highest. Outside that the step is
// refused, and the window beeps and changes nothing.

#include <optional>
#include <string>
#include <string_view>

#include "controls/field_row.h"

namespace calculators::common {

struct StepRange {
    double lowest = 0.0;
    double highest = 0.0;
};

// The box's new text, its value moved by one in its general form; none when refused. The
// text is read as every box's is, with either separator.
std::optional<std::string> StepWithinRange(std::string_view text, controls::StepDirection direction,
                                           StepRange range, char decimalSeparator);

}  // namespace calculators::common
