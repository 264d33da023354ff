/*
 * Exercises the main window model's rules for its text boxes without a display, with every test
 * run once with '.' and once with ',' as the decimal separator. Each test drives the fixture's
 * model through typing, pasting or stepping a box. It then reads back box texts, box properties,
 * captions and the queued UI events. Paired boxes in two units rewrite each other, steps stop
 * short of each box's limits and may beep, and a step runs the calculation its box belongs to.
 * Texts with a decimal part go through the fixture's N helper, while plain integers are compared
 * as they stand.
 */
#include <gtest/gtest.h>

#include "mainwindow/main_window_model.h"
#include "model_fixture.h"

namespace mainwindow::testing {
namespace {

using FieldRules = ModelTest;

// One typed box and the text its paired box in the other unit must show afterwards; for example,
// 60 mph times 1.609344 gives 96.56 km/h.
struct TwinCase {
    Field typed;
    const char* text;
    Field twin;
    const char* twinText;
};

TEST_P(FieldRules, TypingInABoxRewritesItsTwinWithoutEcho) {
    // The twin's decimals depend on the pair: km/h and miles take two, Fahrenheit and Celsius one,
    // mm Hg none, and wind speed in mph one. For example, -4.4 °C times 1.8 plus 32 is 24.08,
    // which shows as 24.1 °F.
    const TwinCase cases[] = {
        {Field::txt_mph, "60", Field::txt_kmh, "96.56"},
        {Field::txt_kmh, "100", Field::txt_mph, "62.14"},
        {Field::txt_farenheight, "68", Field::txt_temp, "20.0"},
        {Field::txt_temp, "100", Field::txt_farenheight, "212.0"},
        {Field::txt_temp, "-4.4", Field::txt_farenheight, "24.1"},
        {Field::txt_inch_hg, "30", Field::txt_baro, "762"},
        {Field::txt_baro, "760", Field::txt_inch_hg, "29.9"},
        {Field::txt_dist_km, "10", Field::txt_dist_miles, "6.21"},
        {Field::txt_dist_miles, "10", Field::txt_dist_km, "16.09"},
        {Field::txt_windspeed_mph, "10", Field::txt_windspeed_kmh, "16.09"},
        {Field::txt_windspeed_kmh, "10", Field::txt_windspeed_mph, "6.2"},
    };
    for (const TwinCase& c : cases) {
        SCOPED_TRACE(MainWindowModel::FieldName(c.typed));
        // Typed a character at a time, as a user does.
        std::string typed;
        // Each prefix ("6", then "60") passes through the rule in turn, so the twin ends up
        // reflecting the whole text rather than its first character.
        for (char ch : std::string(c.text)) {
            typed += ch;
            Type(c.typed, typed);
        }
        EXPECT_EQ(Text(c.twin), N(c.twinText));
        // The typed box must still hold exactly what was typed, so rewriting the twin does not
        // feed back and overwrite it.
        EXPECT_EQ(Text(c.typed), N(c.text));
    }
}

TEST_P(FieldRules, TextThatIsNotANumberLeavesTheTwinAlone) {
    for (const char* text : {"-", "", "12a"}) {
        // The minus sign alone, the empty text and a trailing letter each leave Fahrenheit at the
        // value it held before the first of them.
        Type(Field::txt_temp, text);
        EXPECT_EQ(Text(Field::txt_farenheight), N("68.0"));
    }
    // The next number typed writes the twin again.
    Type(Field::txt_temp, "0");
    // 0 °C gives 32.0 °F, showing that the twin rule was not switched off by the rejected texts.
    EXPECT_EQ(Text(Field::txt_farenheight), N("32.0"));
}

TEST_P(FieldRules, GradientLengthFollowsItsSign) {
    // A lone minus sign keeps the limit at 4, and only "-1" raises it to 5, so a negative gradient
    // gets room for one more character.
    Type(Field::txt_gradient, "-");
    EXPECT_EQ(model.Box(Field::txt_gradient).maxLength, 4);
    Type(Field::txt_gradient, "-1");
    EXPECT_EQ(model.Box(Field::txt_gradient).maxLength, 5);
    // With the limit at 5, all five characters of "-12.5" fit.
    model.Paste(Field::txt_gradient, N("-12.5"));
    EXPECT_EQ(Text(Field::txt_gradient), N("-12.5"));
    Type(Field::txt_gradient, "3");
    // A positive value brings the limit back to 4, so the paste on the next line keeps only
    // "-10.".
    EXPECT_EQ(model.Box(Field::txt_gradient).maxLength, 4);
    // A paste over a positive gradient is cut at that box's limit of 4, as the window's is.
    model.Paste(Field::txt_gradient, N("-10.5"));
    EXPECT_EQ(Text(Field::txt_gradient), N("-10."));
    Type(Field::txt_gradient, "3");
    model.Paste(Field::txt_gradient, N("12.55"));
    EXPECT_EQ(Text(Field::txt_gradient), N("12.5"));
}

// Typing 200 is replaced by the 180 limit with one beep, while 180 itself and 90 bring none.
TEST_P(FieldRules, WindAngleAbove180IsClippedWithABeep) {
    Type(Field::txtWindAngleDegrees, "200");
    EXPECT_EQ(Text(Field::txtWindAngleDegrees), "180");
    EXPECT_EQ(Beeps(), 1);
    Type(Field::txtWindAngleDegrees, "180");
    Type(Field::txtWindAngleDegrees, "90");
    EXPECT_EQ(Beeps(), 0);
}

// One step of a box from a pasted starting text, with the text expected after it and the number of
// beeps the step alone produces.
struct StepCase {
    Field field;
    const char* before;
    bool up;
    const char* after;
    int beeps;
};

TEST_P(FieldRules, StepsKeepDecimalsAndRefuseToReachTheirLimits) {
    // Some refusals beep and others are silent, for example CD at 2 or the freewheel at 6. A
    // leading zero can be dropped, so 0.5 up gives ".6" and area 0.5 down gives ".49". "12." up
    // loses its point to give "13".
    const StepCase cases[] = {
        {Field::txt_t_efficiency, "98.5", true, "99.5", 0},
        {Field::txt_t_efficiency, "99.5", true, "99.5", 1},
        {Field::txt_vertical_load_kg, "1", false, "1", 1},
        {Field::txt_vertical_load_kg, "75", true, "76", 0},
        // A speed not above zero also makes the thrust calculator beep.
        {Field::txt_mph, "0.50", false, "-0.50", 1},
        {Field::txt_mph, "0", false, "0", 2},
        {Field::txt_mph, "35", false, "34", 0},
        {Field::txt_windspeed_kmh, "0.5", false, "0", 0},
        {Field::txt_windspeed_mph, "0", false, "0", 1},
        {Field::txt_gradient, "12.", true, "13", 0},
        {Field::txt_gradient, "-199", false, "-199", 1},
        {Field::txt_CD, "0.5", true, ".6", 0},
        {Field::txt_CD, "2", true, "2", 0},
        {Field::txt_CD, "0.1", false, "0.1", 0},
        {Field::txt_area, "0.5", false, ".49", 0},
        {Field::txt_air_density, "1.225", true, "1.226", 0},
        {Field::txt_min, "59", true, "59", 1},
        {Field::txt_sec, "0", false, "0", 1},
        {Field::txt_hrs, "1", true, "2", 0},
        {Field::txt_cal_efficiency, "100", true, "100", 1},
        {Field::txtWindAngleDegrees, "180", true, "180", 1},
        {Field::txtWindAngleDegrees, "0", false, "0", 1},
        {Field::txt_humid, "50", true, "51", 0},
        {Field::txt_freewheel, "7", false, "6", 0},
        {Field::txt_freewheel, "6", false, "6", 0},
        {Field::txt_chainring, "52", true, "53", 0},
        {Field::txt_tyre_circ, "211.5", true, "211.6", 0},
        {Field::txt_tyre_circ, "20", false, "20", 0},
        {Field::txt_crank_length, "999", true, "999", 0},
        {Field::txt_crank_length, "170", false, "169", 0},
        // Empty or garbled text steps from 0.
        {Field::txt_humid, "", true, "1", 0},
        {Field::txt_hrs, "x", true, "1", 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::string(MainWindowModel::FieldName(c.field)) + " " + c.before +
                     (c.up ? " up" : " down"));
        // The case is pasted and its events are drained first, so the beep count below covers only
        // the step.
        model.Paste(c.field, N(c.before));
        model.TakeEvents();
        if (c.up) {
            model.StepUp(c.field);
        } else {
            model.StepDown(c.field);
        }
        EXPECT_EQ(Text(c.field), N(c.after));
        EXPECT_EQ(Beeps(), c.beeps);
    }
}

// When time is the computed quantity, the distance still steps by one and keeps its two decimals.
// Its twin follows: 13.50 km divided by 1.609344 is 8.39 miles.
TEST_P(FieldRules, DistanceStepKeepsItsDecimalsWhenTheTimeIsComputed) {
    model.SetComputedQuantity(ComputedQuantity::Time);
    model.Paste(Field::txt_dist_km, N("12.50"));
    model.StepUp(Field::txt_dist_km);
    EXPECT_EQ(Text(Field::txt_dist_km), N("13.50"));
    EXPECT_EQ(Text(Field::txt_dist_miles), N("8.39"));
}

// The power caption names the speed of the last calculation. After the CD step it shows the pasted
// 20 mph, and after the refused efficiency step it shows 30 mph.
TEST_P(FieldRules, AStepRecalculatesEvenWhenRefused) {
    model.Paste(Field::txt_mph, "20");
    model.StepUp(Field::txt_CD);  // 1 -> 1.1
    EXPECT_EQ(model.fra_power.caption, "Power Required @  20 mph");
    model.Paste(Field::txt_mph, "30");
    model.Paste(Field::txt_t_efficiency, "99.5");
    model.StepUp(Field::txt_t_efficiency);
    EXPECT_EQ(model.fra_power.caption, "Power Required @  30 mph");
}

// The caption keeps the 35 mph from before the paste, so no full calculation ran. The cadence uses
// the new 53 x 14 at 20 mph: 53/14 x 2.115 m is 8.007 m a turn, and 536.5 m a minute over that is
// 67 rpm.
TEST_P(FieldRules, GearingStepsRunOnlyTheThrust) {
    model.Paste(Field::txt_mph, "20");
    model.StepUp(Field::txt_chainring);
    EXPECT_EQ(model.fra_power.caption, "Power Required @  35 mph");
    EXPECT_EQ(model.lbl_rpm.caption, "67 rpm");  // 32.19 km/h on 53 x 14
}

// The step takes Celsius from 20 down to 19. Fahrenheit follows at 19 x 1.8 + 32 = 66.2, and the
// density is rewritten from the new temperature.
TEST_P(FieldRules, AtmosphereStepsRecomputeTheDensityThenTheRide) {
    model.StepDown(Field::txt_temp);  // 19 deg C, 760 mm Hg, dry-air method
    EXPECT_EQ(Text(Field::txt_temp), "19");
    EXPECT_EQ(Text(Field::txt_farenheight), N("66.2"));
    EXPECT_EQ(Text(Field::txt_air_density), N("1.209"));
}

// Unlike a box that steps, these queue no events at all, not even the focus a step brings.
TEST_P(FieldRules, BoxesWithoutStepsIgnoreArrowKeys) {
    model.StepUp(Field::txt_rolling_coefficient);
    model.StepDown(Field::txt_dynamo);
    EXPECT_EQ(Text(Field::txt_rolling_coefficient), N("0.004"));
    EXPECT_EQ(Text(Field::txt_dynamo), N("0.55"));
    EXPECT_TRUE(model.TakeEvents().empty());
}

// The focus event comes first, ahead of anything the step's calculation adds.
TEST_P(FieldRules, AStepFocusesItsBox) {
    model.StepUp(Field::txt_vertical_load_kg);
    const UiEvents e = model.TakeEvents();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.front().kind, UiEvent::Kind::Focus);
    EXPECT_EQ(e.front().text, "txt_vertical_load_kg");
}

// The cut follows each box's own length: six characters for mph and two for hours. The crank
// length keeps all 10000 characters.
TEST_P(FieldRules, PasteIsCutToTheBoxLength) {
    model.Paste(Field::txt_mph, "123456789");
    EXPECT_EQ(Text(Field::txt_mph), "123456");
    model.Paste(Field::txt_hrs, "100");
    EXPECT_EQ(Text(Field::txt_hrs), "10");
    const std::string longText(10000, '7');
    model.Paste(Field::txt_crank_length, longText);
    EXPECT_EQ(Text(Field::txt_crank_length), longText);
}

// Each FieldRules test runs once per separator, and expected texts are built for that separator.
INSTANTIATE_TEST_SUITE_P(Separators, FieldRules, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow::testing
