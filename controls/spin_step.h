#pragma once

// One step of a box by its spin control or arrow keys: the value plus the step, keeping
// the text's own decimals, refused (with a beep) when it would reach the limit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace controls {

struct SpinStepOutcome {
    // The message an unreadable value gives (it then counts as 0).
    std::optional<std::string> numberError;
    bool refused = false;  // beep, and the text stays
    // A trailing decimal separator is dropped first, as a change of its own.
    std::optional<std::string> trimmedText;
    std::string newText;
};

SpinStepOutcome SpinStepTextBox(std::string_view text, float step, std::int32_t limit,
                                char decimalSeparator);

}  // namespace controls
