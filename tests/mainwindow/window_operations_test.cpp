/*
 * These tests drive the main window's model with no display attached. Each test types into fields,
 * fires click handlers, and then reads back box text, captions, visibility, animation values and
 * queued events. They cover which of distance, time and speed is computed, the air density and
 * energy methods, clicks in the wind diagram, the apparent wind, the pedal speed units, the
 * cadence animation, and results that arrive from a companion. Every test runs once for each
 * decimal separator.
 */
#include <gtest/gtest.h>

#include "mainwindow/main_window_model.h"
#include "model_fixture.h"

namespace mainwindow::testing {
namespace {

using WindowOperations = ModelTest;

TEST_P(WindowOperations, DisabledPanelIsComputedFromTheOtherTwo) {
    // Speed computed: 40 km in 1 h 30 min.
    model.SetComputedQuantity(ComputedQuantity::Speed);
    // Hours keep their earlier value of 1, so the time is 1.5 h. 40 / 1.5 = 26.666 shows as 26.67
    // km/h, and its twin shows 16.57 mph.
    Type(Field::txt_dist_km, "40");
    Type(Field::txt_min, "30");
    model.cmd_calc_Click();
    EXPECT_EQ(Text(Field::txt_kmh), N("26.67"));
    EXPECT_EQ(Text(Field::txt_mph), N("16.57"));

    // Time computed: 50 km at 20 km/h.
    model.SetComputedQuantity(ComputedQuantity::Time);
    // 50 / 20 = 2.5 h, which shows as 2:30:0; seconds appear with no leading zero.
    Type(Field::txt_kmh, "20");
    Type(Field::txt_dist_km, "50");
    model.cmd_calc_Click();
    EXPECT_EQ(Text(Field::txt_hrs) + ":" + Text(Field::txt_min) + ":" + Text(Field::txt_sec),
              "2:30:0");

    // A time is cut, not rounded: 1.999 h.
    Type(Field::txt_kmh, "10");
    // 19.99 / 10 = 1.999 h. That is 59.94 min after the first hour, which is 59 min 56.4 s, and
    // the seconds are cut to 56.
    Type(Field::txt_dist_km, "19.99");
    model.cmd_calc_Click();
    EXPECT_EQ(Text(Field::txt_hrs) + ":" + Text(Field::txt_min) + ":" + Text(Field::txt_sec),
              "1:59:56");
}

TEST_P(WindowOperations, ZeroSpeedWithTimeAndDistanceComputesTheSpeedWhateverIsDisabled) {
    // Zero speed with a distance and a time given: 10 km in 0.5 h gives 20 km/h, whichever panel
    // is disabled.
    for (ComputedQuantity computed :
         {ComputedQuantity::Distance, ComputedQuantity::Time, ComputedQuantity::Speed}) {
        model.SetComputedQuantity(computed);
        Type(Field::txt_kmh, "0");
        Type(Field::txt_dist_km, "10");
        Type(Field::txt_hrs, "0");
        Type(Field::txt_min, "30");
        model.cmd_calc_Click();
        EXPECT_EQ(Text(Field::txt_kmh), N("20.00"));
    }
}

TEST_P(WindowOperations, ComputedTimeWithZeroSpeedAndDistanceReportsTheFailureAndGoesOn) {
    model.SetComputedQuantity(ComputedQuantity::Time);
    Type(Field::txt_kmh, "0");
    Type(Field::txt_dist_km, "0");
    model.cmd_calc_Click();
    // Division by zero beeps and queues its message. The power frame's caption is still updated
    // afterwards, which shows that the calculation carried on past the failure.
    EXPECT_GE(Beeps(), 1);
    EXPECT_EQ(Messages().front(), "Division by zero");
    EXPECT_EQ(Text(Field::txt_hrs), "1");
    EXPECT_EQ(model.fra_power.caption, "Power Required @  0 mph");
}

TEST_P(WindowOperations, PanelClicksRotateTheComputedQuantity) {
    // The cycle starts from Distance and goes Time, Speed, Distance. Only the panel of the
    // computed quantity is disabled.
    model.CycleComputedQuantity();
    EXPECT_EQ(model.Computed(), ComputedQuantity::Time);
    EXPECT_FALSE(model.fra_time.enabled);
    model.CycleComputedQuantity();
    EXPECT_EQ(model.Computed(), ComputedQuantity::Speed);
    model.CycleComputedQuantity();
    EXPECT_EQ(model.Computed(), ComputedQuantity::Distance);
    EXPECT_TRUE(model.fra_time.enabled && model.fra_speed.enabled && !model.fra_distance.enabled);
}

TEST_P(WindowOperations, AirDensityMethodsAndTheirMessages) {
    model.cmd_calc_density_Click();
    // 1.205 is the density from the start values. Method 0 shows the humidity box and recomputes
    // to 1.199. At 100% humidity the result drops to 1.194.
    EXPECT_EQ(Text(Field::txt_air_density), N("1.205"));

    model.opt_method_Click(0);
    EXPECT_TRUE(model.Box(Field::txt_humid).visible);
    EXPECT_EQ(Text(Field::txt_air_density), N("1.199"));
    Type(Field::txt_humid, "100");
    model.cmd_calc_density_Click();
    EXPECT_EQ(Text(Field::txt_air_density), N("1.194"));

    model.opt_method_Click(1);
    EXPECT_FALSE(model.Box(Field::txt_humid).visible);
    // Events from earlier steps are discarded here, so only the messages from the next calculation
    // are checked.
    model.TakeEvents();
    Type(Field::txt_humid, "101");
    model.cmd_calc_density_Click();
    // Messages() stays empty until Beeps() has been called. After that the humidity message
    // appears, even though method 1 hides the humidity box, and the density falls back to 1.205.
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    Beeps();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid Humidity (0 to 100%)"});
    EXPECT_EQ(Text(Field::txt_air_density), N("1.205"));

    Type(Field::txt_humid, "50");
    Type(Field::txt_baro, "0");
    // A pressure of zero makes the calculation return false and queue its own message.
    EXPECT_FALSE(model.CalculateAirDensity());
    Beeps();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid Pressure"});
}

TEST_P(WindowOperations, EnergyMethodSwitchShowsOrHidesTheEfficiency) {
    // Method 1 hides the efficiency box and changes the kcal caption. Method 0 shows the box again
    // with a different caption.
    model.opt_calorie_Click(1);
    EXPECT_FALSE(model.Box(Field::txt_cal_efficiency).visible);
    const std::string method2 = model.lbl_kcal.caption;
    model.opt_calorie_Click(0);
    EXPECT_TRUE(model.Box(Field::txt_cal_efficiency).visible);
    EXPECT_NE(model.lbl_kcal.caption, method2);
}

TEST_P(WindowOperations, ClickInTheWindDiagramSetsTheAngle) {
    struct Click {
        double x, y;
        const char* angle;
    } clicks[] = {
        {27, 60, "90"},  // straight below the centre of a 56 x 53 picture (centre 27, 25)
        {50, 25, "0"},   // level, right
        {5, 10, "180"},  // above, left
        {27, 25, "0"},   // the centre
        {5, 25, "180"},  // level, left
        {50, 48, "45"},  // below, right, at 45 degrees
    };
    for (const Click& c : clicks) {
        // A click below the picture's 53-pixel height still sets an angle, and a click on the
        // centre gives 0.
        model.picWindVectors_MouseDown(c.x, c.y, 56, 53);
        EXPECT_EQ(Text(Field::txtWindAngleDegrees), c.angle) << c.x << "," << c.y;
    }
}

TEST_P(WindowOperations, HeadAndTailWindsChangeTheApparentWind) {
    Type(Field::txt_kmh, "20");
    Type(Field::txt_windspeed_kmh, "20");
    model.cmd_calc_Click();
    // A bike at 20 km/h into a 20 km/h head wind gives an apparent wind of 40 km/h (24.9 mph) at 0
    // degrees.
    EXPECT_EQ(model.lblCorrectedWindSpeed.caption, N("Apparent Wind Speed = 24.9mph (40.00kmh)"));
    EXPECT_EQ(model.lblBikeAirSpeed.caption, "Apparent wind angle = " + N("0.00") + ".deg");
    EXPECT_TRUE(model.lblCorrectedWindSpeed.visible);
    EXPECT_NEAR(model.mApparentWindKMH, 40.0f, 0.01f);

    Type(Field::txt_windspeed_kmh, "30");
    // A 30 km/h tail wind against a 20 km/h bike comes from behind at 180 degrees, so the drag
    // power turns negative.
    Type(Field::txtWindAngleDegrees, "180");
    model.cmd_calc_Click();
    EXPECT_EQ(model.lblBikeAirSpeed.caption, "Apparent wind angle = " + N("180.00") + ".deg");
    EXPECT_EQ(model.lbl_drag_watts.caption.front(), '-');
}

TEST_P(WindowOperations, PedalSpeedUnitsToggleOnTheTitle) {
    // Each click on the title switches the pedal speed between per-minute and per-second units.
    model.lblPedalSpeedTitle_Click();
    EXPECT_NE(model.lblPedalSpeedmetric.caption.find("metres/min"), std::string::npos);
    EXPECT_NE(model.lblPedalSpeedImp.caption.find("feet/min"), std::string::npos);
    model.lblPedalSpeedTitle_Click();
    EXPECT_NE(model.lblPedalSpeedmetric.caption.find("metres/sec"), std::string::npos);
}

TEST_P(WindowOperations, CadenceSetsTheAnimationAndCoastingPicksTheStillFrame) {
    // 52 x 14 on 211.5 cm at 35 km/h: 74 rpm.
    Type(Field::txt_kmh, "35");
    model.cmd_calc_Click();
    EXPECT_EQ(model.lbl_rpm.caption, "74 rpm");
    EXPECT_EQ(model.cadenceIntervalMs, 270);

    Type(Field::txt_gradient, "-15");
    // On a -15% descent with the dynamo on, the interval drops to 0 and the still frame becomes 5.
    model.chk_dynamo_Click(true);
    EXPECT_EQ(model.cadenceIntervalMs, 0);
    EXPECT_EQ(model.stillFrame, 5);
    model.cmd_calorie_source_Click();  // Turbo: the trainer still takes power at 35 km/h
    EXPECT_GT(model.cadenceIntervalMs, 0);
}

TEST_P(WindowOperations, ACompanionResultGoesIntoItsBoxAsAPasteWould) {
    // The result text 208.25 is cut to the box's length, giving 208.2. Setting mph also sets its
    // km/h twin: 20 × 1.609344 = 32.19.
    EXPECT_TRUE(model.ApplyResult({"txt_tyre_circ", N("208.25")}));
    EXPECT_EQ(Text(Field::txt_tyre_circ), N("208.2"));  // cut to the box's MaxLength
    EXPECT_TRUE(model.ApplyResult({"txt_mph", N("20")}));
    EXPECT_EQ(Text(Field::txt_kmh), N("32.19"));  // the twin follows

    const std::string before = Text(Field::txt_CD);
    // An unknown box name returns false and changes no box; the drag box is checked as an example.
    EXPECT_FALSE(model.ApplyResult({"txt_nothing", "1"}));
    EXPECT_EQ(Text(Field::txt_CD), before);
}

INSTANTIATE_TEST_SUITE_P(Separators, WindowOperations, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow::testing
