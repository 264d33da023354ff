/*
 * Works out one step of a box's spin control from its text. The text is read as a number, and an
 * unreadable text counts as 0 with its message kept. The step is then added, and the result is
 * checked against the limit. If the step is allowed, a trailing separator is trimmed and the new
 * value is written with as many decimals as the text or the step has, whichever is more.
 */
#include "controls/spin_step.h"

#include <algorithm>

#include "core/number_text.h"

namespace controls {

namespace {

// Decimals of a text (0.1 has one).
int DecimalsOf(std::string_view text, char separator) {
    const std::size_t point = text.find(separator);
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

SpinStepOutcome SpinStepTextBox(std::string_view boxText, float step, std::int32_t limit,
                                char decimalSeparator) {
    SpinStepOutcome outcome;
    const core::ParsedNumber parsed = core::nfnCleanDecimalStringChecked(boxText);
    outcome.numberError = parsed.error;
    const double next = parsed.value + static_cast<double>(step);
    // A negative step is refused at or below the limit, and a positive one at or above it. For
    // example, text 9, step 1 and limit 10 give 10, which is refused, and the text stays as it
    // was.
    outcome.refused = step < 0.0f ? next <= limit : next >= limit;
    if (outcome.refused) {
        return outcome;
    }
    std::string text(boxText);
    if (!text.empty() && text.back() == decimalSeparator) {
        text.pop_back();
        outcome.trimmedText = text;
    }
    const std::string stepText =
        core::NumberToText(step, decimalSeparator, core::Precision::Single);
    // An empty box with a fractional step shows the step's own text rather than a formatted sum.
    if (text.empty() && DecimalsOf(stepText, decimalSeparator) > 0) {
        outcome.newText = stepText;
        return outcome;
    }
    // Keep the text's own decimals; a step finer than the text widens them.
    const bool hasSeparator = text.find(decimalSeparator) != std::string::npos;
    // For example, text 1.25 with step 0.5 gives max(2, 1) = 2 decimals and the pattern 0.00, so
    // 1.75 is shown. Text 3 with step 1 gives the pattern 0.
    const int decimals =
        std::max(DecimalsOf(text, decimalSeparator), DecimalsOf(stepText, decimalSeparator));
    std::string format = hasSeparator || decimals > 0 ? "0." : "0";
    format.append(static_cast<std::size_t>(decimals), '0');
    outcome.newText = core::FormatPattern(next, format, decimalSeparator);
    return outcome;
}

}  // namespace controls
