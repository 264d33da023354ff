/*
 * Checks the round trip between the main window's model and its speed-for-power calculator. The
 * main model opens the calculator with its current set-up, the calculator is asked for a pedal
 * power, and the result of Use is handed back to the main model. The main test confirms that the
 * speed handed back needs the asked power once the main window recalculates, across gradients,
 * winds, the dynamo and drive efficiency. Other tests cover which quantity stays computed, an
 * unreachable power and the watts-per-kilogram caption, each for both decimal separators.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/speed_for_power/speed_for_power_model.h"
#include "mainwindow/main_window_model.h"
#include "model_fixture.h"

namespace mainwindow::testing {
namespace {

using calculators::speed_for_power::SpeedForPowerField;
using calculators::speed_for_power::SpeedForPowerModel;

class SpeedForPowerCycle : public ModelTest {
protected:
    // Opens the window on the main window's set-up, asks for the power and presses Use;
    // what Use handed back.
    std::vector<controls::FieldResult> UseSpeedFor(const std::string& watts) {
        // The calculator is built from the main window's opening values and loaded before the
        // watts are typed. The results of Use go straight back into the main model.
        SpeedForPowerModel window(app.DecimalSeparator, storage::SettingsFiles{},
                                  model.SpeedForPowerOpening());
        window.Form_Load();
        window.TextChanged(SpeedForPowerField::txt_watts, N(watts));
        const auto results = window.cmdUse_Click();
        model.UseSpeedForPower(results);
        return results;
    }
};

struct Ride {
    const char* name;
    const char* gradient;
    const char* windKmh;
    const char* windAngle;
    bool dynamo;
    const char* efficiency;
};

TEST_P(SpeedForPowerCycle, TheMainWindowsPowerAtTheUsedSpeedIsTheTarget) {
    const Ride rides[] = {
        {"flat", "0", "0", "0", false, "98.5"},
        {"8 % climb", "8", "0", "0", false, "98.5"},
        {"-6 % descent", "-6", "0", "0", false, "98.5"},
        {"head wind", "0", "25", "0", false, "98.5"},
        {"tail wind", "0", "25", "180", false, "98.5"},
        {"side wind", "0", "30", "90", false, "98.5"},
        {"dynamo on", "0", "0", "0", true, "98.5"},
        {"efficiency 95 %", "0", "0", "0", false, "95"},
    };
    for (const Ride& ride : rides) {
        // One of the powers is fractional, so the test's separator takes part in the typed text.
        for (const char* watts : {"75", "182.5", "350"}) {
            SCOPED_TRACE(std::string(ride.name) + " at " + watts + " W");
            Type(Field::txt_gradient, ride.gradient);
            Type(Field::txt_windspeed_kmh, ride.windKmh);
            Type(Field::txtWindAngleDegrees, ride.windAngle);
            Type(Field::txt_dynamo, "0.3");
            Type(Field::txt_t_efficiency, ride.efficiency);
            // The dynamo box is set on the model directly; the 0.3 typed above is the dynamo
            // figure used when it is on.
            model.chk_dynamo = ride.dynamo;
            model.cmd_calc_Click();
            const auto results = UseSpeedFor(watts);
            ASSERT_EQ(results.size(), 1U);
            EXPECT_EQ(results[0].field, "txt_mph");
            EXPECT_EQ(Text(Field::txt_mph), results[0].text);
            // The main window's power, worked out from the speed Use wrote into txt_mph, must land
            // within 0.05 W of the target.
            EXPECT_NEAR(app.PedalWatts, core::nfnCleanDecimalString(watts), 0.05);
            EXPECT_EQ(Beeps(), 0);
        }
    }
}

TEST_P(SpeedForPowerCycle, UseKeepsTheSpeedWhenTheSpeedWasWorkedOutFromDistanceAndTime) {
    // Speed starts as the worked-out quantity. Once Use supplies a speed, distance becomes the one
    // worked out instead.
    model.SetComputedQuantity(ComputedQuantity::Speed);
    UseSpeedFor("250");
    EXPECT_EQ(model.Computed(), ComputedQuantity::Distance);
    EXPECT_NEAR(app.PedalWatts, 250.0, 0.05);
}

TEST_P(SpeedForPowerCycle, AnUnreachablePowerHandsNothingBackAndChangesNothing) {
    const std::string mph = Text(Field::txt_mph);
    // 99999 W is out of the calculator's reach, so Use hands back nothing and the main speed stays
    // as it was.
    EXPECT_TRUE(UseSpeedFor("99999").empty());
    EXPECT_EQ(Text(Field::txt_mph), mph);
}

TEST_P(SpeedForPowerCycle, WattsPerKgFollowThePedalPowerAndHideWhenNoneIsNeeded) {
    Type(Field::txt_vertical_load_kg, "80");
    Type(Field::txt_mph, "20");
    model.cmd_calc_Click();
    ASSERT_TRUE(model.lbl_watts_per_kg.visible);
    // For example, 160 W for 80 kg gives 2.00. The caption has two decimals written with the
    // test's separator.
    const double expected = app.PedalWatts / 80.0;
    EXPECT_EQ(model.lbl_watts_per_kg.caption,
              core::FormatPattern(expected, "0.00", GetParam()) + " W/kg");
    EXPECT_NE(model.lbl_watts_per_kg.caption.find(GetParam()), std::string::npos);

    Type(Field::txt_gradient, "-10");
    model.cmd_calc_Click();
    // On a -10 % gradient no pedal power is needed, so the power caption reads "Not" and the
    // per-kilogram caption hides until power is needed again.
    ASSERT_EQ(model.lbl_pedals_watts.caption, "Not");
    EXPECT_FALSE(model.lbl_watts_per_kg.visible);

    Type(Field::txt_gradient, "0");
    model.cmd_calc_Click();
    EXPECT_TRUE(model.lbl_watts_per_kg.visible);
}

TEST_P(SpeedForPowerCycle, WattsPerKgOfAWorkedRide) {
    // 160 W at the pedals for 80 kg of bike and rider.
    Type(Field::txt_vertical_load_kg, "80");
    UseSpeedFor("160");
    EXPECT_EQ(model.lbl_watts_per_kg.caption, N("2.00 W/kg"));
}

// Every test runs with a full stop and with a comma as the decimal separator.
INSTANTIATE_TEST_SUITE_P(Separators, SpeedForPowerCycle, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow::testing
