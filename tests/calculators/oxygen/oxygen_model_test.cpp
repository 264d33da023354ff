// The oxygen requirement window without a display: the worked uptakes of the four
// equations, the cadence row that only the Berry equation shows, typing that waits for
// Calculate, the steps within 0 to 999, the boxes that refuse a negative value, the opening
// from the main window's values and the rider profile, and the window driven by a script.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "calculators/oxygen/oxygen_model.h"
#include "calculators/oxygen/oxygen_script.h"
#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/storage/temp_folder.h"

namespace calculators::oxygen {
namespace {

using Field = OxygenField;

// Two settings files are used: O2reqire.ini keeps the window's place and vantrx.ini the rider's
// weight, each read and written at the same path.
class Oxygen : public ::testing::Test {
protected:
    // Each call builds a new model that starts from the main window's power and cadence, 200 W and
    // 90 rpm unless given. It drains the loading's events so that Beeps counts only what follows.
    OxygenModel& Open(char decimal = '.', OxygenStart start = {200.0, 90.0f}) {
        separator = decimal;
        model =
            std::make_unique<OxygenModel>(separator, storage::SettingsFiles{oxygenIni, oxygenIni},
                                          storage::SettingsFiles{mainIni, mainIni});
        placement = model->Form_Load(start);
        model->TakeEvents();
        return *model;
    }
    // Takes the events gathered since the last drain and counts the beeps among them.
    int Beeps() { return testsupport::Beeps(model->TakeEvents()); }
    const std::string& Text(Field field) const { return model->Text(field); }
    const std::string& Result() const { return model->lbl_o2_ml_min.caption; }

    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path oxygenIni = folder / "O2reqire.ini";
    std::filesystem::path mainIni = folder / "vantrx.ini";
    std::unique_ptr<OxygenModel> model;
    storage::FormPlacement placement;
};

TEST_F(Oxygen, OpensWithTheMainWindowsPowerAndCadenceAndTheStoredWeight) {
    Open('.', {187.46, 88.6f});
    // The start values are shown rounded, power to one decimal and cadence to a whole number:
    // 187.46 W becomes 187.5 and 88.6 rpm becomes 89.
    EXPECT_EQ(Text(Field::txt_watts), "187.5");
    EXPECT_EQ(Text(Field::txt_rpm), "89");
    // A fresh settings file: the rider weighs 65 kg.
    EXPECT_EQ(Text(Field::txt_kg), "65");
    EXPECT_EQ(model->Method(), OxygenMethod::Berry);
    // With no O2reqire.ini the window opens 2040 twips down and 1230 across.
    EXPECT_EQ(placement.topTwips, 2040);
    EXPECT_EQ(placement.leftTwips, 1230);
    // 10.9 x 187.5 + 8.2 x 89 + 8.3 x 65 - 559.6
    EXPECT_EQ(Result(), "V02 = 2753 ml Oxygen / minute");
}

TEST_F(Oxygen, WorksTheUptakeOutByEachEquation) {
    Open();
    // The weight is 70 kg, with the default 200 W and 90 rpm. Each choice of method recalculates
    // without cmd_calc; Berry gives 10.9 x 200 + 8.2 x 90 + 8.3 x 70 - 559.6 = 2939.4, shown as
    // 2939.
    model->TextChanged(Field::txt_kg, "70");
    const std::pair<OxygenMethod, const char*> worked[] = {
        {OxygenMethod::Latin, "V02 = 2377 ml Oxygen / minute"},
        {OxygenMethod::AcsmCycle, "V02 = 2645 ml Oxygen / minute"},
        {OxygenMethod::AcsmArm, "V02 = 3845 ml Oxygen / minute"},
        {OxygenMethod::Berry, "V02 = 2939 ml Oxygen / minute"},
    };
    for (const auto& [method, expected] : worked) {
        model->opt_method_Click(method);
        EXPECT_EQ(Result(), expected);
        // Only the Berry equation takes the cadence.
        const bool berry = method == OxygenMethod::Berry;
        // The cadence box and both of its labels hide together for the other equations.
        EXPECT_EQ(model->Box(Field::txt_rpm).visible, berry);
        EXPECT_EQ(model->lbl_cadence_3.visible, berry);
        EXPECT_EQ(model->lbl_rpm.visible, berry);
    }
    // No power and no cadence give a negative uptake by the Berry equation.
    model->TextChanged(Field::txt_watts, "0");
    model->TextChanged(Field::txt_rpm, "0");
    model->TextChanged(Field::txt_kg, "50");
    model->cmd_calc_Click();
    // The result is 8.3 x 50 - 559.6 = -144.6, shown as -145: a negative uptake is displayed, not
    // refused.
    EXPECT_EQ(Result(), "V02 = -145 ml Oxygen / minute");
}

TEST_F(Oxygen, TypingWaitsForCalculateAStepOrAMethod) {
    Open();
    const std::string before = Result();
    model->TextChanged(Field::txt_watts, "250");
    // Typing a value leaves the label alone until cmd_calc.
    EXPECT_EQ(Result(), before);
    model->cmd_calc_Click();
    EXPECT_NE(Result(), before);

    model->TextChanged(Field::txt_watts, "200");
    // A step recalculates at once: with 66 kg, 2180 + 738 + 547.8 - 559.6 = 2906.2.
    model->StepUp(Field::txt_kg);
    EXPECT_EQ(Text(Field::txt_kg), "66");
    EXPECT_EQ(Result(), "V02 = 2906 ml Oxygen / minute");
}

TEST_F(Oxygen, StepsStayWithinNoughtTo999AndABoxRefusesANegativeValue) {
    Open();
    model->TextChanged(Field::txt_watts, "999");
    // At 999 a further step up is refused with one beep, while a step down from there is allowed
    // without a beep.
    model->StepUp(Field::txt_watts);
    EXPECT_EQ(Text(Field::txt_watts), "999");
    EXPECT_EQ(Beeps(), 1);
    model->StepDown(Field::txt_watts);
    EXPECT_EQ(Text(Field::txt_watts), "998");
    EXPECT_EQ(Beeps(), 0);

    // A down step from nothing is refused, so no box is stepped below 0.
    for (const Field field : {Field::txt_watts, Field::txt_kg, Field::txt_rpm}) {
        model->TextChanged(field, "0");
        model->TakeEvents();
        model->StepDown(field);
        EXPECT_EQ(Text(field), "0");
        EXPECT_EQ(Beeps(), 1);
    }
    model->TextChanged(Field::txt_watts, "12.5");
    model->StepUp(Field::txt_watts);
    // A step adds 1 and keeps the fraction, so 12.5 becomes 13.5.
    EXPECT_EQ(Text(Field::txt_watts), "13.5");

    // A pasted negative weight or cadence beeps and turns positive; a power keeps its sign.
    model->TakeEvents();
    model->Paste(Field::txt_kg, "-72");
    EXPECT_EQ(Text(Field::txt_kg), "72");
    model->Paste(Field::txt_rpm, "-90");
    EXPECT_EQ(Text(Field::txt_rpm), "90");
    // The two refused signs, weight and cadence, are counted together here, one beep each.
    EXPECT_EQ(Beeps(), 2);
    model->Paste(Field::txt_watts, "-5");
    EXPECT_EQ(Text(Field::txt_watts), "-5");
}

TEST_F(Oxygen, ClosingKeepsThePlaceAndTheRidersWeightWithAFullStop) {
    Open(',', {150.25, 0.0f});
    // With the comma, the start power of 150.25 is shown as 150,3.
    EXPECT_EQ(Text(Field::txt_watts), "150,3");
    model->TextChanged(Field::txt_kg, "72,5");
    model->Form_Unload({3000, 450});
    // Whatever the separator, the weight goes to the main file with a full stop, and the place
    // goes to O2reqire.ini under Main.
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", mainIni), "72.5");
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", oxygenIni), "3000");
    EXPECT_EQ(storage::ReadIniString("Main", "left", "", oxygenIni), "450");

    Open(',');
    // The weight stored with a full stop is shown again with the window's comma.
    EXPECT_EQ(Text(Field::txt_kg), "72,5");
    EXPECT_EQ(placement.topTwips, 3000);
}

TEST_F(Oxygen, AScriptChoosesEquationsByNameAndClosesAsExitDoes) {
    // The model is built outside the script, so the test can read its label directly while the
    // script drives it by name.
    OxygenModel oxygen(separator, {oxygenIni, oxygenIni}, {mainIni, mainIni});
    OxygenScript script(oxygen, {200.0, 90.0f});
    controls::ScriptedWindow& window = script;
    const std::size_t kg = *window.Form().IndexOf("txt_kg");
    window.Form().TextChangedAt(kg, "70");
    EXPECT_TRUE(window.Click("cmd_calc"));
    EXPECT_EQ(oxygen.lbl_o2_ml_min.caption, "V02 = 2939 ml Oxygen / minute");
    // Choosing an option by name recalculates as opt_method_Click does, giving 3845 ml by the arm
    // equation.
    EXPECT_TRUE(window.Click("opt_ascm_arm"));
    EXPECT_EQ(oxygen.lbl_o2_ml_min.caption, "V02 = 3845 ml Oxygen / minute");
    // OtherTexts lists name and value pairs: the options as True or False, and the cadence box's
    // visibility as txt_rpm.Visible.
    const auto others = window.OtherTexts();
    EXPECT_NE(std::find(others.begin(), others.end(),
                        std::pair<std::string, std::string>{"opt_ascm_arm", "True"}),
              others.end());
    EXPECT_NE(std::find(others.begin(), others.end(),
                        std::pair<std::string, std::string>{"txt_rpm.Visible", "False"}),
              others.end());
    // An unknown name is refused.
    EXPECT_FALSE(window.Click("opt_nothing"));

    EXPECT_TRUE(window.Click("cmd_exit"));
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
    // Exit stores the weight and the default place, since the window was never moved.
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", mainIni), "70");
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", oxygenIni), "2040");
    // Once the window is closed, a click is refused.
    EXPECT_FALSE(window.Click("cmd_calc"));
}

}  // namespace
}  // namespace calculators::oxygen
