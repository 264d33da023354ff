/*
 * Checks turbo-trainer calibrations: the built-in Kingcycle table, the straight-line reading
 * TurboPowerAtSpeed takes between entries, and ShowTurboPower's watts and horsepower texts or its
 * out-of-range text. A calibration is a minimum speed, a maximum speed and a step, with entry i
 * holding the power at the minimum plus i steps. count() is the number of steps, so the full
 * Kingcycle table has count() + 1 entries.
 */
#include "core/turbo_calibration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "separators.h"

namespace {

using core::TurboCalibration;
using core_test::kSeparators;
using core_test::Localised;

// ShowTurboPower puts this same text in both fields when a speed lies off the table.
constexpr const char* kOutOfRange = "Out of range";

TEST(KingcycleCalibration, CoversZeroTo40MphInWholeMiles) {
    const TurboCalibration king = core::KingcycleCalibration();
    EXPECT_EQ(king.name, "Kingcycle");
    EXPECT_EQ(king.step, 1);
    EXPECT_EQ(king.minimumSpeed, 0);
    EXPECT_EQ(king.maximumSpeed, 40);
    EXPECT_FALSE(king.isKmh());
    EXPECT_EQ(king.count(), 40);
    ASSERT_EQ(king.powerTable.size(), 41u);
    const std::vector<std::int16_t> watts = {
        0,   2,   10,  15,  20,  25,  30,  35,  40,  46,  52,  60,  69,  80,
        90,  100, 110, 120, 138, 150, 161, 180, 200, 218, 232, 257, 279, 300,
        330, 352, 380, 412, 442, 480, 515, 550, 590, 630, 670, 720, 760,
    };
    EXPECT_EQ(king.powerTable, watts);
}

// 17.5 mph lies halfway between the 17 and 18 mph entries, 120 W and 138 W, and so shows 129.0.
// Likewise 39.9 mph gives 720 + 40 x 0.9 = 756. Watts are shown with one decimal and horsepower
// with three.
TEST(ShowTurboPower, ReadsTheBuiltInCurveBetweenItsEntries) {
    struct Case {
        float mph;
        const char* watts;  // with a full stop for the separator
        const char* horsepower;
    };
    constexpr Case kCases[] = {
        {35.0f, "550.0 Watts", "0.737 hp"},
        {17.5f, "129.0 Watts", "0.173 hp"},
        {40.0f, "760.0 Watts", "1.019 hp"},
        {0.0f, "0.0 Watts", "0.000 hp"},
        {0.5f, "1.0 Watts", "0.001 hp"},
        {20.25f, "165.8 Watts", "0.222 hp"},  // 161 + 19 x 0.25 = 165.75
        {39.9f, "756.0 Watts", "1.013 hp"},
    };
    const TurboCalibration king = core::KingcycleCalibration();
    for (char separator : kSeparators) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(::testing::Message() << c.mph << " mph, separator " << separator);
            const core::TurboPowerTexts texts = core::ShowTurboPower(king, c.mph, separator);
            EXPECT_EQ(texts.watts, Localised(c.watts, separator));
            EXPECT_EQ(texts.horsepower, Localised(c.horsepower, separator));
        }
    }
}

TEST(ShowTurboPower, NeverExtrapolatesBeyondTheCalibratedSpeeds) {
    const TurboCalibration king = core::KingcycleCalibration();
    // A speed just past either end, such as 40.1 or -0.1 mph, is refused rather than extended from
    // the end pair of entries.
    for (float mph : {40.1f, 41.0f, -0.1f, -5.0f}) {
        SCOPED_TRACE(mph);
        const core::TurboPowerTexts texts = core::ShowTurboPower(king, mph, '.');
        EXPECT_EQ(texts.watts, kOutOfRange);
        EXPECT_EQ(texts.horsepower, kOutOfRange);
    }
}

// 0 to 12 km/h in steps of 5: the table ends at 10, short of the maximum.
TurboCalibration StepFiveCalibration(std::int16_t maximum) {
    TurboCalibration calibration;
    calibration.name = "Test trainer";
    calibration.step = 5;
    calibration.minimumSpeed = 0;
    calibration.maximumSpeed = maximum;
    calibration.speedUnit = 1;
    // Holds the powers at 0, 5, 10, 15 and 20 km/h.
    calibration.powerTable = {0, 40, 100, 180, 300};
    return calibration;
}

// 12.7 km/h lies 2.7 into the 10 to 15 step, so it takes 2.7 / 5 of the rise from 100 to 180,
// which is 143.2. 19 km/h lies 4/5 of the way from 180 to 300, which is 276.
TEST(TurboPowerAtSpeed, DrawsAStraightLineBetweenEntriesAStepApart) {
    const TurboCalibration calibration = StepFiveCalibration(20);
    struct Case {
        float speed;
        float expected;
    };
    constexpr Case kCases[] = {
        {12.7f, 100.0f + (180.0f - 100.0f) * 2.7f / 5.0f},
        {10.0f, 100.0f},
        {0.0f, 0.0f},
        {2.5f, 20.0f},
        {19.0f, 276.0f},
        {20.0f, 300.0f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.speed);
        EXPECT_NEAR(core::TurboPowerAtSpeed(calibration, c.speed), c.expected, 1e-3);
    }
}

// With a maximum of 12 and a step of 5, count() is 2.4 rounded to 2. After the table is cut to
// three entries, 10 km/h is the last speed shown. 11 and 12 km/h are refused even though they lie
// within the maximum.
TEST(ShowTurboPower, RefusesASpeedBeyondTheLastTableEntry) {
    TurboCalibration calibration = StepFiveCalibration(12);
    calibration.powerTable.resize(3);  // entries 0, 5 and 10 km/h
    ASSERT_EQ(calibration.count(), 2);
    EXPECT_EQ(core::ShowTurboPower(calibration, 10.0f, '.').watts, "100.0 Watts");
    EXPECT_EQ(core::ShowTurboPower(calibration, 11.0f, '.').watts, kOutOfRange);
    EXPECT_EQ(core::ShowTurboPower(calibration, 12.0f, '.').horsepower, kOutOfRange);
}

// count() is (maximum - minimum) / step rounded to a whole number, with a half going to the even
// neighbour. So 15/10 = 1.5 and 25/10 = 2.5 both give 2, while 13/5 = 2.6 gives 3 and (30 - 10)/4
// gives 5.
TEST(TurboCalibration, RoundsAHalfStepCountToTheEvenNeighbour) {
    struct Case {
        std::int16_t minimum;
        std::int16_t maximum;
        std::int16_t step;
        int expected;
    };
    constexpr Case kCases[] = {
        {0, 40, 1, 40}, {0, 15, 10, 2}, {0, 25, 10, 2}, {0, 13, 5, 3}, {10, 30, 4, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.minimum << " to " << c.maximum << " by " << c.step);
        TurboCalibration calibration;
        calibration.minimumSpeed = c.minimum;
        calibration.maximumSpeed = c.maximum;
        calibration.step = c.step;
        EXPECT_EQ(calibration.count(), c.expected);
    }
}

}  // namespace
