// The body mass index window's model: the worked indexes, grades and ideal ranges, the
// "ERROR" of a missing height, the unit boxes that follow each other, their steps, the
// rider's profile and the window's place in the main settings file (shared with the
// protein window), and the window driven by a script.

#include "calculators/bmi/bmi_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculators/bmi/bmi_script.h"
#include "calculators/protein/protein_model.h"
#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/core/separators.h"
#include "tests/storage/temp_folder.h"

namespace calculators::bmi {
namespace {

using Field = BmiField;

using testsupport::Beeps;

class Bmi : public ::testing::TestWithParam<char> {
protected:
    // folder is declared before mainIni, so it exists when mainIni is built from it.
    Bmi() : separator(GetParam()), mainIni(folder / "vantrx.ini") {}

    // Each call builds a new model, so a reopening reads whatever the previous Form_Unload stored
    // in the file.
    BmiModel& Open() {
        model = std::make_unique<BmiModel>(separator, storage::SettingsFiles{mainIni, mainIni});
        placement = model->Form_Load();
        openingEvents = model->TakeEvents();
        return *model;
    }
    std::string Local(const char* text) const { return core_test::Localised(text, separator); }
    // Texts in the tests are written with full stops and localised before typing.
    void Type(Field field, const char* text) { model->TextChanged(field, Local(text)); }

    char separator;
    storage_test::TempFolder folder;
    std::filesystem::path mainIni;
    std::unique_ptr<BmiModel> model;
    storage::FormPlacement placement;
    controls::UiEvents openingEvents;
};

TEST_P(Bmi, AFreshProfileShowsTheWorkedIndexAndRangeAtTheDefaultPlace) {
    Open();
    EXPECT_TRUE(openingEvents.empty());
    EXPECT_EQ(model->Text(Field::txt_metres), Local("1.7"));
    EXPECT_EQ(model->Text(Field::txt_in), Local("66.9"));
    EXPECT_EQ(model->Text(Field::txt_kg), "65");
    // Defaults of 1.7 m and 65 kg: 1.7 / 0.0254 = 66.9 in, and 65 kg is 143.30 lbs. 65 / 1.7² =
    // 22.49 is shown as 22.5.
    EXPECT_EQ(model->Text(Field::txt_lbs), Local("143.30"));
    EXPECT_EQ(model->lbl_bmi.caption, Local("BMI = 22.5  'Normal' weight (Grade 0)"));
    EXPECT_EQ(model->lbl_ideal_weight.caption, "'Ideal' weight range = 58-72kg   (127-159lbs)");
    // With nothing stored, the window opens at 1515 by 1080 twips.
    EXPECT_EQ(placement.topTwips, 1515);
    EXPECT_EQ(placement.leftTwips, 1080);
}

TEST_P(Bmi, GradesTheIndex) {
    struct Case {
        const char* metres;
        const char* kg;
        const char* bmi;
    };
    // Worked indexes: 100 / 1.8² = 30.9, 50 / 1.6² = 19.5, 90 / 1.8² = 27.8 and 95 / 1.5² = 42.2.
    // An empty weight counts as 0.
    const Case cases[] = {
        {"1.8", "100", "BMI = 30.9  Moderately obese (Grade II)"},
        {"1.6", "50", "BMI = 19.5  Underweight"},
        {"1.8", "90", "BMI = 27.8  Overweight/'plump' (Grade I)"},
        {"1.5", "95", "BMI = 42.2  Severely obese (Grade III)"},
        {"1.7", "", "BMI = 0.0  Underweight"},
    };
    for (const Case& c : cases) {
        // Reopening for each case keeps one case's edits out of the next.
        Open();
        Type(Field::txt_metres, c.metres);
        Type(Field::txt_kg, c.kg);
        EXPECT_EQ(model->lbl_bmi.caption, Local(c.bmi)) << c.metres << " " << c.kg;
    }
    // A boundary value takes the lower grade.
    EXPECT_EQ(BmiGrade(24.9F), "'Normal' weight (Grade 0)");
    EXPECT_EQ(BmiGrade(29.9F), "Overweight/'plump' (Grade I)");
    EXPECT_EQ(BmiGrade(40.0F), "Moderately obese (Grade II)");
    // Anything below 20 is underweight, even 19.99.
    EXPECT_EQ(BmiGrade(19.99F), "Underweight");
}

TEST_P(Bmi, NoHeightShowsErrorInBothLabelsWithOneBeepPerChange) {
    Open();
    Type(Field::txt_metres, "");
    EXPECT_EQ(model->lbl_bmi.caption, "ERROR");
    EXPECT_EQ(model->lbl_ideal_weight.caption, "ERROR");
    EXPECT_EQ(Beeps(model->TakeEvents()), 1);
    Type(Field::txt_in, "0");
    // Zero inches gives 0.00 m, which is still no height, so the change beeps again.
    EXPECT_EQ(model->Text(Field::txt_metres), Local("0.00"));
    EXPECT_EQ(Beeps(model->TakeEvents()), 1);
    Type(Field::txt_in, "70");
    EXPECT_EQ(model->Text(Field::txt_metres), Local("1.78"));
    // The index works from the rounded 1.78 m: 65 / 1.78² = 20.5, where 1.778 m would give 20.6.
    EXPECT_EQ(model->lbl_bmi.caption, Local("BMI = 20.5  'Normal' weight (Grade 0)"));
    EXPECT_EQ(Beeps(model->TakeEvents()), 0);
}

TEST_P(Bmi, UnitBoxesFollowEachOther) {
    Open();
    Type(Field::txt_kg, "80");
    // 80 kg is 176.37 lbs and 200 lbs is 90.72 kg, both to two decimals. 1.85 / 0.0254 = 72.8 in.
    EXPECT_EQ(model->Text(Field::txt_lbs), Local("176.37"));
    Type(Field::txt_lbs, "200");
    EXPECT_EQ(model->Text(Field::txt_kg), Local("90.72"));
    Type(Field::txt_metres, "1.85");
    EXPECT_EQ(model->Text(Field::txt_in), Local("72.8"));
    // The index uses the 90.72 kg from the pounds box: 90.72 / 1.85² = 26.5.
    EXPECT_EQ(model->lbl_bmi.caption, Local("BMI = 26.5  Overweight/'plump' (Grade I)"));
}

TEST_P(Bmi, StepsStopShortOfTheirLimitsAndRecalculate) {
    struct Case {
        Field field;
        const char* start;
        bool up;
        const char* after;
        int beeps;
    };
    const Case cases[] = {
        {Field::txt_metres, "4.9", true, "4.9", 1}, {Field::txt_metres, "1.1", false, "1.1", 1},
        {Field::txt_metres, "1.7", true, "1.8", 0}, {Field::txt_metres, "1.7", false, "1.6", 0},
        {Field::txt_in, "99", true, "99", 1},       {Field::txt_in, "49", false, "49", 1},
        {Field::txt_kg, "199", true, "199", 1},     {Field::txt_kg, "51", false, "51", 1},
        {Field::txt_lbs, "299", true, "299", 1},    {Field::txt_lbs, "52", false, "51", 0},
    };
    for (const Case& c : cases) {
        Open();
        Type(c.field, c.start);
        model->TakeEvents();
        c.up ? model->StepUp(c.field) : model->StepDown(c.field);
        EXPECT_EQ(model->Text(c.field), Local(c.after)) << BmiModel::FieldName(c.field) << c.start;
        EXPECT_EQ(Beeps(model->TakeEvents()), c.beeps) << BmiModel::FieldName(c.field) << c.start;
    }
    Open();
    // A step recalculates as well: 1.8 m is 70.9 in, and 65 / 1.8² = 20.1.
    model->StepUp(Field::txt_metres);
    EXPECT_EQ(model->Text(Field::txt_in), Local("70.9"));
    EXPECT_EQ(model->lbl_bmi.caption, Local("BMI = 20.1  'Normal' weight (Grade 0)"));
}

TEST_P(Bmi, TheRidersProfileIsSharedWithTheProteinWindowAndThePlaceKept) {
    Open();
    Type(Field::txt_kg, "70");
    Type(Field::txt_metres, "1.82");
    // Unloading writes the rider's weight and height and the window's place into the main settings
    // file.
    model->Form_Unload({300, 450});
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", mainIni), "70");
    EXPECT_EQ(storage::ReadIniString("Rider", "Height", "", mainIni), "1.82");
    EXPECT_EQ(storage::ReadIniString("BMI", "Top", "", mainIni), "300");
    EXPECT_EQ(storage::ReadIniString("BMI", "Left", "", mainIni), "450");

    // The protein window starts from the weight stored here, and stores its own.
    const std::filesystem::path proteinIni = folder / "protein.ini";
    // The protein window reads its weight from the same main file, keeps its own place in
    // protein.ini, and writes the new weight back on unload.
    protein::ProteinModel protein(separator, {mainIni, mainIni}, {proteinIni, proteinIni});
    const storage::FormPlacement proteinPlace = protein.Form_Load();
    EXPECT_EQ(protein.Text(protein::ProteinField::txt_kg), "70");
    protein.TextChanged(protein::ProteinField::txt_kg, Local("61.5"));
    protein.Form_Unload(proteinPlace);

    Open();
    EXPECT_EQ(model->Text(Field::txt_kg), Local("61.5"));
    EXPECT_EQ(model->Text(Field::txt_metres), Local("1.82"));
    // The place saved by the first unload is still there after the protein window's unload.
    EXPECT_EQ(placement.topTwips, 300);
    EXPECT_EQ(placement.leftTwips, 450);
}

TEST_P(Bmi, AStoredHeightWithoutADigitStartsFromTheDefault) {
    storage::WriteIniString("Rider", "Height", "", mainIni);
    // The blanks around " 80 " are dropped. An empty height falls back to 1.7 without a beep.
    storage::WriteIniString("Rider", "kg", " 80 ", mainIni);
    Open();
    EXPECT_EQ(model->Text(Field::txt_metres), Local("1.7"));
    EXPECT_EQ(model->Text(Field::txt_kg), "80");
    EXPECT_TRUE(openingEvents.empty());
}

// Every test above runs once for each separator in the shared list.
INSTANTIATE_TEST_SUITE_P(Separators, Bmi, ::testing::ValuesIn(core_test::kSeparators));

TEST(BmiScriptTest, AScriptCalculatesByNameAndExitStoresTheProfile) {
    storage_test::TempFolder folder;
    const std::filesystem::path mainIni = folder / "vantrx.ini";
    const char separator = '.';
    BmiScript script(separator, storage::SettingsFiles{mainIni, mainIni});
    controls::ScriptedWindow& window = script;
    controls::FormModelBase& form = window.Form();
    form.TextChangedAt(*form.IndexOf("txt_metres"), "1.8");
    form.TextChangedAt(*form.IndexOf("txt_kg"), "100");
    EXPECT_TRUE(window.Click("cmd_calc"));
    std::string bmi;
    // Labels are reached by name, the same way a script would reach them.
    for (const controls::NamedLabel& label : form.NamedLabels()) {
        if (label.name == "lbl_bmi") {
            bmi = label.label->caption;
        }
    }
    EXPECT_EQ(bmi, "BMI = 30.9  Moderately obese (Grade II)");
    EXPECT_FALSE(window.Click("nothing"));
    // Closing stores the profile as Exit would. Since the script never moved the window, the
    // default Top of 1515 is written.
    window.Close();
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
    EXPECT_EQ(storage::ReadIniString("Rider", "Height", "", mainIni), "1.8");
    EXPECT_EQ(storage::ReadIniString("BMI", "Top", "", mainIni), "1515");
}

}  // namespace
}  // namespace calculators::bmi
