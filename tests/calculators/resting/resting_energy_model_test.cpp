// The resting energy window without a display: the worked energies per day, hour and minute
// for each activity and sex, the steps within 0 to 999, typing that waits for Calculate,
// the start from the rider profile, Use handing the base load to the main window and
// writing the rider, Exit writing nothing, and the window driven by a script.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "calculators/resting/resting_energy_model.h"
#include "calculators/resting/resting_energy_script.h"
#include "core/app_state.h"
#include "mainwindow/main_window_model.h"
#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/storage/temp_folder.h"

namespace calculators::resting {
namespace {

using Field = RestingField;

// Each test gets a fresh temporary folder whose vantrx.ini serves as both settings files, so
// nothing is stored before the first Open and the built-in rider profile applies.
class Resting : public ::testing::Test {
protected:
    // Open replaces any earlier model with one that uses the given separator, runs Form_Load, then
    // takes the events that Form_Load raised so that later beep counts start from the test's own
    // actions.
    RestingEnergyModel& Open(char decimal = '.') {
        separator = decimal;
        model = std::make_unique<RestingEnergyModel>(separator,
                                                     storage::SettingsFiles{mainIni, mainIni});
        model->Form_Load();
        model->TakeEvents();
        return *model;
    }
    // Takes every event raised since the last take and counts the beeps among them, so two calls
    // never count the same beep twice.
    int Beeps() { return testsupport::Beeps(model->TakeEvents()); }
    const std::string& Text(Field field) const { return model->Text(field); }

    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path mainIni = folder / "vantrx.ini";
    std::unique_ptr<RestingEnergyModel> model;
};

TEST_F(Resting, AFreshProfileIsA35YearOldMaleOf65KgAnd187Cm) {
    Open();
    EXPECT_EQ(Text(Field::txt_rider_kg), "65");
    EXPECT_EQ(Text(Field::txt_height_cm), "187");
    EXPECT_EQ(Text(Field::txt_age), "35");
    EXPECT_EQ(model->Sex(), "Male");
    EXPECT_EQ(model->CurrentActivity(), Activity::Sitting);
    // These figures agree with hour = day / 24 and minute = day / 1440: 2112 / 24 = 88.0 and 2112
    // / 1440 = 1.467, which shows as 1.47.
    EXPECT_EQ(model->lbl_kcal_day.caption, "2112 kcal/day");
    EXPECT_EQ(model->lbl_kcal_hour.caption, "88.0 kcal/hour");
    EXPECT_EQ(model->lbl_kcal_min.caption, "1.47 kcal/min");
}

// The same split holds for each case: sleeping gives 1659 / 24 = 69.1 and 1659 / 1440 = 1.15, and
// a sitting female gives 1857 / 24 = 77.4 and 1857 / 1440 = 1.29.
TEST_F(Resting, WorksOutTheEnergyForEachActivityAndSex) {
    struct Case {
        Activity activity;
        bool female;
        const char* day;
        const char* hour;
        const char* minute;
    };
    const Case cases[] = {
        {Activity::Sleeping, false, "1659 kcal/day", "69.1 kcal/hour", "1.15 kcal/min"},
        {Activity::Sitting, false, "2112 kcal/day", "88.0 kcal/hour", "1.47 kcal/min"},
        {Activity::Standing, false, "2565 kcal/day", nullptr, nullptr},
        {Activity::Sitting, true, "1857 kcal/day", "77.4 kcal/hour", "1.29 kcal/min"},
    };
    // Every case runs once with each separator. The day figure has no decimals and is compared as
    // it stands. Hour and minute have their full stop swapped for the separator, so with ',' "88.0
    // kcal/hour" is expected as "88,0 kcal/hour". Standing leaves those two null and checks only
    // the day.
    for (const char decimal : {'.', ','}) {
        for (const Case& c : cases) {
            Open(decimal);
            // Open gives a fresh Male model for each case, so one click of the sex button gives
            // Female.
            if (c.female) {
                model->cmd_sex_Click();
                EXPECT_EQ(model->Sex(), "Female");
            }
            model->opt_activity_Click(c.activity);
            EXPECT_EQ(model->lbl_kcal_day.caption, c.day);
            if (c.hour != nullptr) {
                std::string hour = c.hour;
                std::string minute = c.minute;
                std::replace(hour.begin(), hour.end(), '.', decimal);
                std::replace(minute.begin(), minute.end(), '.', decimal);
                EXPECT_EQ(model->lbl_kcal_hour.caption, hour) << c.day;
                EXPECT_EQ(model->lbl_kcal_min.caption, minute) << c.day;
            }
        }
    }
}

// Typing "0" into the age only changes the text, and the day figure stays at 2112. Stepping down
// from 0 is refused with one beep. Stepping up both moves the age and recalculates, so the typed
// age of 1 now gives 2404.
TEST_F(Resting, TypingWaitsForCalculateAndStepsStayWithinNoughtTo999) {
    Open();
    model->TextChanged(Field::txt_age, "0");
    EXPECT_EQ(model->lbl_kcal_day.caption, "2112 kcal/day");
    model->StepDown(Field::txt_age);
    EXPECT_EQ(Text(Field::txt_age), "0");
    EXPECT_EQ(Beeps(), 1);
    // The refused step leaves the results as they were.
    EXPECT_EQ(model->lbl_kcal_day.caption, "2112 kcal/day");
    model->StepUp(Field::txt_age);
    EXPECT_EQ(Text(Field::txt_age), "1");
    EXPECT_EQ(model->lbl_kcal_day.caption, "2404 kcal/day");

    model->TextChanged(Field::txt_rider_kg, "999");
    model->StepUp(Field::txt_rider_kg);
    EXPECT_EQ(Text(Field::txt_rider_kg), "999");
    EXPECT_EQ(Beeps(), 1);
    model->StepDown(Field::txt_rider_kg);
    EXPECT_EQ(Text(Field::txt_rider_kg), "998");
    // An empty box steps up to 1 as if it held 0, and neither this step nor the step down from 999
    // beeps.
    model->TextChanged(Field::txt_height_cm, "");
    model->StepUp(Field::txt_height_cm);
    EXPECT_EQ(Text(Field::txt_height_cm), "1");
    EXPECT_EQ(Beeps(), 0);
}

// The weight is typed with a comma but stored with a full stop. The height is stored as metres, so
// 180 cm becomes "1.8". The untouched age is written as it stands.
TEST_F(Resting, UseHandsTheBaseLoadBackAndWritesTheRider) {
    Open(',');
    model->TextChanged(Field::txt_height_cm, "180");
    model->TextChanged(Field::txt_rider_kg, "72,5");
    model->opt_activity_Click(Activity::Sleeping);
    model->cmd_sex_Click();
    const std::vector<controls::FieldResult> results = model->cmd_use_Click();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].field, "txt_resting_kcal");
    // The figure handed back is the first four characters of the minute caption: the figure and
    // its separator without the unit, as "1.47" comes from "1.47 kcal/min".
    EXPECT_EQ(results[0].text, model->lbl_kcal_min.caption.substr(0, 4));
    EXPECT_EQ(storage::ReadIniString("Rider", "Height", "", mainIni), "1.8");
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", mainIni), "72.5");
    EXPECT_EQ(storage::ReadIniString("Rider", "Age", "", mainIni), "35");
    EXPECT_EQ(storage::ReadIniString("Rider", "Sex", "", mainIni), "Female");

    // The main window takes the figure into its base load and recalculates.
    core::AppState app;
    app.DecimalSeparator = ',';
    // A main window with the same comma separator and default start values, calculated once so
    // that its energy caption has a value to compare against.
    mainwindow::MainWindowModel main(app);
    main.ApplyStartValues(mainwindow::StartValues{});
    main.cmd_calc_Click();
    const std::string kcalBefore = main.lbl_kcal.caption;
    main.ApplyResultsThenCalculate(results);
    EXPECT_EQ(main.Text(mainwindow::MainWindowModel::Field::txt_resting_kcal), results[0].text);
    EXPECT_NE(main.lbl_kcal.caption, kcalBefore);
}

// The first model lives only in the inner block, so it is gone before the second one reads the
// same file.
TEST_F(Resting, AScriptUsesTheFigureAndExitWritesNothing) {
    {
        RestingEnergyModel resting(separator, {mainIni, mainIni});
        RestingEnergyScript script(resting);
        // The window is driven through the ScriptedWindow interface only, by control names, as a
        // script would drive it.
        controls::ScriptedWindow& window = script;
        EXPECT_TRUE(window.Click("opt_stand"));
        EXPECT_EQ(resting.lbl_kcal_day.caption, "2565 kcal/day");
        // A click on the sex picture switches the sex, and OtherTexts reports the picture's new
        // text.
        EXPECT_TRUE(window.Click("picSex"));
        const auto others = window.OtherTexts();
        EXPECT_NE(std::find(others.begin(), others.end(),
                            std::pair<std::string, std::string>{"picSex", "Female"}),
                  others.end());
        EXPECT_TRUE(window.Click("cmd_exit"));
        EXPECT_TRUE(window.isClosed());
        EXPECT_TRUE(window.HandedBack().empty());
        // Leaving through Exit hands nothing back and does not even create the settings file.
        EXPECT_FALSE(std::filesystem::exists(mainIni));
    }
    RestingEnergyModel resting(separator, {mainIni, mainIni});
    RestingEnergyScript script(resting);
    controls::ScriptedWindow& window = script;
    EXPECT_TRUE(window.Click("opt_sit"));
    EXPECT_TRUE(window.Click("cmd_use"));
    EXPECT_TRUE(window.isClosed());
    const std::vector<controls::FieldResult> handed = window.HandedBack();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].field, "txt_resting_kcal");
    // Sitting with the default profile hands back 1.47, the minute figure shown by a fresh window.
    EXPECT_EQ(handed[0].text, "1.47");
    EXPECT_EQ(storage::ReadIniString("Rider", "Sex", "", mainIni), "Male");
}

}  // namespace
}  // namespace calculators::resting
