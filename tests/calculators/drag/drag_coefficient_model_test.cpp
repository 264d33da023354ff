// The drag coefficient window without a display: the coefficient of a freewheeling test,
// its failures, the boxes' own steps and twins, the opening from the main window's texts,
// and Use with the main window recalculating with what it hands back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calculators/drag/drag_coefficient_model.h"
#include "core/app_state.h"
#include "mainwindow/main_window_model.h"
#include "storage/ini_file.h"

namespace calculators::drag {
namespace {

namespace fs = std::filesystem;
using Field = DragField;

// The worked test set-up: rolling 0.005, air density 1.226, area 0.5, 80 kg, 5 %.
DragOpening WorkedOpening(std::string roadKmh = "50", std::string windKmh = "0") {
    // The order is air density, area, rolling resistance, gradient, load in kg, wind in km/h and
    // road speed in km/h, as the opening test below shows box by box.
    return {"1.226", "0.5", "0.005", "5", "80", std::move(windKmh), std::move(roadKmh)};
}

class DragModel : public ::testing::Test {
protected:
    // The file name carries the run's random seed and the test's name, so no two tests share a
    // file; it is removed before and after each test.
    DragModel()
        : ini(fs::temp_directory_path() /
              ("drag_model_test_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini")),
          model(separator, {ini, ini}) {
        fs::remove(ini);
    }
    ~DragModel() override { fs::remove(ini); }

    void Open(const DragOpening& opening = WorkedOpening()) {
        model.Form_Load(opening);
        // The load's events are drained, so Beeps counts only what follows.
        model.TakeEvents();
    }
    int Beeps() {
        const controls::UiEvents events = model.TakeEvents();
        // Counts only Beep events and drains the queue, so a second call starts from nothing.
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) {
            return e.kind == controls::UiEvent::Kind::Beep;
        }));
    }

    char separator = '.';
    fs::path ini;
    DragCoefficientModel model;
};

TEST(EstimateDragCoefficient, GivesTheWorkedCoefficients) {
    struct Case {
        float roadKmh, windKmh, gradient, expected;
    };
    // The fields are road speed, wind, gradient, kg, area, density and rolling; a 10 km/h wind
    // more than halves the coefficient, from 0.596 to 0.345.
    const Case cases[] = {{50, 0, 5, 0.596F},
                          {50, 10, 5, 0.345F},
                          {60, 0, 3, 0.230F},
                          // The sign of the gradient is ignored: the test is a descent.
                          {50, 0, -5, 0.596F}};
    for (const Case& c : cases) {
        const std::optional<float> cd = EstimateDragCoefficient(
            {c.roadKmh, c.windKmh, c.gradient, 80.0F, 0.5F, 1.226F, 0.005F});
        ASSERT_TRUE(cd.has_value()) << c.roadKmh << " " << c.windKmh;
        EXPECT_NEAR(*cd, c.expected, 0.0005) << c.roadKmh << " " << c.windKmh;
    }
}

TEST(EstimateDragCoefficient, HasNoValueWithoutAirSpeedOrBeyondSinglePrecision) {
    // The air speed is the road speed plus the wind, so either both at zero or -20 against 20
    // leave none.
    EXPECT_FALSE(EstimateDragCoefficient({0, 0, 5, 80, 0.5F, 1.226F, 0.005F}));
    // The air moving against the bike as fast as the bike: no air speed either.
    EXPECT_FALSE(EstimateDragCoefficient({20, -20, 5, 80, 0.5F, 1.226F, 0.005F}));
    EXPECT_FALSE(EstimateDragCoefficient({50, 0, 5, 80, 0.0F, 1.226F, 0.005F}));
    // A huge load with a tiny density gives a figure beyond what a float holds, so no value.
    EXPECT_FALSE(EstimateDragCoefficient({50, 0, 5, 3e38F, 0.5F, 1e-30F, 0.005F}));
}

TEST_F(DragModel, OpeningShowsTheMainWindowsValuesAndTheCoefficient) {
    // The stored rolling "0.00500" is shown as "0.005", and the main window's level 0 becomes 5
    // here.
    Open({"1.226", "0.5", "0.00500", "0", "80", "10", "50"});
    EXPECT_EQ(model.Text(Field::txt_area), "0.5");
    // A level main window would make no test: the window starts from 5 %.
    EXPECT_EQ(model.Text(Field::txt_gradient), "5");
    EXPECT_EQ(model.Text(Field::txt_vertical_load_kg), "80");
    EXPECT_EQ(model.Text(Field::txt_windspeed_kmh), "10");
    // The mph twins are shown to one decimal: 10 km/h gives 6.2 and 50 km/h gives 31.1.
    EXPECT_EQ(model.Text(Field::txt_windspeed_mph), "6.2");
    EXPECT_EQ(model.Text(Field::txt_kmh), "50");
    EXPECT_EQ(model.Text(Field::txt_mph), "31.1");
    const auto labels = model.NamedLabels();
    const auto caption = [&](std::string_view name) {
        for (const auto& label : labels) {
            if (label.name == name) {
                return label.label->caption;
            }
        }
        return std::string("<none>");
    };
    EXPECT_EQ(caption("lbl_air_density"), "1.226");
    EXPECT_EQ(caption("lblRolling"), "0.005");
    // Calculated from a 10 km/h wind, the 0.345 is shown to one decimal.
    EXPECT_EQ(caption("lblDragCoefficient"), "0.3");
    EXPECT_TRUE(model.isUseEnabled());
}

TEST_F(DragModel, ShowsTheWorkedCoefficientsAndErrorsAsTheRoadSpeedChanges) {
    Open();
    // 0.596 is shown to one decimal.
    EXPECT_EQ(model.DragCoefficientText(), "0.6");
    EXPECT_EQ(model.DragCoefficientColour(), controls::colours::kBlue);

    struct Case {
        const char* kmh;
        const char* wind;
        const char* gradient;
        const char* shown;
    };
    // The wind and the gradient boxes do not recalculate by themselves; Calculate does.
    const Case cases[] = {
        {"50", "10", "5", "0.3"},     {"60", "0", "3", "0.2"},
        {"50", "0", "-5", "0.6"},      // the sign of the gradient is ignored
        {"0", "0", "5", "ERROR!"},     // no air speed
        {"0", "10", "5", "0.0"},       // no speed, so no power either way
        {"50", "0", "0.2", "ERROR!"},  // gravity cannot even pay for the rolling
    };
    for (const Case& c : cases) {
        // The road speed is typed last, since changing it is what recalculates; Calculate then
        // runs with all three new boxes.
        model.TextChanged(Field::txt_windspeed_kmh, c.wind);
        model.TextChanged(Field::txt_gradient, c.gradient);
        model.TextChanged(Field::txt_kmh, c.kmh);
        model.cmd_calc_Click();
        EXPECT_EQ(model.DragCoefficientText(), c.shown) << c.kmh << " " << c.wind;
        const bool error = std::string(c.shown) == "ERROR!";
        // An error disables Use and turns the figure red, so a failed coefficient cannot be handed
        // back.
        EXPECT_EQ(model.isUseEnabled(), !error) << c.kmh;
        EXPECT_EQ(model.DragCoefficientColour(),
                  error ? controls::colours::kRed : controls::colours::kBlue);
    }
    // The boxes keep their texts after an error.
    EXPECT_EQ(model.Text(Field::txt_gradient), "0.2");
}

TEST_F(DragModel, StepsByTheWindowsOwnRules) {
    Open();
    struct Case {
        Field field;
        const char* before;
        controls::StepDirection direction;
        const char* after;
    };
    using controls::StepDirection;
    constexpr auto Up = StepDirection::Up;
    constexpr auto Down = StepDirection::Down;
    // A whole-number step floors its result (70.5 + 1 = 71.5 gives 71, -2.5 - 1 = -3.5 gives -4);
    // a value above a limit may step past it (0.5 to -1, 0.05 to -0.05), while one at the limit
    // stays.
    const Case cases[] = {
        {Field::txt_vertical_load_kg, "70.5", Up, "71"},
        {Field::txt_vertical_load_kg, "0.5", Down, "-1"},  // 0.5 is above 0; 0.5 - 1 rounds down
        {Field::txt_vertical_load_kg, "0", Down, "0"},
        {Field::txt_vertical_load_kg, "200", Up, "200"},
        {Field::txt_vertical_load_kg, "199.5", Up, "200"},
        {Field::txt_gradient, "-2.5", Down, "-4"},
        {Field::txt_gradient, "-200", Down, "-200"},
        {Field::txt_gradient, "199", Up, "200"},
        {Field::txt_windspeed_kmh, "99", Up, "99"},
        {Field::txt_windspeed_kmh, "-98", Down, "-99"},
        {Field::txt_windspeed_mph, "-99", Down, "-99"},
        {Field::txt_area, "0.5", Up, "0.6"},
        {Field::txt_area, "10", Up, "10"},
        {Field::txt_area, "0", Down, "0"},
        {Field::txt_area, "0.05", Down, "-0.05"},
        {Field::txt_kmh, "50", Up, "51"},
        {Field::txt_kmh, "0", Down, "1"},  // a road speed is never negative
        {Field::txt_mph, "99", Up, "100"},
    };
    for (const Case& c : cases) {
        // Typing sets the starting text of each case; the cases share one window, so each starts
        // from what the case before left in the other boxes.
        model.TextChanged(c.field, c.before);
        if (c.direction == Up) {
            model.StepUp(c.field);
        } else {
            model.StepDown(c.field);
        }
        EXPECT_EQ(model.Text(c.field), c.after)
            << DragCoefficientModel::FieldName(c.field) << " from " << c.before;
    }
}

TEST_F(DragModel, EveryStepRecalculates) {
    Open();
    model.TextChanged(Field::txt_gradient, "3");
    model.TextChanged(Field::txt_kmh, "60");
    model.TextChanged(Field::txt_gradient, "2");
    // Typing the gradient does not recalculate, so the figure is still 60 km/h at 3 %.
    EXPECT_EQ(model.DragCoefficientText(), "0.2");  // still the 3 % figure
    model.StepUp(Field::txt_gradient);
    // Stepping 2 up to 3 recalculates, which gives the 3 % figure again.
    EXPECT_EQ(model.DragCoefficientText(), "0.2");  // 3 % again, now calculated
    model.TextChanged(Field::txt_vertical_load_kg, "0.5");
    // 0.5 steps down to -1 kg, and the calculation fails.
    model.StepDown(Field::txt_vertical_load_kg);
    // A weight of -1 kg: gravity would pull the bike up the hill.
    EXPECT_EQ(model.DragCoefficientText(), "ERROR!");
    model.TextChanged(Field::txt_vertical_load_kg, "80");
    model.StepUp(Field::txt_area);
    EXPECT_EQ(model.Text(Field::txt_area), "0.6");
}

TEST_F(DragModel, TwinsFollowAndRoadSpeedStaysPositiveWithItsLength) {
    Open();
    model.TextChanged(Field::txt_mph, "10");
    // Miles per hour to km/h is shown to two decimals; the other way round, to one.
    EXPECT_EQ(model.Text(Field::txt_kmh), "16.09");
    model.TextChanged(Field::txt_windspeed_mph, "10");
    EXPECT_EQ(model.Text(Field::txt_windspeed_kmh), "16.09");
    model.TextChanged(Field::txt_windspeed_kmh, "-20");
    EXPECT_EQ(model.Text(Field::txt_windspeed_mph), "-12.4");
    // Not a number: the twin keeps its text.
    model.TextChanged(Field::txt_windspeed_kmh, "-");
    EXPECT_EQ(model.Text(Field::txt_windspeed_mph), "-12.4");
    // Drains whatever the "-" produced, so the count below holds only the negative road speed's
    // beep.
    Beeps();

    model.TextChanged(Field::txt_kmh, "-30");
    // A negative road speed is replaced by its size with one beep, and the twin follows the 30.
    EXPECT_EQ(model.Text(Field::txt_kmh), "30");
    EXPECT_EQ(model.Text(Field::txt_mph), "18.6");
    EXPECT_EQ(Beeps(), 1);
    // The box's maximum length follows its text: 2 for "30" and 4 for "30.5", and for the gradient
    // 5 for "-5" and 4 for "5".
    EXPECT_EQ(model.Box(Field::txt_kmh).maxLength, 2);
    model.TextChanged(Field::txt_kmh, "30.5");
    EXPECT_EQ(model.Box(Field::txt_kmh).maxLength, 4);
    model.TextChanged(Field::txt_gradient, "-5");
    EXPECT_EQ(model.Box(Field::txt_gradient).maxLength, 5);
    model.TextChanged(Field::txt_gradient, "5");
    EXPECT_EQ(model.Box(Field::txt_gradient).maxLength, 4);
}

TEST_F(DragModel, UseHandsBackTheCoefficientAndTheTestConditions) {
    Open(WorkedOpening("50", "10"));
    model.TextChanged(Field::txt_windspeed_kmh, "");
    model.TextChanged(Field::txt_kmh, "45.5");
    // The results come in this order; the gradient is at index 2.
    const std::vector<controls::FieldResult> expected = {
        {"txt_air_density", "1.226"},
        {"txt_area", "0.5"},
        {"txt_gradient", "-5"},  // a descent is a negative gradient for the main window
        {"txt_vertical_load_kg", "80"},
        {"txt_CD", model.DragCoefficientText()},
        {"txt_windspeed_kmh", "0"},  // an empty box is no wind
        {"txt_kmh", "45.5"},
    };
    // The check goes field by field, so a failure names the box instead of printing whole vectors.
    const std::vector<controls::FieldResult> results = model.cmdUse_Click();
    ASSERT_EQ(results.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(results[i].field, expected[i].field);
        EXPECT_EQ(results[i].text, expected[i].text) << expected[i].field;
    }
    // A gradient typed negative is handed back as it is.
    model.TextChanged(Field::txt_gradient, "-5");
    // The sign is ignored in the calculation, so both 5 and -5 reach the main window as -5.
    EXPECT_EQ(model.cmdUse_Click()[2].text, "-5");
}

TEST_F(DragModel, KeepsItsPlaceInTheSettings) {
    Open();
    // With no place stored yet, a load returns a top of 10 twips.
    EXPECT_EQ(model.Form_Load(WorkedOpening()).topTwips, 10);
    model.Form_Unload({1500, 3000});
    EXPECT_EQ(storage::ReadIniString("DragForm", "Top", "", ini), "1500");
    EXPECT_EQ(storage::ReadIniString("DragForm", "Left", "", ini), "3000");
    // A new model over the same file opens at the place the first one stored.
    DragCoefficientModel reopened(separator, {ini, ini});
    const storage::FormPlacement placement = reopened.Form_Load(WorkedOpening());
    EXPECT_EQ(placement.topTwips, 1500);
    EXPECT_EQ(placement.leftTwips, 3000);
}

TEST_F(DragModel, AWindowNeverOpenedStoresNoPlace) {
    // Unloading a window that was never loaded writes nothing, not even the file.
    model.Form_Unload({1500, 3000});
    EXPECT_FALSE(fs::exists(ini));
}

// ---- with the main window -------------------------------------------------------------

TEST(DragWithMainWindow, UseWritesTheMainWindowsBoxesAndItRecalculates) {
    core::AppState app;
    app.DecimalSeparator = '.';
    mainwindow::MainWindowModel main(app);
    main.ApplyStartValues(mainwindow::StartValues{});
    main.cmd_calc_Click();
    main.TakeEvents();
    using MainField = mainwindow::MainWindowModel::Field;
    std::vector<std::string> before;
    // Every main window box is recorded, to show below that Use changed the results.
    for (MainField field : mainwindow::MainWindowModel::AllFields()) {
        before.push_back(main.Text(field));
    }

    // A fixed name in the temp folder, removed once the drag window is done with it.
    const fs::path ini = fs::temp_directory_path() / "drag_with_main_window_test.ini";
    DragCoefficientModel drag(app.DecimalSeparator, {ini, ini});
    // The drag window opens from the main window's own texts, as its matching boxes show.
    drag.Form_Load(main.DragOpening());
    EXPECT_EQ(drag.Text(Field::txt_kmh), main.Text(MainField::txt_kmh));
    EXPECT_EQ(drag.Text(Field::txt_area), main.Text(MainField::txt_area));
    drag.TextChanged(Field::txt_vertical_load_kg, "80");
    drag.TextChanged(Field::txt_gradient, "5");
    drag.TextChanged(Field::txt_windspeed_kmh, "0");
    drag.TextChanged(Field::txt_kmh, "50");
    drag.cmd_calc_Click();
    ASSERT_TRUE(drag.isUseEnabled());

    // The main window takes the seven results, a gradient of -5 among them, and recalculates,
    // which the "0" trigger caption and the changed boxes show.
    main.UseDragResults(drag.cmdUse_Click());
    EXPECT_EQ(main.Text(MainField::txt_CD), drag.DragCoefficientText());
    EXPECT_EQ(main.Text(MainField::txt_gradient), "-5");
    EXPECT_EQ(main.Text(MainField::txt_vertical_load_kg), "80");
    EXPECT_EQ(main.Text(MainField::txt_kmh), "50");
    EXPECT_EQ(main.Text(MainField::txt_windspeed_kmh), "0");
    EXPECT_EQ(main.dde_trigger.caption, "0");
    fs::remove(ini);

    // The cycle ran with the new boxes: its results changed, and the same boxes
    // calculated afresh change nothing.
    std::vector<std::string> texts;
    for (MainField field : mainwindow::MainWindowModel::AllFields()) {
        texts.push_back(main.Text(field));
    }
    EXPECT_NE(texts, before);
    // Calculating again with the same boxes changes nothing, so the cycle Use triggered had
    // already used them.
    main.cmd_calc_Click();
    std::size_t i = 0;
    for (MainField field : mainwindow::MainWindowModel::AllFields()) {
        EXPECT_EQ(main.Text(field), texts[i++]) << mainwindow::MainWindowModel::FieldName(field);
    }
}

}  // namespace
}  // namespace calculators::drag
