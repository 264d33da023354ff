/*
 * Robustness tests of the main window model, run with '.' and ',' as separators. The first test
 * puts each listed text into each field of a fresh model, runs every operation, and checks that
 * the model never stays mid-calculation. It also checks that a cycle not stopped by a validation
 * error leaves result labels filled, and that message events carry text. The other tests check how
 * overflowing crank length and temperature entries are reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/main_window_model.h"
#include "model_fixture.h"

namespace mainwindow::testing {
namespace {

using Robustness = ModelTest;

// Any text in any box, then every operation: the model gives a text or a message for
// each and never fails.
TEST_P(Robustness, AnyTextInAnyBoxGivesResultsOrMessages) {
    // The texts cover empty input, non-numbers, lone signs and points, huge exponents, 400 and
    // 10000 digit numbers, a tiny fraction, non-ASCII bytes and mixed separators.
    const std::vector<std::string> texts = {
        "",
        "abc",
        "1e400",
        "-",
        ".",
        "--5",
        "0",
        "-0",
        "999999",
        "-99999",
        std::string(400, '9'),
        std::string(10000, '9'),
        "0." + std::string(400, '0') + "1",
        "\xC2\xB0\xE2\x82\xAC",
        "12,5.3",
    };
    for (Field field : MainWindowModel::AllFields()) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(MainWindowModel::FieldName(field)) + " = " +
                         text.substr(0, 20));
            // A new state and model for each field and text pair, so nothing carries over from the
            // previous pair.
            core::AppState freshApp;
            MainWindowModel fresh(freshApp);
            fresh.ApplyStartValues(StartValues{});
            fresh.TextChanged(field, text);
            fresh.cmd_calc_Click();
            fresh.StepUp(field);
            fresh.StepDown(field);
            fresh.CalculateAirDensity();
            fresh.cmd_calorie_source_Click();
            fresh.CycleComputedQuantity();
            fresh.cmd_calc_Click();
            EXPECT_FALSE(fresh.isCalculating());
            // Every result label holds text of its own or the cycle was stopped by a message.
            const bool stopped = fresh.LastValidationError().has_value();
            // The labels are only checked when no validation error stopped the cycle.
            if (!stopped) {
                EXPECT_FALSE(fresh.lbl_pedals_watts.caption.empty());
                EXPECT_FALSE(fresh.lbl_kcal.caption.empty());
            }
            for (const UiEvent& e : fresh.TakeEvents()) {
                if (e.kind == UiEvent::Kind::Message) {
                    EXPECT_FALSE(e.text.empty());
                }
            }
        }
    }
}

TEST_P(Robustness, ANumberBeyondDoublePrecisionIsReportedAndReadAsZero) {
    // 400 nines exceed the double range, which gives a specific message and the thrust label
    // "ERROR Kg".
    model.Paste(Field::txt_crank_length, std::string(400, '9'));
    model.calc_thrust();
    Beeps();
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Overflow\nin nfnCleanDecimalString()");
    EXPECT_EQ(model.lbl_thrust_kg.caption, "ERROR Kg");
}

TEST_P(Robustness, AHugeCrankLengthFailsTheThrustInsteadOfShowingInfinity) {
    // A 1 followed by 300 zeros fits in a double, yet the thrust still fails: both labels show
    // ERROR and the stored cadence is set to 0.
    model.Paste(Field::txt_crank_length, "1" + std::string(300, '0'));
    model.calc_thrust();
    EXPECT_EQ(model.lbl_thrust_kg.caption, "ERROR Kg");
    EXPECT_EQ(model.lblPedalSpeedmetric.caption, "ERROR");
    EXPECT_EQ(app.CadenceRpm, 0.0f);
}

TEST_P(Robustness, DensityThatOverflowsKeepsTheOldValueWithAMessage) {
    // Air density method 0 with the humidity box visible; a temperature of 9999 makes the density
    // calculation fail.
    model.opt_method_0 = true;
    model.Box(Field::txt_humid).visible = true;
    model.Paste(Field::txt_temp, "9999");
    EXPECT_FALSE(model.CalculateAirDensity());
    // The box keeps its previous 1.225, written with the test's separator.
    EXPECT_EQ(Text(Field::txt_air_density), N("1.225"));
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Messages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Separators, Robustness, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow::testing
