#pragma once

// Text to number and number to text, as every box, label and file of the program
// uses them. Text boxes hold numbers in the user's notation (with the decimalSeparator a
// caller passes in); files hold them with a full stop.

#include <optional>
#include <string>
#include <string_view>

namespace core {

// How many significant digits a value carries: doubles show up to 15, singles 7.
enum class Precision { Double, Single };

// A conversion that could not be made, with the text a message box shows.
struct ParsedNumber {
    double value = 0.0;
    std::optional<std::string> error;
};

// The number a box's text means, whichever decimal separator it uses. Any character
// that is not a digit or a leading minus is a decimal point; the second one ends the
// walk. 0 for a text without digits. A value beyond double precision gives 0 and the
// message "Overflow" + line break + "in nfnCleanDecimalString()".
ParsedNumber nfnCleanDecimalStringChecked(std::string_view text);
// The same, with a failure reported as 0 and nothing else.
double nfnCleanDecimalString(std::string_view text);

// The leading number of a text (sign, digits, full stop, decimals), blanks ignored,
// whatever follows ignored; 0 when there is none. No exponent is read.
std::optional<double> LeadingValueChecked(std::string_view text);
double LeadingValue(std::string_view text);

// A copy with every decimalSeparator replaced by a full stop, for writing to files.
std::string DecimalToDot(std::string_view text, char decimalSeparator);

// True when the whole text (blanks around it aside) is a number in the user's
// notation: optional sign, digits, at most one decimalSeparator, at least one digit.
bool IsNumberText(std::string_view text, char decimalSeparator);

// The general form: shortest text with at most 15 (single: 7) significant digits, the
// user's separator, no trailing zeros. Never an exponent form: a very large or small
// value is written out in full ("0.00001", "1500000000000000"), so that the text reads
// back as the same number.
std::string NumberToText(double value, char decimalSeparator,
                         Precision precision = Precision::Double);

// The signed form of a total: the general form with a full stop, after a space for a value
// of 0 or more (a negative value has its minus sign there instead).
std::string SignedNumberText(double value);

// Display text by a format pattern: "0" a digit that is always shown, "#" a digit shown
// only when there is one, "." the decimal point shown as decimalSeparator, anything else
// copied. Rounded half away from zero after reading the value to its significant digits.
std::string FormatPattern(double value, std::string_view pattern, char decimalSeparator,
                          Precision precision = Precision::Double);

// The length of a UTF-8 text in characters, and its first maxChars characters.
std::size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t maxChars);

}  // namespace core
