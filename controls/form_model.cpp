/*
 * Holds the parts of FormModelBase common to every window: finding a field by name, reducing a
 * text to what a box's key filter accepts, and reading numbers with their errors queued as
 * messages.
 */
#include "controls/form_model.h"

#include <algorithm>

#include "core/key_filter.h"

namespace controls {

std::optional<std::size_t> FormModelBase::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < FieldCount(); ++i) {
        if (FieldNameAt(i) == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::string FormModelBase::TextTheKeysTake(std::string_view text, const KeyRules& rules) const {
    if (rules.filter == KeyFilter::Free) {
        return std::string(text);
    }
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Steps by whole UTF-8 sequences, sized from the lead byte (0xC3 starts two bytes). The
        // length is clamped to what remains, so a cut-off sequence at the end is not overrun.
        const std::size_t length = std::min<std::size_t>(
            lead < 0xC0 ? 1 : (lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4)), text.size() - i);
        // A character beyond ASCII is never a digit, a sign or the separator; a control
        // character in a text is no key at all.
        const bool isControl = lead < 0x20 || lead == 0x7F;
        const char32_t key = length == 1 ? lead : U'\uFFFD';
        if (!isControl &&
            core::FilterNumericKey(key, core::BoxState{kept, 0, 0}, DecimalSeparator(),
                                   rules.decimal, rules.minus) == core::KeyVerdict::Pass) {
            kept.append(text.substr(i, length));
        }
        i += length;
    }
    if (rules.strip == StripOnKeyUp::Yes) {
        // Only the cleaned text is used; its beeps are dropped.
        kept = core::StripInvalidChars(0, kept, 0, DecimalSeparator()).text;
    }
    return kept;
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
    // Clamps to the largest finite float before the cast, because converting an out-of-range
    // double to float is undefined; 1e39 becomes that largest single.
    constexpr double kLargest = 3.4028234663852886e38;
    return static_cast<float>(value > kLargest ? kLargest
                                               : (value < -kLargest ? -kLargest : value));
}

}  // namespace controls
