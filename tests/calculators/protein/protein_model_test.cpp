// The protein requirement window's model: the worked result lines, the weight boxes that
// follow each other, their steps and limits, the rider's weight shared through the main
// settings file, the window's place in protein.ini, and the window driven by a script.

#include "calculators/protein/protein_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculators/protein/protein_script.h"
#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/core/separators.h"
#include "tests/storage/temp_folder.h"

namespace calculators::protein {
namespace {

using Field = ProteinField;

using testsupport::Beeps;

class Protein : public ::testing::TestWithParam<char> {
protected:
    Protein()
        : separator(GetParam()),
          mainIni(folder / "vantrx.ini"),
          proteinIni(folder / "protein.ini") {}

    // Each call builds a new model over the same files, so a second Open reads what the previous
    // Form_Unload wrote; the loading's events are drained so only later beeps count.
    ProteinModel& Open() {
        model = std::make_unique<ProteinModel>(separator, storage::SettingsFiles{mainIni, mainIni},
                                               storage::SettingsFiles{proteinIni, proteinIni});
        placement = model->Form_Load();
        model->TakeEvents();
        return *model;
    }
    // Writes a full-stop number with the test's separator, as the model shows it.
    std::string Local(const char* text) const { return core_test::Localised(text, separator); }

    char separator;
    storage_test::TempFolder folder;
    std::filesystem::path mainIni;
    std::filesystem::path proteinIni;
    std::unique_ptr<ProteinModel> model;
    storage::FormPlacement placement;
};

TEST_P(Protein, SixtyFiveKgGivesTheThreeWorkedLines) {
    Open();
    // From a fresh file the weight is 65 kg, or 143.30 lbs.
    EXPECT_EQ(model->Text(Field::txt_kg), "65");
    EXPECT_EQ(model->Text(Field::txt_lbs), Local("143.30"));
    // The three lines are grams a day for each kg: 0.8 x 65 = 52.0 for adults, 1.2 to 1.4 x 65 =
    // 78.0 to 91.0 for endurance, and 1.2 to 1.7 x 65 = 78.0 to 110.5 for sprinters.
    EXPECT_EQ(model->lbl_protein.caption, Local("Normal healthy adult: 52.0 gram/day  (minimum)"));
    EXPECT_EQ(model->lbl_endurence.caption, Local("Endurance athletes: 78.0  - 91.0 gram/day"));
    EXPECT_EQ(model->lbl_sprinters.caption,
              Local("Sprinters/body builders: 78.0  - 110.5 gram/day"));
}

TEST_P(Protein, PoundsAndKgFollowEachOtherAndRecalculate) {
    Open();
    // Typing pounds fills kg with two decimals, so 150 lbs becomes 68.04 kg, and recalculates: 0.8
    // x 68.04 = 54.4.
    model->TextChanged(Field::txt_lbs, "150");
    EXPECT_EQ(model->Text(Field::txt_kg), Local("68.04"));
    EXPECT_EQ(model->lbl_protein.caption, Local("Normal healthy adult: 54.4 gram/day  (minimum)"));
    // An emptied kg box leaves the pounds box as it was and counts as zero, so every line shows
    // 0.0.
    model->TextChanged(Field::txt_kg, "");
    EXPECT_EQ(model->Text(Field::txt_lbs), "150");
    EXPECT_EQ(model->lbl_protein.caption, Local("Normal healthy adult: 0.0 gram/day  (minimum)"));
    EXPECT_EQ(model->lbl_endurence.caption, Local("Endurance athletes: 0.0  - 0.0 gram/day"));
    EXPECT_EQ(model->lbl_sprinters.caption, Local("Sprinters/body builders: 0.0  - 0.0 gram/day"));
}

TEST_P(Protein, StepsStopShortOfTheirLimits) {
    struct Case {
        Field field;
        const char* start;
        bool up;
        const char* after;
        int beeps;
    };
    // Each pair shows the last allowed step and the refused one. Kg stops at 19 going down and at
    // 499 going up, pounds at 10 and at 899; a refused step keeps the text and beeps once.
    const Case cases[] = {
        {Field::txt_kg, "19", false, "19", 1},  {Field::txt_kg, "20", false, "19", 0},
        {Field::txt_kg, "499", true, "499", 1}, {Field::txt_lbs, "899", true, "899", 1},
        {Field::txt_lbs, "10", false, "10", 1}, {Field::txt_lbs, "11", false, "10", 0},
    };
    for (const Case& c : cases) {
        Open();
        model->TextChanged(c.field, c.start);
        // Drains the typing's events, so only the step's beep is counted.
        model->TakeEvents();
        c.up ? model->StepUp(c.field) : model->StepDown(c.field);
        // The failure message names the field and the start value.
        EXPECT_EQ(model->Text(c.field), c.after) << ProteinModel::FieldName(c.field) << c.start;
        EXPECT_EQ(Beeps(model->TakeEvents()), c.beeps)
            << ProteinModel::FieldName(c.field) << c.start;
    }
    Open();
    // A step recalculates: 66 kg gives 0.8 x 66 = 52.8.
    model->StepUp(Field::txt_kg);
    EXPECT_EQ(model->lbl_protein.caption, Local("Normal healthy adult: 52.8 gram/day  (minimum)"));
}

TEST_P(Protein, KeepsTheRidersWeightInTheMainFileAndItsPlaceInItsOwn) {
    Open();
    EXPECT_EQ(placement.topTwips, 2040);
    EXPECT_EQ(placement.leftTwips, 1230);
    // Opening alone writes nothing to protein.ini.
    EXPECT_FALSE(std::filesystem::exists(proteinIni));
    model->TextChanged(Field::txt_kg, Local("72.5"));
    model->Form_Unload({600, 900});
    // The weight is written under Rider with a full stop whatever the separator, and the place
    // under Main in protein.ini.
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", mainIni), "72.5");
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", proteinIni), "600");
    EXPECT_EQ(storage::ReadIniString("Main", "left", "", proteinIni), "900");
    Open();
    EXPECT_EQ(model->Text(Field::txt_kg), Local("72.5"));
    EXPECT_EQ(placement.topTwips, 600);
    // An emptied weight is stored empty, and the next opening starts from 65 kg.
    model->TextChanged(Field::txt_kg, "");
    model->Form_Unload(placement);
    // The "<absent>" default shows that the key is written with an empty value, not left out.
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "<absent>", mainIni), "");
    Open();
    // With an empty stored weight the window falls back to 65 kg.
    EXPECT_EQ(model->Text(Field::txt_kg), "65");
}

INSTANTIATE_TEST_SUITE_P(Separators, Protein, ::testing::ValuesIn(core_test::kSeparators));

TEST(ProteinScriptTest, AScriptCalculatesByNameAndExitStoresTheWeight) {
    storage_test::TempFolder folder;
    const std::filesystem::path mainIni = folder / "vantrx.ini";
    const std::filesystem::path proteinIni = folder / "protein.ini";
    const char separator = '.';
    // The script builds its own model over the two files, with a full stop.
    ProteinScript script(separator, storage::SettingsFiles{mainIni, mainIni},
                         storage::SettingsFiles{proteinIni, proteinIni});
    controls::ScriptedWindow& window = script;
    controls::FormModelBase& form = window.Form();
    form.TextChangedAt(*form.IndexOf("txt_kg"), "80");
    EXPECT_TRUE(window.Click("cmd_calc"));
    // Finds a label's caption by its name in the script's form; an unknown name gives a
    // placeholder.
    const auto caption = [&form](std::string_view name) {
        for (const controls::NamedLabel& label : form.NamedLabels()) {
            if (label.name == name) {
                return label.label->caption;
            }
        }
        return std::string("<none>");
    };
    // 80 kg gives 1.2 x 80 = 96.0 and 1.7 x 80 = 136.0 grams a day.
    EXPECT_EQ(caption("lbl_sprinters"), "Sprinters/body builders: 96.0  - 136.0 gram/day");
    // This window has no cmd_use, so the click is refused.
    EXPECT_FALSE(window.Click("cmd_use"));
    EXPECT_TRUE(window.Click("cmd_exit"));
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", mainIni), "80");
    // Exit writes the default place to protein.ini, since the window was never moved.
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", proteinIni), "2040");
}

}  // namespace
}  // namespace calculators::protein
