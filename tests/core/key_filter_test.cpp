/*
 * Checks three text-box helpers in the order a keystroke meets them. FilterNumericKey gives a
 * verdict on each key pressed. StripInvalidChars cleans the text after a key is released and
 * reports where the caret goes and how many beeps to sound. MakePositive rewrites a negative
 * number without its sign. Every case is written for a full-stop user and replayed for each
 * separator in kSeparators, with InNotation swapping the full stop and the comma for a comma user.
 */
#include "core/key_filter.h"

#include <gtest/gtest.h>

#include <string>

#include "separators.h"

namespace {

using core::DecimalKey;
using core::KeyVerdict;
using core::MinusKey;
using core_test::kSeparators;

// Cases are written for a full-stop user; for a comma user the full stop and the comma
// swap, so "." always stands for the user's separator and "," for the other one.
char InNotation(char c, char separator) {
    // Only a comma user needs the swap; with any other separator the character is left as written.
    if (separator != ',') {
        return c;
    }
    // The swap goes both ways, so a case's other separator stays the other one after conversion.
    return c == '.' ? ',' : c == ',' ? '.' : c;
}

std::string InNotation(std::string text, char separator) {
    for (char& c : text) {
        c = InNotation(c, separator);
    }
    return text;
}

// One keypress: the key, the box's text, its length limit, the length of the selection, the two
// box rules, and the verdict expected.
struct KeyCase {
    const char* what;
    char32_t key;
    const char* text;
    int maxLength;
    std::size_t selectionLength;
    DecimalKey decimal;
    MinusKey minus;
    KeyVerdict expected;
};

constexpr auto Pass = KeyVerdict::Pass;
constexpr auto Reject = KeyVerdict::Reject;
constexpr auto DecimalsOk = DecimalKey::Allowed;
constexpr auto NoDecimals = DecimalKey::Refused;
constexpr auto MinusOk = MinusKey::Allowed;
constexpr auto NoMinus = MinusKey::Refused;

// The rows with a limit of 3 show that a full box with nothing selected passes every key, even a
// letter or a refused minus. A selection, or room left below the limit, brings back the usual
// checks.
constexpr KeyCase kKeyCases[] = {
    {"a digit", U'7', "12", 0, 0, NoDecimals, NoMinus, Pass},
    {"backspace", core::kBackspaceKey, "12", 0, 0, NoDecimals, NoMinus, Pass},
    {"enter", core::kEnterKey, "12", 0, 0, NoDecimals, NoMinus, Pass},
    {"escape", core::kEscapeKey, "12", 0, 0, NoDecimals, NoMinus, Pass},
    {"a minus where none is allowed", U'-', "", 0, 0, DecimalsOk, NoMinus, Reject},
    {"the first minus", U'-', "12", 0, 0, DecimalsOk, MinusOk, Pass},
    {"a second minus", U'-', "-12", 0, 0, DecimalsOk, MinusOk, Reject},
    {"the first separator", U'.', "12", 0, 0, DecimalsOk, MinusOk, Pass},
    {"a second separator", U'.', "1.2", 0, 0, DecimalsOk, MinusOk, Reject},
    {"a separator in a whole-number box", U'.', "12", 0, 0, NoDecimals, MinusOk, Reject},
    {"the other separator", U',', "12", 0, 0, DecimalsOk, MinusOk, Reject},
    {"a letter", U'a', "12", 0, 0, DecimalsOk, MinusOk, Reject},
    {"a blank", U' ', "12", 0, 0, DecimalsOk, MinusOk, Reject},
    {"a letter outside ASCII", U'\u00E9', "12", 0, 0, DecimalsOk, MinusOk, Reject},
    {"a letter typed over a selection", U'a', "12", 0, 2, DecimalsOk, MinusOk, Reject},
    {"a letter in a full box", U'a', "123", 3, 0, DecimalsOk, MinusOk, Pass},
    {"a minus in a full box", U'-', "123", 3, 0, DecimalsOk, NoMinus, Pass},
    {"a letter in a full box with a selection", U'a', "123", 3, 1, DecimalsOk, MinusOk, Reject},
    {"a letter in a box below its limit", U'a', "12", 3, 0, DecimalsOk, MinusOk, Reject},
    {"a digit in a box below its limit", U'3', "12", 3, 0, DecimalsOk, MinusOk, Pass},
};

TEST(FilterNumericKey, PassesOnlyTheCharactersThatBelongInTheBox) {
    for (char separator : kSeparators) {
        for (const KeyCase& c : kKeyCases) {
            SCOPED_TRACE(std::string("separator '") + separator + "': " + c.what);
            // Only keys below 128 can be narrowed to char and swapped; a key from 128 up, such as
            // U+00E9, goes through unchanged.
            const char32_t key =
                c.key < 128 ? static_cast<char32_t>(InNotation(static_cast<char>(c.key), separator))
                            : c.key;
            const std::string text = InNotation(c.text, separator);
            const core::BoxState box{text, c.maxLength, c.selectionLength};
            EXPECT_EQ(core::FilterNumericKey(key, box, separator, c.decimal, c.minus), c.expected);
        }
    }
}

struct StripCase {
    char32_t releasedKey;
    const char* text;
    std::size_t caret;
    const char* expectedText;
    std::size_t expectedCaret;
    int expectedBeeps;
};

// Where characters are dropped, the caret ends at the position the last dropped character held in
// the old text. In "12a3" the a stood at 2; in "a1b2" the b stood at 2, which is the end of "12".
// With nothing dropped the caret stays where it was.
constexpr StripCase kStripCases[] = {
    {U'a', "12a3", 3, "123", 2, 1},
    {U'-', "-5-", 3, "-5", 2, 1},
    {U'3', "123", 2, "123", 2, 0},
    {U'3', "", 0, "", 0, 0},
    {core::kBackspaceKey, "12a", 3, "12a", 3, 0},
    {U'.', "1.2.3", 5, "1.2.3", 5, 0},  // every separator is kept
    {U',', "1,5", 2, "15", 1, 1},       // the other separator is not
    {U'b', "a1b2", 3, "12", 2, 2},      // the caret follows the last dropped character
    {U'x', "x", 1, "", 0, 1},
    {U'1', "-12", 3, "-12", 3, 0},
    {U'\u00B0', "1\u00B0", 2, "1", 1, 1},  // one beep for one character of two bytes
};

TEST(StripInvalidChars, DropsWhatIsNotANumberWithABeepEachAndPutsTheCaretWhereItStood) {
    for (char separator : kSeparators) {
        for (const StripCase& c : kStripCases) {
            const std::string text = InNotation(c.text, separator);
            SCOPED_TRACE(std::string("separator '") + separator + "', text \"" + text + "\"");
            const core::StrippedText stripped =
                core::StripInvalidChars(c.releasedKey, text, c.caret, separator);
            EXPECT_EQ(stripped.text, InNotation(c.expectedText, separator));
            EXPECT_EQ(stripped.caret, c.expectedCaret);
            EXPECT_EQ(stripped.beeps, c.expectedBeeps);
        }
    }
}

// Text comes back only for a value below zero; "0", "-0" and "" give nullopt just as "5" does.
TEST(MakePositive, WritesTheAbsoluteValueOnlyForANegativeNumber) {
    for (char separator : kSeparators) {
        SCOPED_TRACE(std::string("separator '") + separator + "'");
        EXPECT_EQ(core::MakePositive("-5", separator), "5");
        EXPECT_EQ(core::MakePositive(InNotation("-2.5", separator), separator),
                  InNotation("2.5", separator));
        EXPECT_EQ(core::MakePositive("5", separator), std::nullopt);
        EXPECT_EQ(core::MakePositive("0", separator), std::nullopt);
        EXPECT_EQ(core::MakePositive("-0", separator), std::nullopt);
        EXPECT_EQ(core::MakePositive("", separator), std::nullopt);
    }
}

}  // namespace
