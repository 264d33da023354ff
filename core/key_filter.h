#pragma once

// Decisions for keys typed into numeric boxes. The view carries them out: a refused
// character beeps and does not stay in the box; typed over a selection, the selection
// is still removed.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class KeyVerdict { Pass, Reject };

// What a numeric box looks like at the moment a character is typed.
struct BoxState {
    std::string_view text;
    int maxLength = 0;  // 0: no limit
    std::size_t selectionLength = 0;
};

enum class DecimalKey { Refused, Allowed };
enum class MinusKey { Refused, Allowed };

inline constexpr char32_t kBackspaceKey = 8;
inline constexpr char32_t kEnterKey = 13;
inline constexpr char32_t kEscapeKey = 27;

KeyVerdict FilterNumericKey(char32_t key, const BoxState& box, char decimalSeparator,
                            DecimalKey decimal, MinusKey minus);

// The result of cleaning a box after a key is released.
struct StrippedText {
    std::string text;
    std::size_t caret = 0;  // characters before the caret
    int beeps = 0;          // one per dropped character; 0 means text and caret unchanged
};

// Keeps digits, every decimalSeparator and a minus in the first place; anything else is
// dropped with a beep, and the caret goes where the last dropped character stood.
StrippedText StripInvalidChars(char32_t releasedKey, std::string_view text, std::size_t caret,
                               char decimalSeparator);

// The absolute value's text when the box holds a negative number (with a beep), else none.
std::optional<std::string> MakePositive(std::string_view text, char decimalSeparator);

}  // namespace core
