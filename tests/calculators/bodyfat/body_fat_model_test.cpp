// The body fat window without a display: the worked percentages for a man and a woman,
// the inch and centimetre boxes that follow each other, the hip row that only a woman's
// figure uses, the "ERROR!" cases, the steps and their limits, the start from the rider
// profile and the window's own place, and the window driven by a script.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "calculators/bodyfat/body_fat_model.h"
#include "calculators/bodyfat/body_fat_script.h"
#include "core/number_text.h"
#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/storage/temp_folder.h"

namespace calculators::bodyfat {
namespace {

using Field = BodyFatField;

// Fixture that builds a BodyFatModel on one ini file for both settings. Calling Open again
// discards the model and loads a new one, so a later Open reads what an earlier Form_Unload
// stored.
class BodyFat : public ::testing::Test {
protected:
    BodyFatModel& Open(char decimal = '.') {
        // The separator is kept so that N can write the expected texts with the same decimal mark
        // the model uses.
        separator = decimal;
        model = std::make_unique<BodyFatModel>(separator, storage::SettingsFiles{mainIni, mainIni});
        placement = model->Form_Load();
        return *model;
    }
    // Beeps counts the beep events the model has gathered; the tests call TakeEvents first to drop
    // events from the steps they don't check.
    int Beeps() { return testsupport::Beeps(model->TakeEvents()); }
    const std::string& Text(Field field) const { return model->Text(field); }
    const std::string& Result() const { return model->lblBodyFatPercentage.caption; }
    // N converts a point-decimal expectation to the fixture's separator, for example "73.6" to
    // "73,6" under ','.
    std::string N(std::string text) const {
        std::replace(text.begin(), text.end(), '.', separator);
        return text;
    }

    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path mainIni = folder / "vantrx.ini";
    std::unique_ptr<BodyFatModel> model;
    storage::FormPlacement placement;
};

TEST_F(BodyFat, AFreshProfileGivesTheWorkedPercentagesForAManAndAWoman) {
    // The height the centimetre box fills in with a decimal comma counts whole.
    for (const char decimal : {'.', ','}) {
        Open(decimal);
        EXPECT_EQ(Beeps(), 0);
        EXPECT_EQ(model->Sex(), "Male");
        // 187 cm / 2.54 = 73.62, shown as 73.6 inches. The whole "187" stays as it is under either
        // separator.
        EXPECT_EQ(Text(Field::txt_height_cm), "187");
        EXPECT_EQ(Text(Field::txt_height_in), N("73.6"));
        EXPECT_EQ(Text(Field::txtWaistINCH), "32");
        // 32 inches × 2.54 = 81.28 cm; the neck and hip rows follow the same rule: 17 → 43.18 and
        // 38 → 96.52.
        EXPECT_EQ(Text(Field::txtWaistCM), N("81.28"));
        EXPECT_EQ(Text(Field::txtNeckInch), "17");
        EXPECT_EQ(Text(Field::txtNeckCM), N("43.18"));
        EXPECT_EQ(Text(Field::txtHipINCH), "38");
        EXPECT_EQ(Text(Field::txtHipCM), N("96.52"));
        EXPECT_FALSE(model->isHipShown());
        EXPECT_FALSE(model->Label2_4.visible);
        EXPECT_EQ(Result(), N("Pecrentage Body Fat = 7.2%"));

        model->cmd_sex_Click();
        EXPECT_EQ(model->Sex(), "Female");
        EXPECT_TRUE(model->isHipShown());
        EXPECT_TRUE(model->Label2_8.visible);
        EXPECT_TRUE(model->Label2_11.visible);
        EXPECT_EQ(Result(), N("Pecrentage Body Fat = 20.7%"));

        // Back to a man: the hip row hides and no longer counts.
        model->TextChanged(Field::txtHipINCH, "0");
        // For a woman a zero hip is an error. Switching back to a man drops the hip from the
        // formula, so 7.2% returns although the hip is still 0.
        EXPECT_EQ(Result(), "ERROR!");
        model->cmd_sex_Click();
        EXPECT_FALSE(model->isHipShown());
        EXPECT_EQ(Result(), N("Pecrentage Body Fat = 7.2%"));
        // With no stored place, the placement falls back to top 151 and left 108 twips.
        EXPECT_EQ(placement.topTwips, 151);
        EXPECT_EQ(placement.leftTwips, 108);
    }
}

TEST_F(BodyFat, EachBoxOfAPairFollowsTheOtherAndEveryChangeRecalculates) {
    Open();
    // Typing into one box of a pair rewrites only its twin: 70 × 2.54 = 177.80 cm, while the typed
    // box keeps "70" as typed.
    model->TextChanged(Field::txt_height_in, "70");
    EXPECT_EQ(Text(Field::txt_height_cm), "177.80");
    EXPECT_EQ(Text(Field::txt_height_in), "70");
    EXPECT_EQ(Result(), "Pecrentage Body Fat = 8.7%");
    // 90 cm / 2.54 = 35.43 inches, and the wider waist raises the man's result to 16.4%.
    model->TextChanged(Field::txtWaistCM, "90");
    EXPECT_EQ(Text(Field::txtWaistINCH), "35.43");
    EXPECT_EQ(Result(), "Pecrentage Body Fat = 16.4%");
    // An empty centimetre box neither changes its inch twin nor recalculates, and it does not
    // beep.
    model->TextChanged(Field::txtNeckCM, "");
    EXPECT_EQ(Text(Field::txtNeckInch), "17");
    EXPECT_EQ(Result(), "Pecrentage Body Fat = 16.4%");
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(BodyFat, AMissingLengthIsAnErrorWithABeep) {
    Open();
    for (const Field field : {Field::txt_height_in, Field::txtWaistINCH, Field::txtNeckInch}) {
        // Each field gets a fresh model, so an earlier zero can't cause the error.
        Open();
        model->TakeEvents();
        model->TextChanged(field, "0");
        EXPECT_EQ(Result(), "ERROR!");
        EXPECT_EQ(Beeps(), 1) << BodyFatModel::FieldName(field);
    }
    Open();
    // The hip row is checked only after switching to a woman, because a man's formula ignores the
    // hip.
    model->cmd_sex_Click();
    model->TakeEvents();
    model->TextChanged(Field::txtHipCM, "0");
    EXPECT_EQ(Result(), "ERROR!");
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(BodyFat, AWaistNoWiderThanTheNeckCountsItsLogarithmAsNought) {
    Open();
    model->TextChanged(Field::txtWaistINCH, "17");
    // With the waist equal to the neck, the log term counts as 0, leaving 36.76 − 70.041 ×
    // log10(73.6) = 36.76 − 130.76 = −94.0.
    const double expected = 36.76 - 70.041 * std::log10(73.6f);
    EXPECT_EQ(Result(), "Pecrentage Body Fat = " + core::FormatPattern(expected, "0.0", '.') + "%");
    EXPECT_EQ(Result(), "Pecrentage Body Fat = -94.0%");
    // A waist narrower than the neck is also counted as 0, so the result stays at −94.0.
    model->TextChanged(Field::txtWaistINCH, "10");
    EXPECT_EQ(Result(), "Pecrentage Body Fat = -94.0%");
}

TEST_F(BodyFat, StepsStopShortOfTheirLimitsAndRecalculate) {
    Open();
    model->TextChanged(Field::txtNeckInch, "16");
    // A step of one takes the neck from 16 to 17 inches, its twin to 43.18 cm, and the result back
    // to the fresh 7.2%.
    model->StepUp(Field::txtNeckInch);
    EXPECT_EQ(Text(Field::txtNeckInch), "17");
    EXPECT_EQ(Text(Field::txtNeckCM), "43.18");
    EXPECT_EQ(Result(), "Pecrentage Body Fat = 7.2%");
    model->TextChanged(Field::txt_height_in, "119");
    model->TakeEvents();
    // A step up from 119 inches is refused with one beep; the text stays 119.
    model->StepUp(Field::txt_height_in);
    EXPECT_EQ(Text(Field::txt_height_in), "119");
    EXPECT_EQ(Beeps(), 1);
    model->TextChanged(Field::txtWaistCM, "2");
    // Step downs from 2 cm of waist and from 1 cm of height are both refused and leave the text as
    // it was.
    model->StepDown(Field::txtWaistCM);
    EXPECT_EQ(Text(Field::txtWaistCM), "2");
    model->TextChanged(Field::txt_height_cm, "1");
    model->TakeEvents();
    model->StepDown(Field::txt_height_cm);
    EXPECT_EQ(Text(Field::txt_height_cm), "1");
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(BodyFat, ClosingWritesTheRiderAndThePlace) {
    Open(',');
    // Under a comma separator the typed "180,5" cm is stored as the metre height "1.805", and the
    // waist as "33.5", both with a point.
    model->TextChanged(Field::txt_height_cm, "180,5");
    model->TextChanged(Field::txtWaistINCH, "33,5");
    model->cmd_sex_Click();
    // Form_Unload takes the place in twips as top 2250 and left 1500 and writes it to the
    // frmBodyFatPercentage section.
    model->Form_Unload({2250, 1500});
    const std::pair<const char*, const char*> stored[] = {
        {"Sex", "Female"}, {"Height", "1.805"}, {"Neck", "17"}, {"Waist", "33.5"}, {"Hip", "38"}};
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(storage::ReadIniString("Rider", key, "", mainIni), value) << key;
    }
    EXPECT_EQ(storage::ReadIniString("frmBodyFatPercentage", "Top", "", mainIni), "2250");
    EXPECT_EQ(storage::ReadIniString("frmBodyFatPercentage", "Left", "", mainIni), "1500");
    // The reopened model reads the stored woman, so the hip row shows, and the stored "33.5" is
    // displayed with a comma.
    Open(',');
    EXPECT_TRUE(model->isHipShown());
    EXPECT_EQ(Text(Field::txtWaistINCH), "33,5");
    EXPECT_EQ(placement.topTwips, 2250);
}

TEST_F(BodyFat, AScriptChangesTheSexAndClosesAsExitDoes) {
    // The model is built directly here rather than through Open, and the script drives it by
    // control names.
    BodyFatModel bodyFat(separator, {mainIni, mainIni});
    BodyFatScript script(bodyFat);
    controls::ScriptedWindow& window = script;
    EXPECT_TRUE(window.Click("cmd_sex"));
    EXPECT_EQ(bodyFat.lblBodyFatPercentage.caption, "Pecrentage Body Fat = 20.7%");
    using Texts = std::vector<std::pair<std::string, std::string>>;
    // OtherTexts reports the sex picture's caption and the hip box's visibility, and both change
    // with each click.
    EXPECT_EQ(window.OtherTexts(), (Texts{{"picSex", "Female"}, {"txtHipINCH.Visible", "True"}}));
    EXPECT_TRUE(window.Click("picSex"));
    EXPECT_EQ(window.OtherTexts(), (Texts{{"picSex", "Male"}, {"txtHipINCH.Visible", "False"}}));
    // Click returns false for a name the window doesn't have.
    EXPECT_FALSE(window.Click("cmd_use"));
    // Close stores the rider as Exit does: the sex is back to Male after two toggles, and the top
    // is the default 151.
    window.Close();
    EXPECT_TRUE(window.isClosed());
    EXPECT_EQ(storage::ReadIniString("Rider", "Sex", "", mainIni), "Male");
    EXPECT_EQ(storage::ReadIniString("frmBodyFatPercentage", "Top", "", mainIni), "151");
}

}  // namespace
}  // namespace calculators::bodyfat
