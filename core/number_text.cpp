/*
 * Converts between numbers and their texts. Reading goes through CollectLeadingNumber, which
 * builds a plain "[-]digits[.digits]" text and counts the significant integer digits.
 * ReadPlainDecimal then parses that text and uses the count to tell overflow from underflow.
 * nfnCleanDecimalStringChecked first rewrites whatever separator the text uses to a full stop,
 * while LeadingValueChecked reads the text as it is. NumberToText writes the general form with
 * to_chars and has WithoutExponent spell out any exponent; FormatPattern takes a pattern's shape
 * from ReadPattern and the value's digits from SignificantDigits, then rounds and lays them out as
 * text.
 */
#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace core {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// UTF-8 continuation bytes have the form 10xxxxxx; the mask keeps the top two bits, so only bytes
// 0x80 to 0xBF match.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Reads "[-]digits[.digits]" (already stripped of everything else). Overflow is an
// error; a value too small for double precision is 0.
std::optional<double> ReadPlainDecimal(const std::string& plain, std::size_t integerDigits) {
    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    double value = 0.0;
    // chars_format::fixed reads no exponent, so only the plain form built by CollectLeadingNumber
    // is accepted.
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // integerDigits excludes leading zeros, so an out-of-range result with a nonzero integer
        // digit is an overflow. One with none, such as a fraction with hundreds of leading zeros,
        // is an underflow and reads as 0.
        if (integerDigits > 0) {
            return std::nullopt;
        }
        return 0.0;
    }
    // Any other parse failure reads as 0 rather than as an error.
    if (ec != std::errc()) {
        return 0.0;
    }
    return value;
}

// Collects sign, digits and one full stop in the manner of LeadingValue; returns the
// plain text and the count of significant integer digits.
std::string CollectLeadingNumber(std::string_view text, std::size_t& integerDigits) {
    std::string plain;
    plain.reserve(text.size() < 64 ? text.size() + 1 : 64);
    integerDigits = 0;
    bool hasSign = false;
    bool hasDigits = false;
    bool hasPoint = false;
    bool hasFraction = false;
    for (char c : text) {
        // Blanks are skipped wherever they stand, so "1 2" collects as "12".
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        // One sign, accepted only before any digit or point; a plus is not kept, and a second sign
        // ends the walk, so "--5" has no digits and gives empty text.
        if ((c == '-' || c == '+') && !hasSign && !hasDigits && !hasPoint) {
            hasSign = true;
            if (c == '-') {
                plain.push_back('-');
            }
            continue;
        }
        if (IsDigit(c)) {
            if (!hasPoint) {
                // Leading zeros of the integer part are not counted: "007.5" gives integerDigits
                // 1.
                if (c != '0' || integerDigits > 0) {
                    ++integerDigits;
                }
            } else {
                hasFraction = true;
            }
            hasDigits = true;
            plain.push_back(c);
            continue;
        }
        if (c == '.' && !hasPoint) {
            hasPoint = true;
            plain.push_back('.');
            continue;
        }
        // The first other character ends the number; whatever follows is ignored.
        break;
    }
    // Empty text means no number was found; the callers turn it into 0.
    if (!hasDigits) {
        return {};
    }
    // A point with no decimals after it is removed: "5." becomes "5".
    if (hasPoint && !hasFraction) {
        plain.pop_back();
    }
    // A missing integer digit becomes a zero: "-.5" becomes "-0.5", and ".5" becomes "0.5".
    if (plain.size() > 1 && plain[0] == '-' && plain[1] == '.') {
        plain.insert(1, "0");
    } else if (!plain.empty() && plain[0] == '.') {
        plain.insert(0, "0");
    }
    return plain;
}

std::string_view TrimBlanks(std::string_view text) {
    // Only spaces are trimmed, not tabs or line breaks; text of spaces alone gives empty text.
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return {};
    }
    std::size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

// The value's significant decimal digits (no point, no sign) into digits, and the power
// of ten of the first one: value = d0.d1d2... x 10^exponent. Returns the digit count.
int SignificantDigits(double magnitude, int significant, char* digits, int& exponent) {
    char buffer[64];
    // The scientific form with significant-1 decimals writes exactly significant digits, already
    // rounded: 1234.5 at 15 gives "1.23450000000000e+03", so digits "123450000000000" and exponent
    // 3.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                std::chars_format::scientific, significant - 1);
    int count = 0;
    const char* p = buffer;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (IsDigit(*p)) {
            digits[count++] = *p;
        }
    }
    exponent = 0;
    if (p < result.ptr) {
        ++p;
        // from_chars reads no plus sign, so it is stepped over before the exponent is read.
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, result.ptr, exponent);
    }
    return count;
}

// The literal text before the first and after the last "0", "#" or ".", plus counts of the
// placeholders; a "#" before the point is not counted, and hasPlaces stays false when there is no
// placeholder.
struct PatternShape {
    std::string_view prefix;
    std::string_view suffix;
    int integerZeros = 0;
    bool hasPoint = false;
    int fractionZeros = 0;
    int fractionHashes = 0;
    bool hasPlaces = false;
};

// "0.00" gives integerZeros 1, hasPoint and fractionZeros 2; "0 " gives integerZeros 1 and suffix
// " ".
PatternShape ReadPattern(std::string_view pattern) {
    PatternShape shape;
    std::size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) {
        shape.prefix = pattern;
        return shape;
    }
    std::size_t last = pattern.find_last_of("0#.");
    shape.hasPlaces = true;
    shape.prefix = pattern.substr(0, first);
    shape.suffix = pattern.substr(last + 1);
    for (std::size_t i = first; i <= last; ++i) {
        char c = pattern[i];
        if (c == '.') {
            shape.hasPoint = true;
        } else if (c == '0') {
            (shape.hasPoint ? shape.fractionZeros : shape.integerZeros)++;
        } else if (c == '#' && shape.hasPoint) {
            shape.fractionHashes++;
        }
    }
    return shape;
}

// "[-]d[.ddd]e[+-]xx" written out as a plain decimal with the same significant digits,
// since no reader of the program's texts knows an exponent (nfnCleanDecimalString takes
// "1E-05" for 1.05). A text without an exponent comes back as it is.
std::string WithoutExponent(std::string_view general) {
    const std::size_t e = general.find('e');
    if (e == std::string_view::npos) {
        return std::string(general);
    }
    int exponent = 0;
    const char* exponentText = general.data() + e + 1;
    // The exponent's plus sign is skipped because from_chars reads only a minus.
    if (*exponentText == '+') {
        ++exponentText;
    }
    std::from_chars(exponentText, general.data() + general.size(), exponent);
    const bool negative = general.front() == '-';
    std::string digits;
    for (char c : general.substr(0, e)) {
        if (IsDigit(c)) {
            digits.push_back(c);
        }
    }
    // digits = d0 d1 d2 ..., value = d0.d1d2... x 10^exponent
    std::string text = negative ? "-" : "";
    // "1e-05": exponent -5 and digits "1", so "0." then four zeros then "1" gives "0.00001".
    if (exponent < 0) {
        text.append("0.");
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits);
        return text;
    }
    // "1.5e+15" needs 16 integer digits, so "15" is followed by 14 zeros; "1.2345e+02" splits into
    // "123" and "45".
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        text.append(digits);
        text.append(integerDigits - digits.size(), '0');
        return text;
    }
    text.append(digits, 0, integerDigits);
    text.push_back('.');
    text.append(digits, integerDigits);
    return text;
}

}  // namespace

ParsedNumber nfnCleanDecimalStringChecked(std::string_view text) {
    std::string_view trimmed = TrimBlanks(text);
    std::string normalised;
    normalised.reserve(trimmed.size() < 64 ? trimmed.size() : 64);
    bool pointSeen = false;
    // Digits are kept. A minus is kept only at the start and is dropped elsewhere without ending
    // the walk. Continuation bytes are skipped, so only a multi-byte separator's lead byte becomes
    // the point. The first other character becomes the point, and the second ends the walk:
    // "1.234,5" gives "1.234".
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        char c = trimmed[i];
        if (IsDigit(c)) {
            normalised.push_back(c);
        } else if (c == '-') {
            if (i == 0) {
                normalised.push_back('-');
            }
        } else if (IsContinuationByte(c)) {
            // Part of a character already counted as a decimal point.
        } else if (!pointSeen) {
            pointSeen = true;
            normalised.push_back('.');
        } else {
            break;
        }
    }
    std::size_t integerDigits = 0;
    std::string plain = CollectLeadingNumber(normalised, integerDigits);
    // Text without digits gives value 0 and no error.
    if (plain.empty()) {
        return {};
    }
    std::optional<double> value = ReadPlainDecimal(plain, integerDigits);
    // Only an overflow of the integer part gets here; an underflow already came back as 0.
    if (!value) {
        return {0.0, std::string("Overflow\nin nfnCleanDecimalString()")};
    }
    return {*value, std::nullopt};
}

double nfnCleanDecimalString(std::string_view text) {
    return nfnCleanDecimalStringChecked(text).value;
}

std::optional<double> LeadingValueChecked(std::string_view text) {
    std::size_t integerDigits = 0;
    std::string plain = CollectLeadingNumber(text, integerDigits);
    // Without digits the value is 0, not empty; only an overflow gives no value.
    if (plain.empty()) {
        return 0.0;
    }
    return ReadPlainDecimal(plain, integerDigits);
}

double LeadingValue(std::string_view text) {
    return LeadingValueChecked(text).value_or(0.0);
}

std::string DecimalToDot(std::string_view text, char decimalSeparator) {
    std::string result(text);
    for (char& c : result) {
        if (c == decimalSeparator) {
            c = '.';
        }
    }
    return result;
}

bool IsNumberText(std::string_view text, char decimalSeparator) {
    // Spaces and tabs around the number are ignored; blank text is not a number.
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return false;
    }
    std::size_t end = text.find_last_not_of(" \t");
    std::string_view body = text.substr(begin, end - begin + 1);
    if (body.front() == '-' || body.front() == '+') {
        body.remove_prefix(1);
    }
    bool hasDigit = false;
    bool hasSeparator = false;
    // A separator may stand first or last, so "5," and ",5" pass. A second separator or any other
    // character fails, and a lone sign or separator fails for want of a digit.
    for (char c : body) {
        if (IsDigit(c)) {
            hasDigit = true;
        } else if (c == decimalSeparator && !hasSeparator) {
            hasSeparator = true;
        } else {
            return false;
        }
    }
    return hasDigit;
}

std::string NumberToText(double value, char decimalSeparator, Precision precision) {
    // A value that is zero in the precision it is written in has no sign: "-0" would read
    // back as a different text.
    if (value == 0.0 || (precision == Precision::Single && static_cast<float>(value) == 0.0F)) {
        return "0";
    }
    char buffer[64];
    std::to_chars_result result{};
    if (precision == Precision::Single) {
        // The general form with 7 or 15 significant digits drops trailing zeros but may use an
        // exponent; 0.00001 comes out as "1e-05", which WithoutExponent writes out.
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                               std::chars_format::general, 7);
    } else {
        result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    }
    std::string text = WithoutExponent(std::string_view(buffer, result.ptr));
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

std::string SignedNumberText(double value) {
    const std::string text = NumberToText(value, '.');
    // 2.5 gives " 2.5", -2.5 gives "-2.5", and both 0 and -0 give " 0".
    return text.starts_with('-') ? text : " " + text;
}

std::string FormatPattern(double value, std::string_view pattern, char decimalSeparator,
                          Precision precision) {
    const PatternShape shape = ReadPattern(pattern);
    // A pattern without placeholders is returned as it is, whatever the value.
    if (!shape.hasPlaces) {
        return std::string(pattern);
    }
    if (precision == Precision::Single) {
        // Converting to float first makes the digits those of the single value.
        value = static_cast<float>(value);
    }
    if (!std::isfinite(value)) {
        return "Overflow";
    }
    const int decimals = shape.fractionZeros + shape.fractionHashes;
    // signbit is true for -0.0 too; the isZero check below keeps such a value from getting a
    // minus.
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);

    // The value scaled by 10^decimals, rounded half away from zero, as decimal digits,
    // written right-aligned so that a carry can grow it to the left.
    constexpr int kCapacity = 400;
    char buffer[kCapacity + 1];
    // buffer[0] is left free so that a carry out of the first digit can move scaled one place to
    // the left.
    char* scaled = buffer + 1;
    int length = 1;
    scaled[0] = '0';
    if (magnitude != 0.0) {
        char digits[32];
        int exponent = 0;
        const int count =
            SignificantDigits(magnitude, precision == Precision::Single ? 7 : 15, digits, exponent);
        // keep is the digit count of the value times 10^decimals, up to the last kept place:
        // 3.14159 with "0.00" has exponent 0, so keep is 3 and scaled is "314".
        const int keep = exponent + 1 + decimals;
        if (keep <= 0) {
            // The whole value lies below the last kept place. It rounds up to one unit of that
            // place only when keep is 0 and the first digit is 5 or more: with two decimals, 0.006
            // gives "1" (read as 0.01) and 0.004 gives "0".
            scaled[0] = (keep == 0 && digits[0] >= '5') ? '1' : '0';
        } else if (keep > kCapacity) {
            return "Overflow";
        } else {
            length = keep;
            for (int i = 0; i < keep; ++i) {
                // Places beyond the significant digits are zeros.
                scaled[i] = i < count ? digits[i] : '0';
            }
            // The first dropped digit decides, and the carry runs through nines: 9.996 with two
            // decimals turns "999" into "1000", with length 4.
            if (keep < count && digits[keep] >= '5') {
                int i = keep - 1;
                while (i >= 0 && scaled[i] == '9') {
                    scaled[i--] = '0';
                }
                if (i >= 0) {
                    ++scaled[i];
                } else {
                    --scaled;
                    scaled[0] = '1';
                    ++length;
                }
            }
        }
    }
    // A value that rounded to all zeros is shown without a minus.
    bool isZero = true;
    for (int i = 0; i < length; ++i) {
        if (scaled[i] != '0') {
            isZero = false;
            break;
        }
    }

    // Split into integer digits and decimals; the integer part loses its leading zeros,
    // then gets as many as the pattern's "0" places ask for.
    const int integerLength = length > decimals ? length - decimals : 0;
    int firstInteger = 0;
    while (firstInteger < integerLength && scaled[firstInteger] == '0') {
        ++firstInteger;
    }
    const int shownInteger = integerLength - firstInteger;
    int fractionLength = decimals;
    // When there are fewer digits than decimals the index is negative and the missing leading
    // decimals are zeros: scaled "1" with two decimals reads "01".
    auto fractionDigit = [&](int i) {  // i-th decimal, with leading zeros when short
        const int index = length - decimals + i;
        return index >= 0 ? scaled[index] : '0';
    };
    // Trailing zero decimals are dropped, but never those that "0" places ask for: 1.5 with
    // "0.0##" keeps "5" from "500".
    while (fractionLength > shape.fractionZeros && fractionDigit(fractionLength - 1) == '0') {
        --fractionLength;
    }

    std::string text;
    text.reserve(pattern.size() + static_cast<std::size_t>(shownInteger) + 8);
    // The minus goes before the prefix.
    if (negative && !isZero) {
        text.push_back('-');
    }
    text.append(shape.prefix);
    // "00" with 5 gives "05"; with no integer "0" place, 0.25 by "#.00" gives ".25".
    for (int i = shownInteger; i < shape.integerZeros; ++i) {
        text.push_back('0');
    }
    text.append(scaled + firstInteger, static_cast<std::size_t>(shownInteger));
    if (shape.hasPoint) {
        text.push_back(decimalSeparator);
    }
    for (int i = 0; i < fractionLength; ++i) {
        text.push_back(fractionDigit(i));
    }
    text.append(shape.suffix);
    return text;
}

// Each UTF-8 character has one lead byte, so counting the bytes that are not continuation bytes
// counts characters.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if (!IsContinuationByte(c)) {
            ++count;
        }
    }
    return count;
}

std::string FirstCharacters(std::string_view text, std::size_t maxChars) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i])) {
            // The text is cut before the lead byte of character maxChars+1, so no multi-byte
            // character is split; a shorter text comes back whole.
            if (count == maxChars) {
                return std::string(text.substr(0, i));
            }
            ++count;
        }
    }
    return std::string(text);
}

}  // namespace core
