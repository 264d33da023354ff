/*
 * Checks the main window model's calculation cycle: the default box texts after start-up, the
 * figures one press of Calculate shows, the validation stops with their beep, message, focus and
 * select-all events, and the turbo-trainer mode. Most tests use the ModelTest fixture, run once
 * with '.' and once with ',' as the decimal separator, and expected numbers that carry a decimal
 * point go through the fixture's N. Several tests press Calculate twice and compare every caption
 * and box text, to show that one press already gives settled figures. Hook subclasses watch nested
 * calls and drawing order, and a last test drives two models over separate AppState objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/main_window_model.h"
#include "model_fixture.h"

namespace mainwindow::testing {
namespace {

using CalculateCycle = ModelTest;

// Read with the next test's one-hour ride, the hours, minutes and seconds boxes hold 1, 0 and 0.
// Distance is the quantity computed at start-up.
TEST_P(CalculateCycle, FirstStartFillsTheBoxesWithTheirDefaults) {
    EXPECT_EQ(Text(Field::txt_baro), "760");
    EXPECT_EQ(Text(Field::txt_inch_hg), N("29.9"));
    EXPECT_EQ(Text(Field::txt_temp), "20");
    EXPECT_EQ(Text(Field::txt_farenheight), N("68.0"));
    EXPECT_EQ(Text(Field::txt_mph), "35");
    EXPECT_EQ(Text(Field::txt_kmh), N("56.33"));
    EXPECT_EQ(Text(Field::txt_air_density), N("1.225"));
    EXPECT_EQ(Text(Field::txt_area), N("0.5"));
    EXPECT_EQ(Text(Field::txt_t_efficiency), N("98.5"));
    EXPECT_EQ(Text(Field::txt_rolling_coefficient), N("0.004"));
    EXPECT_EQ(Text(Field::txt_tyre_circ), N("211.5"));
    EXPECT_EQ(Text(Field::txt_hrs) + Text(Field::txt_min) + Text(Field::txt_sec), "100");
    EXPECT_EQ(Text(Field::txt_chainring) + "x" + Text(Field::txt_freewheel), "52x14");
    EXPECT_FALSE(model.opt_method_0);
    EXPECT_FALSE(model.Box(Field::txt_humid).visible);
    EXPECT_TRUE(model.opt_calorie_0);
    EXPECT_EQ(model.Computed(), ComputedQuantity::Distance);
    EXPECT_FALSE(model.fra_thrust.visible);
    EXPECT_FALSE(model.fra_dynamo.visible);
    EXPECT_EQ(model.fra_turbo.caption, "Kingcycle");
}

// 35 mph for one hour gives 35.00 miles, or 35 × 1.609344 = 56.33 km. The pedal power is a float,
// so it is compared within 0.05 W and not as text.
TEST_P(CalculateCycle, StartUpCycleShowsTheRideAt35MphForOneHour) {
    EXPECT_EQ(model.fra_power.caption, "Power Required @  35 mph");
    EXPECT_EQ(model.lbl_turbo_watts.caption, N("550.0 Watts"));
    EXPECT_EQ(model.lbl_turbo_hp.caption, N("0.737 hp"));
    EXPECT_EQ(model.lbl_drag_watts.caption, N("1173.1 watts"));
    EXPECT_EQ(model.lbl_rolling_resistance_watt.caption, N("46.0 watts"));
    EXPECT_EQ(model.lbl_gravity_watts.caption, N("0.0 watts"));
    EXPECT_EQ(model.lbl_dynamo_watts.caption, N("0.00 watts"));
    EXPECT_EQ(Text(Field::txt_dist_miles), N("35.00"));
    EXPECT_EQ(Text(Field::txt_dist_km), N("56.33"));
    EXPECT_EQ(model.lblBikeAirSpeed.caption, "Apparent wind angle = " + N("0.00") + ".deg");
    EXPECT_EQ(model.lbl_rpm.caption, "120 rpm");
    EXPECT_EQ(model.lblRPMPedals.caption, "120 rpm");
    EXPECT_FLOAT_EQ(app.CadenceRpm, 120.0f);
    EXPECT_NEAR(app.PedalWatts, 1237.4, 0.05);
}

// Each speed is typed and calculated once. As a check, 35.1 mph is 56.488 km, and 16394.3 kJ /
// 56.488 km = 290.23 kJ/km.
TEST_P(CalculateCycle, EnergyFiguresUseThePedalPowerWithAllItsDigits) {
    // Rides of one hour whose energy lies next to a rounding step: the pedal power held
    // as a single would show the neighbouring text.
    struct Case {
        const char* mph;
        const char* kjoule;
        const char* kjPerKm;
    } cases[] = {
        {"35.1", "16394.3 kJ", "290.23 kJ/km"},
        {"27.575", "8311.4 kJ", "187.29 kJ/km"},
        {"39.55", "23119.1 kJ", "363.22 kJ/km"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mph);
        Type(Field::txt_mph, c.mph);
        model.cmd_calc_Click();
        EXPECT_EQ(model.lbl_kjoule.caption, N(c.kjoule));
        EXPECT_EQ(model.lbl_kj_per_km.caption, N(c.kjPerKm));
    }
}

// 20 mph × 1.609344 = 32.19 km for the hour.
TEST_P(CalculateCycle, WorkedRideGivesRollingAndDragPower) {
    Type(Field::txt_mph, "20");
    Type(Field::txt_vertical_load_kg, "80");
    Type(Field::txt_CD, "0.5");
    Type(Field::txt_air_density, "1.226");
    model.cmd_calc_Click();
    EXPECT_EQ(model.lbl_rolling_resistance_watt.caption, N("28.1 watts"));
    EXPECT_EQ(model.lbl_drag_watts.caption, N("109.5 watts"));
    // 20 mph for an hour with the distance computed.
    EXPECT_EQ(Text(Field::txt_dist_km), N("32.19"));
    EXPECT_EQ(Text(Field::txt_dist_miles), N("20.00"));
}

// The expected caption carries no N, so it keeps the full stop under the ',' instance as well.
TEST_P(CalculateCycle, PowerCaptionShowsTheSpeedWithAFullStopAndALeadingBlank) {
    Type(Field::txt_mph, "20.5");
    model.cmd_calc_Click();
    EXPECT_EQ(model.fra_power.caption, "Power Required @  20.5 mph");
}

// The four events are expected in this order: the message box titled Vantrix second, then focus on
// txt_CD, then select-all. The unchanged drag caption shows that the cycle stopped before writing
// its figures.
TEST_P(CalculateCycle, ZeroDragCoefficientStopsTheCycleWithAMessageOnTheBox) {
    const std::string dragBefore = model.lbl_drag_watts.caption;
    Type(Field::txt_CD, "0");
    Type(Field::txt_mph, "10");
    model.cmd_calc_Click();
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Must enter a number larger than zero"});
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].title, "Vantrix");
    EXPECT_EQ(events[2].kind, UiEvent::Kind::Focus);
    EXPECT_EQ(events[2].text, "txt_CD");
    EXPECT_EQ(events[3].kind, UiEvent::Kind::SelectAll);
    EXPECT_EQ(model.lbl_drag_watts.caption, dragBefore);
    ASSERT_TRUE(model.LastValidationError());
    EXPECT_EQ(model.LastValidationError()->field, "txt_CD");

    // The guard was cleared: correcting the box calculates again.
    Type(Field::txt_CD, "0.5");
    model.cmd_calc_Click();
    EXPECT_EQ(Beeps(), 0);
    EXPECT_NE(model.lbl_drag_watts.caption, dragBefore);
}

// Calorie option 1 hides the calorific efficiency box, yet its zero still stops the cycle.
// TakeEvents drops what was queued earlier, so only this press's events are searched for a focus.
TEST_P(CalculateCycle, HiddenCalorificEfficiencyIsStillCheckedButNotFocused) {
    model.opt_calorie_Click(1);
    ASSERT_FALSE(model.Box(Field::txt_cal_efficiency).visible);
    Type(Field::txt_cal_efficiency, "0");
    model.TakeEvents();
    model.cmd_calc_Click();
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Must enter a number larger than zero"});
    for (const UiEvent& e : events) {
        EXPECT_NE(e.kind, UiEvent::Kind::Focus);
    }
}

// Zero hours, with the minutes and seconds left at 0, gives no time at all. The error is tied to
// the seconds box, not the hours box that was typed.
TEST_P(CalculateCycle, NoTimeAsksForATimeOnTheSecondsBox) {
    Type(Field::txt_hrs, "0");
    model.cmd_calc_Click();
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Must enter a time!"});
    EXPECT_EQ(model.LastValidationError()->field, "txt_sec");
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const UiEvent& e) {
        return e.kind == UiEvent::Kind::Focus && e.text == "txt_sec";
    }));
}

// Computing the time from 0 km quietly writes 0, 0 and 0 with no beep. Every later press then
// fails the time check, which the loop shows twice.
TEST_P(CalculateCycle, ComputedTimeWithNoDistanceStopsEveryLaterCycle) {
    model.SetComputedQuantity(ComputedQuantity::Time);
    Type(Field::txt_dist_km, "0");
    model.cmd_calc_Click();
    EXPECT_EQ(Text(Field::txt_hrs) + Text(Field::txt_min) + Text(Field::txt_sec), "000");
    EXPECT_EQ(Beeps(), 0);
    for (int press = 0; press < 2; ++press) {
        model.cmd_calc_Click();
        Beeps();
        EXPECT_EQ(Messages(), std::vector<std::string>{"Must enter a time!"});
    }
}

// At -20 % gradient no pedal power is needed, so energy falls back to the resting 1.4 kcal/min:
// 1.4 × 60 min = 84.0 Kcal. The cadence interval and still frame are checked as the free-wheeling
// state.
TEST_P(CalculateCycle, SteepDescentNeedsNoPedallingAndFallsBackToRestingEnergy) {
    Type(Field::txt_gradient, "-20");
    model.cmd_calc_Click();
    EXPECT_EQ(model.lbl_pedals_watts.caption, "Not");
    EXPECT_EQ(model.lbl_pedals_hp.caption, "needed");
    EXPECT_EQ(model.lbl_trans_watt.caption, N("0.0 watts"));
    EXPECT_EQ(model.lbl_kcal_per_min.caption, N("1.4 kcal/min"));
    EXPECT_EQ(model.lbl_kcal.caption, N("84.0 Kcal"));
    EXPECT_EQ(model.lbl_rpm.caption, "0 rpm");
    EXPECT_EQ(model.lbl_thrust_kg.caption, "0 Kg");
    EXPECT_TRUE(model.lblFreeWheelingIndicator.visible);
    EXPECT_EQ(model.cadenceIntervalMs, 0);
    EXPECT_EQ(model.stillFrame, 2);
}

TEST_P(CalculateCycle, CalculatingTwiceGivesTheSameTexts) {
    model.cmd_calc_Click();
    const std::string first = model.lbl_pedals_watts.caption + model.lbl_kcal.caption +
                              model.lbl_kj_per_km.caption + model.lbl_thrust_kg.caption;
    model.cmd_calc_Click();
    EXPECT_EQ(model.lbl_pedals_watts.caption + model.lbl_kcal.caption +
                  model.lbl_kj_per_km.caption + model.lbl_thrust_kg.caption,
              first);
}

// Besides the ERROR texts, the rpm caption empties and the thrust title switches to "Mean Force on
// Pedals".
TEST_P(CalculateCycle, ZeroSpeedGivesErrorTextsForDistanceAndThrust) {
    // With a distance the cycle would work the speed out from it.
    Type(Field::txt_dist_km, "0");
    Type(Field::txt_mph, "0");
    model.cmd_calc_Click();
    EXPECT_EQ(model.lbl_kcal_per_mile.caption, "ERROR kcal/mile");
    EXPECT_EQ(model.lbl_kj_per_km.caption, "ERROR kJ/km");
    EXPECT_EQ(model.lbl_thrust_kg.caption, "ERROR Kg");
    EXPECT_EQ(model.lbl_thrust_lbs.caption, "ERROR lbs");
    EXPECT_EQ(model.lblPedalSpeedmetric.caption, "ERROR");
    EXPECT_EQ(model.lbl_rpm.caption, "");
    EXPECT_EQ(model.lbl_thrust_title.caption, "Mean Force on Pedals");
    EXPECT_GE(Beeps(), 1);
}

// Each case of the one-press test runs once on the road and once on the trainer.
enum class Mode { Road, Turbo };

// Every caption and box text of the window.
std::vector<std::string> AllFigures(const MainWindowModel& shown) {
    // Each figure is prefixed with its control's name so a mismatch names the control. Labels come
    // first, then panels, then boxes, in the order the model lists them.
    std::vector<std::string> figures;
    for (const controls::NamedLabel& label : shown.NamedLabels()) {
        figures.push_back(std::string(label.name) + "=" + label.label->caption);
    }
    for (const controls::NamedPanel& panel : shown.NamedPanels()) {
        figures.push_back(std::string(panel.name) + "=" + panel.panel->caption);
    }
    for (Field field : MainWindowModel::AllFields()) {
        figures.push_back(std::string(MainWindowModel::FieldName(field)) + "=" +
                          shown.Box(field).text);
    }
    return figures;
}

// The mode button toggles: the first press gives Turbo and yellow, the second gives Road and blue.
// For 550 W: 550 / 0.28 = 1964 W = 117.9 kJ/min, and 1.4 kcal/min adds 5.9 kJ/min, which makes
// 123.7.
TEST_P(CalculateCycle, TurboModeBasesEnergyOnTheTrainerPowerItShows) {
    model.cmd_calorie_source_Click();
    EXPECT_EQ(model.cmd_calorie_source.caption, "Turbo");
    EXPECT_TRUE(app.TurboMode);
    EXPECT_TRUE(model.fra_thrust.visible);
    EXPECT_FALSE(model.fra_losses.visible);
    EXPECT_EQ(model.ModeColour(), kModeYellow);
    // The trainer at 35 mph takes 550 W: Method 1 at 28 % with 1.4 kcal/min resting.
    EXPECT_EQ(model.lbl_kj_per_min.caption, N("123.7 kJ/min"));
    // The pedal force follows the trainer power too.
    EXPECT_EQ(model.lbl_thrust_kg.caption, N("13.12 Kg"));

    // Beyond the table the trainer power is out of range: one press leaves the resting
    // energy alone and the per-distance figures fail (they used to wait for a second press).
    Type(Field::txt_mph, "45");
    model.cmd_calc_Click();
    EXPECT_EQ(model.lbl_turbo_watts.caption, "Out of range");
    EXPECT_EQ(model.lbl_kcal_per_min.caption, N("1.4 kcal/min"));
    EXPECT_EQ(model.lbl_kcal_per_mile.caption, "ERROR kcal/mile");
    EXPECT_EQ(model.lbl_kj_per_km.caption, "ERROR kJ/km");

    // Back in range, the first press bases every energy figure on the power it shows.
    Type(Field::txt_mph, "20");
    // A second press must change none of the figures, which shows that the first press already
    // used the in-range trainer power.
    model.cmd_calc_Click();
    EXPECT_EQ(model.lbl_turbo_watts.caption, N("161.0 Watts"));
    const std::vector<std::string> firstPress = AllFigures(model);
    EXPECT_NE(model.lbl_kcal_per_mile.caption, "ERROR kcal/mile");
    model.cmd_calc_Click();
    EXPECT_EQ(AllFigures(model), firstPress);

    model.cmd_calorie_source_Click();
    EXPECT_EQ(model.cmd_calorie_source.caption, "Road");
    EXPECT_FALSE(app.TurboMode);
    EXPECT_EQ(model.ModeColour(), kModeBlue);
    EXPECT_TRUE(model.fra_thrust.visible);
}

// 40 km in 1.5 h is 26.67 km/h = 16.57 mph. 50 km with the time computed leaves 20 mph. 30 km in
// 45 min is 40 km/h = 24.85 mph, which replaces the 0 in the box.
TEST_P(CalculateCycle, OnePressShowsEveryFigureForTheSpeedItWorksOut) {
    struct Case {
        ComputedQuantity computed;
        const char* hours;
        const char* minutes;
        const char* km;
        const char* mph;
        const char* mphAfter;
    };
    // Speed computed from 40 km in 1 h 30 min; time computed from 50 km at 20 mph; and the
    // speed worked out from a distance while the box holds 0.
    for (const Case& c : {Case{ComputedQuantity::Speed, "1", "30", "40", "32", "16.57"},
                          Case{ComputedQuantity::Time, "1", "0", "50", "20", "20"},
                          Case{ComputedQuantity::Distance, "0", "45", "30", "0", "24.85"}}) {
        // Each case and mode gets a fresh AppState and model, so the turbo state of one run cannot
        // leak into the next. The caption expectation uses mphAfter without N, keeping the full
        // stop.
        for (const Mode mode : {Mode::Road, Mode::Turbo}) {
            SCOPED_TRACE(std::string(c.mph) + (mode == Mode::Turbo ? " turbo" : " road"));
            core::AppState caseApp;
            caseApp.DecimalSeparator = GetParam();
            MainWindowModel window(caseApp);
            window.ApplyStartValues(StartValues{});
            window.cmd_calc_Click();
            if (mode == Mode::Turbo) {
                window.cmd_calorie_source_Click();
            }
            window.SetComputedQuantity(c.computed);
            window.TextChanged(Field::txt_mph, N(c.mph));
            window.TextChanged(Field::txt_hrs, c.hours);
            window.TextChanged(Field::txt_min, c.minutes);
            window.TextChanged(Field::txt_dist_km, N(c.km));
            window.cmd_calc_Click();
            EXPECT_EQ(window.Box(Field::txt_mph).text, N(c.mphAfter));
            EXPECT_EQ(window.fra_power.caption,
                      std::string("Power Required @  ") + c.mphAfter + " mph");
            const std::vector<std::string> firstPress = AllFigures(window);
            window.cmd_calc_Click();
            EXPECT_EQ(AllFigures(window), firstPress);
        }
    }
}

// ShowSlope presses Calculate again from inside a cycle. One call shows that the inner press
// returned before reaching ShowSlope, and isCalculating false shows that the guard was released
// afterwards.
TEST_P(CalculateCycle, NestedCycleReturnsAtOnce) {
    class Nesting : public MainWindowHooks {
    public:
        MainWindowModel* model = nullptr;
        int nested = 0;
        void ShowSlope(float) override {
            ++nested;
            model->cmd_calc_Click();
        }
    } hooks;
    MainWindowModel nestingModel(app, &hooks);
    hooks.model = &nestingModel;
    nestingModel.ApplyStartValues(StartValues{});
    nestingModel.cmd_calc_Click();
    EXPECT_EQ(hooks.nested, 1);
    EXPECT_FALSE(nestingModel.isCalculating());
}

// With the wind at 180 degrees, the expected 10 km/h (2.78 m/s) is the wind's 30 km/h less the
// bike's 20 km/h. The caption is captured inside the hook to prove it was written before the
// diagram was drawn.
TEST_P(CalculateCycle, WindDiagramIsDrawnForTheApparentWindAfterTheCaptions) {
    class Recorder : public MainWindowHooks {
    public:
        const MainWindowModel* model = nullptr;
        core::ApparentWind wind;
        std::string captionWhenDrawn;
        void DrawWindVectorDiagram(const core::ApparentWind& w) override {
            wind = w;
            captionWhenDrawn = model->lblCorrectedWindSpeed.caption;
        }
    } hooks;
    MainWindowModel drawn(app, &hooks);
    hooks.model = &drawn;
    drawn.ApplyStartValues(StartValues{});
    drawn.TextChanged(Field::txt_kmh, "20");
    drawn.TextChanged(Field::txt_windspeed_kmh, "30");
    drawn.TextChanged(Field::txtWindAngleDegrees, "180");
    drawn.cmd_calc_Click();
    EXPECT_NEAR(hooks.wind.windAngleDegrees, 180.0, 1e-9);
    EXPECT_NEAR(hooks.wind.angleDegrees, 180.0, 1e-6);
    EXPECT_NEAR(hooks.wind.speedMps, 10.0 * 0.277777, 0.01);  // the bike at 12.43 mph
    EXPECT_EQ(hooks.captionWhenDrawn, drawn.lblCorrectedWindSpeed.caption);
}

// Setting the trigger to "1" runs one cycle and puts "0" back. 617.28 km / 0.5 h = 1234.56 km/h is
// cut to 1234.5, and 1234.5 / 1.609344 = 767.08.
TEST_P(CalculateCycle, DdeTriggerRunsOneCycleAndResets) {
    Type(Field::txt_mph, "20");
    model.SetDdeTrigger("1");
    EXPECT_EQ(model.dde_trigger.caption, "0");
    EXPECT_EQ(model.fra_power.caption, "Power Required @  20 mph");

    // 617.28 km in half an hour: the computed 1234.56 km/h is cut to six characters,
    // and the mph box follows the cut value (767.12 before the cut).
    model.SetComputedQuantity(ComputedQuantity::Speed);
    Type(Field::txt_hrs, "0");
    Type(Field::txt_min, "30");
    Type(Field::txt_dist_km, "617.28");
    model.SetDdeTrigger("1");
    EXPECT_EQ(Text(Field::txt_kmh), N("1234.5"));
    EXPECT_EQ(Text(Field::txt_mph), N("767.08"));
}

// Every TEST_P above runs with a full stop and with a comma.
INSTANTIATE_TEST_SUITE_P(Separators, CalculateCycle, ::testing::Values('.', ','));

// Two windows over their own application states, driven in turns: each writes every
// number with its own state's separator, whatever the other one last did.
TEST(CalculateCycleSideBySide, EachApplicationStateKeepsItsOwnSeparator) {
    // The stop model keeps the AppState's default separator, which the expectations show to be
    // '.'. 12.5 mph × 1.609344 = 20.12 km/h in both models.
    core::AppState stopApp;
    core::AppState commaApp;
    commaApp.DecimalSeparator = ',';
    MainWindowModel stop(stopApp);
    MainWindowModel comma(commaApp);
    stop.ApplyStartValues(StartValues{});
    comma.ApplyStartValues(StartValues{});
    stop.cmd_calc_Click();
    comma.cmd_calc_Click();
    comma.TextChanged(Field::txt_mph, "12,5");
    stop.TextChanged(Field::txt_mph, "12.5");
    stop.cmd_calc_Click();
    comma.cmd_calc_Click();

    EXPECT_EQ(stop.Box(Field::txt_kmh).text, "20.12");
    EXPECT_EQ(comma.Box(Field::txt_kmh).text, "20,12");
    EXPECT_EQ(stop.Box(Field::txt_area).text, "0.5");
    EXPECT_EQ(comma.Box(Field::txt_area).text, "0,5");
    EXPECT_EQ(stop.lblBikeAirSpeed.caption, "Apparent wind angle = 0.00.deg");
    EXPECT_EQ(comma.lblBikeAirSpeed.caption, "Apparent wind angle = 0,00.deg");
    // All the texts picked here carry a decimal point. The loop requires a full stop and no comma
    // in the stop model's text, and the comma model's text must be the same text with ',' put in
    // by InUserNotation.
    const auto shownTexts = [](const MainWindowModel& model) {
        return std::vector<std::string>{
            model.Box(Field::txt_air_density).text,
            model.Box(Field::txt_dist_km).text,
            model.lbl_turbo_watts.caption,
            model.lbl_drag_watts.caption,
            model.lbl_kcal.caption,
            model.lblCorrectedWindSpeed.caption,
            model.lbl_thrust_kg.caption,
        };
    };
    const std::vector<std::string> stopTexts = shownTexts(stop);
    const std::vector<std::string> commaTexts = shownTexts(comma);
    ASSERT_EQ(stopTexts.size(), commaTexts.size());
    for (std::size_t i = 0; i < stopTexts.size(); ++i) {
        SCOPED_TRACE(stopTexts[i]);
        EXPECT_NE(stopTexts[i].find('.'), std::string::npos);
        EXPECT_EQ(stopTexts[i].find(','), std::string::npos);
        EXPECT_EQ(commaTexts[i], InUserNotation(stopTexts[i], ','));
    }
}

}  // namespace
}  // namespace mainwindow::testing
