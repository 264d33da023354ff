/*
 * Checks the number reading and writing helpers in both directions. nfnCleanDecimalString and its
 * checked twin read loose box text, and LeadingValue reads a number at the start of a text.
 * DecimalToDot and GetDecimalSeparator deal with the user's separator, and IsNumberText judges a
 * whole text. NumberToText, SignedNumberText and FormatPattern write numbers. Several checks feed
 * NumberToText's output back into nfnCleanDecimalString, so the writers and the reader must agree
 * on every value.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/decimal_separator.h"
#include "separators.h"

namespace {

using core::Precision;
using core_test::kSeparators;
using core_test::Localised;

struct ParseCase {
    const char* text;
    double expected;
};

// Whatever the user's separator, any non-digit is a decimal point and the second one
// ends the number.
constexpr ParseCase kCleanDecimalCases[] = {
    {"12,5", 12.5},   {"12.5", 12.5},    {"", 0.0},
    {"-", 0.0},       {".", 0.0},        {"--5", -5.0},
    {"5-", 5.0},      {".5", 0.5},       {"12.3.4", 12.3},
    {"1x2y3", 1.2},   {"1e5", 1.5},      {"1,000.5", 1.0},
    {"-3.2", -3.2},   {"3-2", 32.0},     {"abc", 0.0},
    {"  7 ", 7.0},    {"-,5", -0.5},     {" -12 ", -12.0},
    {"0007.50", 7.5}, {"2\u00B05", 2.5},  // a two-byte character is one point
};

// The table shows blanks skipped, a minus after a digit passed over, and the second point ending
// the number. So "3-2" reads 32, "1x2y3" reads 1.2 and "1,000.5" reads 1.0.
TEST(CleanDecimalString, ReadsTheNumberWhicheverSeparatorTheTextUses) {
    for (const ParseCase& c : kCleanDecimalCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        // The checked form returns the value and an optional error text; the plain form returns
        // the value alone, and both must agree.
        const core::ParsedNumber parsed = core::nfnCleanDecimalStringChecked(c.text);
        EXPECT_DOUBLE_EQ(parsed.value, c.expected);
        EXPECT_FALSE(parsed.error.has_value());
        EXPECT_DOUBLE_EQ(core::nfnCleanDecimalString(c.text), c.expected);
    }
}

TEST(CleanDecimalString, GivesZeroAndTheOverflowMessageForANumberBeyondDoubleRange) {
    // Four hundred nines lie far beyond the largest double, about 1.8e308.
    const std::string huge(400, '9');
    for (const std::string& text : {huge, "-" + huge, huge + ",5"}) {
        SCOPED_TRACE(text.substr(0, 3));
        const core::ParsedNumber parsed = core::nfnCleanDecimalStringChecked(text);
        EXPECT_EQ(parsed.value, 0.0);
        ASSERT_TRUE(parsed.error.has_value());
        // rfind with a start of 0 can only match at the very beginning, so this asserts the
        // message starts with the word.
        EXPECT_EQ(parsed.error->rfind("Overflow", 0), 0u) << *parsed.error;
        EXPECT_NE(parsed.error->find("in nfnCleanDecimalString()"), std::string::npos);
        EXPECT_EQ(core::nfnCleanDecimalString(text), 0.0);
    }
}

// Underflow is handled unlike overflow: a value below double precision reads as 0 and raises no
// error.
TEST(CleanDecimalString, ReadsAFractionTooSmallForDoublePrecisionAsZeroWithoutAMessage) {
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const core::ParsedNumber parsed = core::nfnCleanDecimalStringChecked(tiny);
    EXPECT_EQ(parsed.value, 0.0);
    EXPECT_FALSE(parsed.error.has_value());
}

// Unlike the box reader, only the full stop is a point and reading stops at another character, yet
// a blank between digits is passed over. So "12,5" gives 12 and "1 2" gives 12.
TEST(LeadingValue, ReadsOnlyTheNumberAtTheStartWithAFullStopAsTheOnlySeparator) {
    constexpr ParseCase kCases[] = {
        {"12.5 km", 12.5}, {"  -3.5x", -3.5}, {"abc", 0.0}, {"", 0.0},    {"12,5", 12.0},
        {".5", 0.5},       {"1 2", 12.0},     {"-", 0.0},   {"52", 52.0}, {"7.", 7.0},
    };
    for (const ParseCase& c : kCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_DOUBLE_EQ(core::LeadingValue(c.text), c.expected);
    }
}

// Only a comma user's separator is changed; for a full-stop user a comma is left as it is.
TEST(DecimalToDot, ReplacesOnlyTheUsersSeparator) {
    EXPECT_EQ(core::DecimalToDot("12,5", ','), "12.5");
    EXPECT_EQ(core::DecimalToDot("-0,25", ','), "-0.25");
    EXPECT_EQ(core::DecimalToDot("", ','), "");
    EXPECT_EQ(core::DecimalToDot("12,5", '.'), "12,5");
    EXPECT_EQ(core::DecimalToDot("12.5", '.'), "12.5");
}

// A one-character point text is taken as it is. An empty text, or a point text of more than one
// byte, falls back to a full stop plus a warning whose opening and fallback wording are checked.
TEST(GetDecimalSeparator, TakesTheLocalesPointOrFallsBackToAFullStopWithAWarning) {
    EXPECT_EQ(core::GetDecimalSeparator(",").separator, ',');
    EXPECT_FALSE(core::GetDecimalSeparator(",").warning);
    EXPECT_EQ(core::GetDecimalSeparator(".").separator, '.');
    for (const char* missing : {"", "\xD9\xAB"}) {
        const core::DecimalSeparatorChoice choice = core::GetDecimalSeparator(missing);
        EXPECT_EQ(choice.separator, '.');
        ASSERT_TRUE(choice.warning);
        EXPECT_EQ(choice.warning->rfind("vantrx Couldn't find your decimal separator", 0), 0u);
        EXPECT_NE(choice.warning->find("Setting to a full stop caharacer (.) default"),
                  std::string::npos);
    }
}

// Only a whole text of an optional leading minus, digits and at most one separator passes. A lone
// sign or separator, a letter, a second point or an inner minus fails.
TEST(IsNumberText, AcceptsOnlyAWholeNumberInTheUsersNotation) {
    struct Case {
        const char* text;  // written with a full stop for the separator
        bool expected;
    };
    constexpr Case kCases[] = {
        {"12", true},  {"-12", true},  {"12.5", true}, {"0.25", true}, {"", false},
        {"-", false},  {".", false},   {"12a", false}, {"abc", false}, {"1.2.3", false},
        {"-.", false}, {"1-2", false}, {"e5", false},
    };
    for (char separator : kSeparators) {
        for (const Case& c : kCases) {
            const std::string text = Localised(c.text, separator);
            SCOPED_TRACE("text \"" + text + "\"");
            EXPECT_EQ(core::IsNumberText(text, separator), c.expected);
        }
    }
}

struct NumberTextCase {
    double value;
    Precision precision;
    const char* expected;  // with a full stop for the separator
};

// Doubles are written to 15 significant digits and singles to 7, with trailing zeros and a bare
// point dropped. So 1/3 gives fifteen threes, 0.1 + 0.2 gives 0.3 and 13.0 gives 13.
TEST(NumberToText, WritesTheShortestFormWithTheUsersSeparator) {
    const NumberTextCase kCases[] = {
        {12.5, Precision::Double, "12.5"},
        {13.0, Precision::Double, "13"},
        {-3.25, Precision::Double, "-3.25"},
        {0.1 + 0.2, Precision::Double, "0.3"},
        {1.0 / 3.0, Precision::Double, "0.333333333333333"},
        {211.5 + 0.1, Precision::Double, "211.6"},
        {1013.0, Precision::Double, "1013"},
        {-0.0, Precision::Double, "0"},
        {1.0f / 3.0f, Precision::Single, "0.3333333"},
        {0.1f, Precision::Single, "0.1"},
        {20.0f / 3.0f, Precision::Single, "6.666667"},
        // Too small for a single: zero, without the sign "-0" would read back without.
        {-1e-300, Precision::Single, "0"},
        {1e-46, Precision::Single, "0"},
    };
    for (char separator : kSeparators) {
        for (const NumberTextCase& c : kCases) {
            SCOPED_TRACE(c.expected);
            EXPECT_EQ(core::NumberToText(c.value, separator, c.precision),
                      Localised(c.expected, separator));
        }
    }
}

// A blank takes the place of the minus for values that are not negative. The separator is a full
// stop whatever the user's, and 600 + 1/3 keeps 15 significant digits.
TEST(SignedNumberText, PutsASpaceWhereANegativeValueHasItsMinusAndAlwaysAFullStop) {
    EXPECT_EQ(core::SignedNumberText(2000.0), " 2000");
    EXPECT_EQ(core::SignedNumberText(0.0), " 0");
    EXPECT_EQ(core::SignedNumberText(-12.5), "-12.5");
    EXPECT_EQ(core::SignedNumberText(600.0 + 1.0 / 3.0), " 600.333333333333");
}

// Values whose general form would need an exponent are written out in full; the reader
// of every box and file gets the same number back from the text.
TEST(NumberToText, WritesVeryLargeAndSmallValuesAsPlainDecimalsThatReadBack) {
    // Digits past the precision come out as zeros rather than an exponent. 1.23456789012345e20
    // keeps its 15 significant digits and adds six zeros, and the single 12345678 shows as
    // 12345680.
    const NumberTextCase kCases[] = {
        {0.00001, Precision::Double, "0.00001"},
        {-0.00001, Precision::Double, "-0.00001"},
        {0.0001, Precision::Double, "0.0001"},
        {1e-7, Precision::Double, "0.0000001"},
        {-2.5e-9, Precision::Double, "-0.0000000025"},
        {1.23456789012345e-7, Precision::Double, "0.000000123456789012345"},
        {1.5e15, Precision::Double, "1500000000000000"},
        {-1.5e15, Precision::Double, "-1500000000000000"},
        {999999999999999.0, Precision::Double, "999999999999999"},
        {1e15, Precision::Double, "1000000000000000"},
        {1.23456789012345e20, Precision::Double, "123456789012345000000"},
        {0.00001f, Precision::Single, "0.00001"},
        {-2.5e-6f, Precision::Single, "-0.0000025"},
        {12345678.0f, Precision::Single, "12345680"},
        {-3e9f, Precision::Single, "-3000000000"},
    };
    for (char separator : kSeparators) {
        for (const NumberTextCase& c : kCases) {
            SCOPED_TRACE(std::string(c.expected) + " with '" + separator + "'");
            const std::string text = core::NumberToText(c.value, separator, c.precision);
            EXPECT_EQ(text, Localised(c.expected, separator));
            const double read = core::nfnCleanDecimalString(text);
            if (c.precision == Precision::Single) {
                // A single shows seven significant digits, and reads back as them.
                EXPECT_NEAR(read, c.value, std::fabs(c.value) * 5e-7);
            } else {
                // A double must read back exactly.
                EXPECT_EQ(read, c.value);
            }
            // Writing the read-back value again must give the same text, so repeated write and
            // read cycles do not drift.
            EXPECT_EQ(core::NumberToText(read, separator, c.precision), text);
        }
    }
}

// Sweeps 61 powers of ten with five mantissas, 305 values per separator, at the default precision.
// Each text must be free of an exponent and read back exactly, both as written and after
// DecimalToDot.
TEST(NumberToText, EveryMagnitudeRoundTripsThroughTheBoxReaderWithoutAnExponent) {
    for (char separator : kSeparators) {
        for (int power = -30; power <= 30; ++power) {
            for (const char* mantissa : {"1", "-1", "2.5", "-9.87654321", "1.23456789012345"}) {
                const std::string written = std::string(mantissa) + "e" + std::to_string(power);
                const double value = std::strtod(written.c_str(), nullptr);
                SCOPED_TRACE(written + " with '" + separator + "'");
                const std::string text = core::NumberToText(value, separator);
                EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
                EXPECT_EQ(core::nfnCleanDecimalString(text), value) << text;
                EXPECT_EQ(core::nfnCleanDecimalString(core::DecimalToDot(text, separator)), value)
                    << text;
            }
        }
    }
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;  // with a full stop for the separator
};

// A 0 before the point forces a digit where # does not, so 0.0 with "#.00" gives ".00". The 0s
// after the point fix the decimals, each # after them adds a digit only when needed, and text
// outside the digits is copied. 0.96 with "#.0" gives 1.0, so rounding happens before the whole
// part is written.
const PatternCase kPatternCases[] = {
    {3.21868, "0.00", "3.22"},
    {-4.44, "#0.0", "-4.4"},
    {12.34, "0.0 watts", "12.3 watts"},
    {0.016494546, "0.0000 hp", "0.0165 hp"},
    {12.5, "0", "13"},
    {90.0, "0 ", "90 "},
    {0.5, ".0", ".5"},
    {1.25, ".0", "1.3"},
    // Half away from zero, on the value as read to 15 significant digits.
    {2.675, "0.00", "2.68"},
    {1.005, "0.00", "1.01"},
    {-2.5, "0", "-3"},
    {0.004, "0.00", "0.00"},
    {0.005, "0.00", "0.01"},
    {99.96, "0.0", "100.0"},
    {123456.0, "0.0", "123456.0"},
    {0.0, "#0.0 Kcal", "0.0 Kcal"},
    {698.29254, "#0.0 Kcal", "698.3 Kcal"},
    {1134.5, "#.0 ", "1134.5 "},
    {0.25, "#.0 ", ".3 "},
    {5.0, "#.0#", "5.0"},
    {5.25, "#.0#", "5.25"},
    {5.256, "#.0#", "5.26"},
    {1.205, "0.000", "1.205"},
    // A negative value that rounds to zero shows no minus sign.
    {-0.04, "0.0", "0.0"},
    {-0.4, "0", "0"},
    // Patterns of the companion windows.
    {211.5, "#.00", "211.50"},
    {0.0, "#.00", ".00"},
    {0.0, "#.0", ".0"},
    {0.96, "#.0", "1.0"},
    {55.0, "#-", "55-"},
    {70.4, "#kg  ", "70kg  "},
    {0.004, "0.########", "0.004"},
};

TEST(FormatPattern, FollowsThePatternRulesWithEitherSeparator) {
    for (char separator : kSeparators) {
        for (const PatternCase& c : kPatternCases) {
            SCOPED_TRACE(std::string("pattern \"") + c.pattern + "\", expected " + c.expected);
            EXPECT_EQ(core::FormatPattern(c.value, c.pattern, separator),
                      Localised(c.expected, separator));
        }
    }
}

TEST(FormatPattern, ReadsASingleToSevenSignificantDigitsBeforeRounding) {
    // 2.675f is 2.67499995...: as a single it is 2.675000 and rounds up.
    EXPECT_EQ(core::FormatPattern(2.675f, "0.00", '.', Precision::Single), "2.68");
    // 129.0f is exact, so this shows only that the forced decimal zero and the text after the
    // digits are kept.
    EXPECT_EQ(core::FormatPattern(129.0f, "0.0 Watts", '.', Precision::Single), "129.0 Watts");
}

}  // namespace
