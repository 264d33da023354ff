/*
 * Checks the wind helpers. These cover the apparent wind a rider feels from bike speed plus a wind
 * at an angle, with its captions and chill text, the bare-skin heat loss and equivalent
 * temperature, and WindAngleFromClick, which turns a click on the wind diagram into whole degrees.
 * An angle of 0 is a head wind and 180 a tail wind, as the apparent-wind cases show. Number texts
 * are checked with each separator.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"
#include "core/power_model.h"
#include "core/units.h"
#include "core/wind_chill.h"
#include "core/wind_texts.h"
#include "separators.h"

namespace {

using core_test::kSeparators;
using core_test::Localised;

struct ApparentCase {
    const char* what;
    double bikeKmh;
    double windKmh;
    double windAngle;
    // The apparent angle, not the wind's own angle.
    const char* angle;  // degrees as the caption shows them
    const char* mph;
    const char* kmh;
};

// A side wind as fast as the bike gives 20 x sqrt(2) = 28.28 km/h at 45 degrees, or 17.6 mph. A
// tail wind that equals the bike cancels to 0, with the angle shown as 0. A faster tail wind
// leaves 10 km/h from behind.
constexpr ApparentCase kApparentCases[] = {
    {"no wind", 20.0, 0.0, 0.0, "0.00", "12.4", "20.00"},
    {"head wind as fast as the bike", 20.0, 20.0, 0.0, "0.00", "24.9", "40.00"},
    {"tail wind faster than the bike", 20.0, 30.0, 180.0, "180.00", "6.2", "10.00"},
    {"tail wind as fast as the bike", 20.0, 20.0, 180.0, "0.00", "0.0", "0.00"},
    {"side wind as fast as the bike", 20.0, 20.0, 90.0, "45.00", "17.6", "28.28"},
};

TEST(DescribeApparentWind, CaptionsTheApparentAngleAndSpeed) {
    for (char separator : kSeparators) {
        for (const ApparentCase& c : kApparentCases) {
            SCOPED_TRACE(std::string(c.what) + ", separator '" + separator + "'");
            const core::ApparentWind wind =
                core::ComputeApparentWind(c.bikeKmh * 0.277777, c.windKmh, c.windAngle);
            const core::ApparentWindTexts texts = core::DescribeApparentWind(wind, 15.0, separator);
            EXPECT_EQ(texts.angleCaption,
                      "Apparent wind angle = " + Localised(c.angle, separator) + ".deg");
            EXPECT_EQ(texts.speedCaption, "Apparent Wind Speed = " + Localised(c.mph, separator) +
                                              "mph (" + Localised(c.kmh, separator) + "kmh)");
            // apparentKmh is the number behind the caption, so it must agree with the caption's
            // full-stop text to within 0.005, half a unit in its last decimal.
            EXPECT_NEAR(texts.apparentKmh, core::nfnCleanDecimalString(c.kmh), 0.005);
        }
    }
}

// The chill text follows the apparent wind. A bike at 10 mph in 0 degree air with no wind reads
// -9, while a still bike reads the air temperature.
TEST(DescribeApparentWind, ShowsTheWindChillOfTheApparentWindInWholeDegrees) {
    struct Case {
        double bikeMph;
        double airC;
        const char* expected;
    };
    constexpr Case kCases[] = {
        {10.0, 0.0, "-9\u00B0C"},  // skin at 33 deg C
        {0.0, 5.0, "5\u00B0C"},    // no wind: the air temperature
        {0.0, 33.0, "33\u00B0C"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        const core::ApparentWind wind =
            core::ComputeApparentWind(core::MphToMetresPerSecond(c.bikeMph), 0.0, 0.0);
        EXPECT_EQ(core::DescribeApparentWind(wind, c.airC, '.').chill, c.expected);
    }
}

// Heat loss uses the pattern "#.0 ", so zero loss prints as ".0 " with no leading digit. A
// negative wind speed gives the same results as its positive value. Fahrenheit is formed by the
// test from the unrounded equivalent and then rounded.
TEST(WindChill, FollowsTheBareSkinHeatLossModel) {
    struct Case {
        float windMph;
        float airC;
        float skinC;
        const char* heatLoss;  // "#.0 "
        const char* celsius;   // "0"
        const char* fahrenheit;
    };
    constexpr Case kCases[] = {
        {10.0f, 0.0f, 33.0f, "1134.5 ", "-9", "15"},
        {-10.0f, 0.0f, 33.0f, "1134.5 ", "-9", "15"},  // the sign of the wind does not count
        {0.0f, 5.0f, 33.0f, "752.4 ", "5", "41"},
        {20.0f, 33.0f, 33.0f, ".0 ", "33", "91"},  // no difference, no loss
    };
    for (char separator : kSeparators) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(::testing::Message() << c.windMph << " mph, " << c.airC << " C");
            const float heatLoss = core::WindChillHeatLoss(c.windMph, c.airC, c.skinC);
            const float equivalent =
                core::nfnCalcWindChillEquivTempCentigrade(c.windMph, c.airC, c.skinC);
            EXPECT_EQ(core::FormatPattern(heatLoss, "#.0 ", separator, core::Precision::Single),
                      Localised(c.heatLoss, separator));
            EXPECT_EQ(core::FormatPattern(equivalent, "0", separator, core::Precision::Single),
                      c.celsius);
            EXPECT_EQ(core::FormatPattern(1.8 * equivalent + 32.0, "0", separator,
                                          core::Precision::Single),
                      c.fahrenheit);
        }
    }
}

// Still air must leave the equivalent temperature at the air temperature, whatever the 33 degree
// skin.
TEST(WindChill, EqualsTheAirTemperatureInStillAir) {
    for (float air : {-20.0f, 0.0f, 5.0f, 25.0f}) {
        SCOPED_TRACE(air);
        EXPECT_NEAR(core::nfnCalcWindChillEquivTempCentigrade(0.0f, air, 33.0f), air, 1e-4);
    }
}

struct ClickCase {
    const char* what;
    double x;
    double y;
    int expected;
};

// Clicks on or below the centre row give the angle from the centre, with y growing downwards, in
// whole degrees: (50, 26) is atan(1/23) = 2.49, which becomes 2. Coordinates are rounded to whole
// pixels first, so (27.4, 39.6) becomes (27, 40), straight below, and 24.6 counts as the centre
// row. Clicks above the row snap to 0 or 180 by side, and straight above gives 0.
TEST(WindAngleFromClick, TakesTheDirectionSeenFromTheCentreOnOrBelowTheCentreRow) {
    // A 57 x 53 pixel diagram has its centre at (27, 25).
    constexpr ClickCase kCases[] = {
        {"straight below", 27.0, 40.0, 90},
        {"on the centre row, right", 40.0, 25.0, 0},
        {"on the centre row, left", 10.0, 25.0, 180},
        {"at the centre", 27.0, 25.0, 0},
        {"below and right", 42.0, 40.0, 45},
        {"below and left", 12.0, 40.0, 135},
        {"just below the row, far right", 50.0, 26.0, 2},
        {"between pixels, rounded to straight below", 27.4, 39.6, 90},
        {"above, left", 10.0, 5.0, 180},
        {"above, right", 40.0, 5.0, 0},
        {"straight above", 27.0, 5.0, 0},
        {"just above the row, left", 10.0, 24.6, 180},
    };
    for (const ClickCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(core::WindAngleFromClick(c.x, c.y, 57.0, 53.0), c.expected);
    }
    // 100 x 80 pixels: the centre is (49, 39).
    EXPECT_EQ(core::WindAngleFromClick(49.0, 60.0, 100.0, 80.0), 90);
    // Above and left of (49, 39), so the angle snaps to 180.
    EXPECT_EQ(core::WindAngleFromClick(48.0, 20.0, 100.0, 80.0), 180);
}

}  // namespace
