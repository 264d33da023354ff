/*
 * Checks keys typed into a number box and cleans its text afterwards. FilterNumericKey judges each
 * key before the box takes it. StripInvalidChars removes any characters that still do not belong,
 * counting one beep per removed character and placing the caret. MakePositive turns a negative
 * value into the text of its absolute value.
 */
#include "core/key_filter.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace core {

KeyVerdict FilterNumericKey(char32_t key, const BoxState& box, char decimalSeparator,
                            DecimalKey decimal, MinusKey minus) {
    // Backspace, Escape and Enter pass before any other check, even in a full box.
    if (key == kBackspaceKey || key == kEscapeKey || key == kEnterKey) {
        return KeyVerdict::Pass;
    }
    // A full box that has a selection goes on to the checks below, since the key would replace the
    // selection.
    if (box.maxLength > 0 && CharacterCount(box.text) >= static_cast<std::size_t>(box.maxLength) &&
        box.selectionLength == 0) {
        // The box refuses the character itself, so there is nothing to remove.
        return KeyVerdict::Pass;
    }
    if (key >= U'0' && key <= U'9') {
        return KeyVerdict::Pass;
    }
    if (key == U'-') {
        const bool hasMinus = box.text.find('-') != std::string_view::npos;
        // A minus passes only if it is allowed and the text has none yet; where it would land is
        // not checked here.
        return minus == MinusKey::Allowed && !hasMinus ? KeyVerdict::Pass : KeyVerdict::Reject;
    }
    // The separator is compared as an unsigned byte, so a separator above 127 matches the key with
    // that code point.
    if (key == static_cast<unsigned char>(decimalSeparator)) {
        const bool hasSeparator = box.text.find(decimalSeparator) != std::string_view::npos;
        return decimal == DecimalKey::Allowed && !hasSeparator ? KeyVerdict::Pass
                                                               : KeyVerdict::Reject;
    }
    return KeyVerdict::Reject;
}

StrippedText StripInvalidChars(char32_t releasedKey, std::string_view text, std::size_t caret,
                               char decimalSeparator) {
    StrippedText result{std::string(text), caret, 0};
    if (releasedKey == kBackspaceKey || text.empty()) {
        return result;
    }
    std::string kept;
    kept.reserve(text.size());
    std::size_t position = 0;  // characters counted from 1
    std::size_t lastDropped = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Only its lead byte is counted and
        // judged, so a multibyte character is dropped whole and beeps once.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
            continue;  // rest of a character already dropped
        }
        ++position;
        const bool isDigit = c >= '0' && c <= '9';
        // Digits and separators are kept anywhere, even a second separator; a minus is kept only
        // as the first character.
        if (isDigit || c == decimalSeparator || (c == '-' && position == 1)) {
            kept.push_back(c);
        } else {
            ++result.beeps;
            lastDropped = position;
        }
    }
    if (result.beeps > 0) {
        result.text = kept;
        // The caret goes just before the last dropped character, capped at the new length. For
        // example, dropping the x of 12x3 gives lastDropped 3 and caret 2.
        result.caret = std::min(lastDropped - 1, kept.size());
    }
    return result;
}

std::optional<std::string> MakePositive(std::string_view text, char decimalSeparator) {
    const double value = nfnCleanDecimalString(text);
    // Only a value below zero gives new text, written without its sign; zero and positive values
    // give none.
    if (value < 0.0) {
        return NumberToText(std::fabs(value), decimalSeparator);
    }
    return std::nullopt;
}

}  // namespace core
