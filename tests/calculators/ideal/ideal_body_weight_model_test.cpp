// The ideal body weight window's model: the worked weights with either decimal separator,
// the "ERROR!" cases (a wanted body fat of 100 % or more among them), the weight boxes
// that follow each other, the steps and their limits, which edits calculate, the rider's
// profile shared through the main settings file, and the window driven as a script.

#include "calculators/ideal/ideal_body_weight_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calculators/ideal/ideal_body_weight_script.h"
#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/storage/temp_folder.h"

namespace calculators::ideal {
namespace {

using Field = IdealWeightField;

// Each test runs once for each decimal separator, full stop and comma, with its settings file in a
// temporary folder of its own.
class IdealWeight : public ::testing::TestWithParam<char> {
protected:
    // Both sides of the settings pair point at the same vantrx.ini, so what Form_Unload writes is
    // what the next Open reads.
    IdealWeight() : separator(GetParam()), ini(folder / "vantrx.ini") {}

    // Open may be called again within a test: it replaces the model, keeps the placement the load
    // returned, and drains the loading's events so that a later Beeps count sees only the test's
    // own actions.
    IdealBodyWeightModel& Open() {
        model = std::make_unique<IdealBodyWeightModel>(separator, storage::SettingsFiles{ini, ini});
        placement = model->Form_Load();
        model->TakeEvents();
        return *model;
    }
    // A number written with a full stop, in the notation of the test's separator.
    std::string N(std::string text) const {
        // Each full stop becomes the separator, so "143.30" stays "143.30" under the full stop and
        // becomes "143,30" under the comma; other characters pass through unchanged.
        for (char& c : text) {
            c = c == '.' ? separator : c;
        }
        return text;
    }
    const std::string& Text(Field field) const { return model->Text(field); }
    void Type(Field field, const std::string& text) { model->TextChanged(field, text); }
    const std::string& Result() const { return model->lblIBW.caption; }

    char separator;
    storage_test::TempFolder folder;
    std::filesystem::path ini;
    std::unique_ptr<IdealBodyWeightModel> model;
    storage::FormPlacement placement;
};

// With no stored profile the window starts at 65 kg with 12 % current and 12 % wanted fat. Equal
// percentages keep the weight as it is, so the result is 65 kg, or 143.3 lbs, and the place
// defaults to 100 twips from the top and from the left.
TEST_P(IdealWeight, OpensOnTheDefaultProfileAtItsDefaultPlace) {
    Open();
    EXPECT_EQ(Text(Field::txt_kg), "65");
    EXPECT_EQ(Text(Field::txt_lbs), N("143.30"));
    EXPECT_EQ(Text(Field::txtCurrentBodyFatPercent), "12");
    EXPECT_EQ(Text(Field::txtDesiredBodyFatPercent), "12");
    EXPECT_EQ(Result(), N("143.3lbs (65.0kg)"));
    EXPECT_EQ(placement.topTwips, 100);
    EXPECT_EQ(placement.leftTwips, 100);
}

TEST_P(IdealWeight, WorkedWeights) {
    struct Case {
        const char* lbs;
        const char* current;
        const char* desired;
        const char* shown;
    };
    // The result keeps the lean mass, weight x (1 - current/100), and divides it by (1 -
    // desired/100): 143.3 x 0.80 = 114.64, and 114.64 / 0.88 = 130.27, shown as 130.3 lbs and 59.1
    // kg.
    const Case cases[] = {
        {"143.3", "20", "12", "130.3lbs (59.1kg)"},
        {"200", "25", "15", "176.5lbs (80.0kg)"},
        {"143.30", "12", "12", "143.3lbs (65.0kg)"},
        // Losing fat only: the lean mass stays.
        {"180", "30", "10", "140.0lbs (63.5kg)"},
    };
    Open();
    for (const Case& c : cases) {
        // The percentages are typed before the pounds, because typing a weight calculates at once
        // and typing a percentage does not. cmd_calc then works the result out from all three
        // boxes.
        Type(Field::txtCurrentBodyFatPercent, c.current);
        Type(Field::txtDesiredBodyFatPercent, c.desired);
        Type(Field::txt_lbs, N(c.lbs));
        model->cmd_calc_Click();
        EXPECT_EQ(Result(), N(c.shown)) << c.lbs << " " << c.current << " " << c.desired;
    }
}

TEST_P(IdealWeight, WithoutAWeightToBeItShowsErrorWithoutABeep) {
    struct Case {
        const char* lbs;
        const char* current;
        const char* desired;
    };
    // Each row holds an empty or zero value, or a percentage of 100 or more, which leaves the lean
    // mass or the divisor at zero or below.
    const Case cases[] = {
        {"", "20", "12"},
        {"0", "20", "12"},
        {"143.3", "", "12"},
        {"143.3", "0", "12"},
        {"143.3", "20", ""},
        {"143.3", "20", "0"},
        // Nothing but fat is wanted: no weight has that, and the divisor would be 0.
        {"143.3", "20", "100"},
        // Beyond the whole body the weight would come out negative.
        {"143.3", "20", "150"},
        // A body of nothing but fat has no lean mass to keep.
        {"143.3", "100", "12"},
        {"143.3", "120", "12"},
    };
    Open();
    for (const Case& c : cases) {
        Type(Field::txtCurrentBodyFatPercent, c.current);
        Type(Field::txtDesiredBodyFatPercent, c.desired);
        Type(Field::txt_lbs, N(c.lbs));
        model->cmd_calc_Click();
        EXPECT_EQ(Result(), "ERROR!") << c.lbs << " " << c.current << " " << c.desired;
        // None of these beeps: a set of values that gives no weight is shown as ERROR! in the
        // label, not refused at the box.
        EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), 0);
    }
    // The window goes on working: a sound set of values is worked out again.
    Type(Field::txtDesiredBodyFatPercent, "99");
    Type(Field::txtCurrentBodyFatPercent, "20");
    Type(Field::txt_lbs, N("143.3"));
    model->cmd_calc_Click();
    EXPECT_EQ(Result(), N("11464.0lbs (5200.0kg)"));
}

TEST_P(IdealWeight, TheWeightBoxesFollowEachOtherAndCalculate) {
    struct Case {
        Field typed;
        const char* text;
        Field twin;
        const char* twinText;  // nullptr: the twin keeps its text
    };
    // A kg value fills the pounds box with two decimals at about 2.2046 lbs to the kg, so 65 kg
    // gives 143.30 lbs; pounds fill kg the same way, 200 lbs giving 90.72 kg. An emptied box
    // leaves its twin as it was.
    const Case cases[] = {
        {Field::txt_kg, "65", Field::txt_lbs, "143.30"},
        {Field::txt_kg, "72.5", Field::txt_lbs, "159.84"},
        {Field::txt_lbs, "143.3", Field::txt_kg, "65.00"},
        {Field::txt_lbs, "200", Field::txt_kg, "90.72"},
        {Field::txt_lbs, "", Field::txt_kg, nullptr},
    };
    for (const Case& c : cases) {
        // Each case opens a new model, so the twin starts from the default 65 kg and 143.30 lbs.
        Open();
        const std::string twinBefore = Text(c.twin);
        Type(c.typed, N(c.text));
        EXPECT_EQ(Text(c.typed), N(c.text)) << c.text;
        EXPECT_EQ(Text(c.twin), c.twinText != nullptr ? N(c.twinText) : twinBefore) << c.text;
    }
    Open();
    // Typing a weight calculates without cmd_calc. With 12 % current and 12 % wanted fat the
    // result is the weight itself, 80 kg or 176.4 lbs.
    Type(Field::txt_kg, "80");
    EXPECT_EQ(Result(), N("176.4lbs (80.0kg)"));
}

TEST_P(IdealWeight, TypingAPercentageWaitsForCalculateOrAStep) {
    Open();
    Type(Field::txtCurrentBodyFatPercent, "20");
    // Typing 20 % alone leaves the earlier result in the label.
    EXPECT_EQ(Result(), N("143.3lbs (65.0kg)"));
    model->cmd_calc_Click();
    EXPECT_EQ(Result(), N("130.3lbs (59.1kg)"));
    // A step on a percentage box calculates at once. The wanted fat goes from 12 to 13, and 114.64
    // / 0.87 = 131.77 is shown as 131.8 lbs and 59.8 kg.
    model->StepUp(Field::txtDesiredBodyFatPercent);
    EXPECT_EQ(Text(Field::txtDesiredBodyFatPercent), "13");
    EXPECT_EQ(Result(), N("131.8lbs (59.8kg)"));
}

TEST_P(IdealWeight, StepsStopShortOfTheirLimits) {
    struct Case {
        Field field;
        const char* from;
        bool up;
        const char* to;  // nullptr: refused with a beep
    };
    // Each refused case is paired with the step just inside it: current fat reaches 99 from 98 but
    // goes no higher, and wanted fat reaches 2 from 3 but goes no lower. A step in pounds adds one
    // and keeps the two decimals, so 143.30 becomes 144.30.
    const Case cases[] = {
        {Field::txtCurrentBodyFatPercent, "99", true, nullptr},
        {Field::txtCurrentBodyFatPercent, "98", true, "99"},
        {Field::txtDesiredBodyFatPercent, "2", false, nullptr},
        {Field::txtDesiredBodyFatPercent, "3", false, "2"},
        {Field::txt_kg, "199", true, nullptr},
        {Field::txt_kg, "198", true, "199"},
        {Field::txt_kg, "51", false, nullptr},
        {Field::txt_lbs, "299", true, nullptr},
        {Field::txt_lbs, "143.30", true, "144.30"},
        {Field::txt_lbs, "51", false, nullptr},
    };
    for (const Case& c : cases) {
        Open();
        Type(c.field, N(c.from));
        // The typing's own events are drained, so only the step's beep is counted.
        model->TakeEvents();
        if (c.up) {
            model->StepUp(c.field);
        } else {
            model->StepDown(c.field);
        }
        // A refused step leaves the box as it was typed.
        EXPECT_EQ(Text(c.field), N(c.to != nullptr ? c.to : c.from)) << c.from;
        EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), c.to != nullptr ? 0 : 1) << c.from;
    }
}

TEST_P(IdealWeight, TheProfileIsWrittenAtCloseAndIsTheNextWindowsStart) {
    Open();
    Type(Field::txt_kg, N("72.5"));
    Type(Field::txtCurrentBodyFatPercent, "18");
    Type(Field::txtDesiredBodyFatPercent, "14");
    // Form_Unload takes the window's place in twips, top first and then left, and writes it next
    // to the profile.
    model->Form_Unload({615, 1500});
    // The kg is stored with a full stop even when it was typed with a comma, so the file reads the
    // same under either separator.
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", ini), "72.5");
    EXPECT_EQ(storage::ReadIniString("Rider", "CurrentFatPercent", "", ini), "18");
    EXPECT_EQ(storage::ReadIniString("Rider", "TargetFatPercent", "", ini), "14");
    EXPECT_EQ(storage::ReadIniString("frmIdealBodyWeight", "Top", "", ini), "615");
    EXPECT_EQ(storage::ReadIniString("frmIdealBodyWeight", "Left", "", ini), "1500");

    // The second Open reads what the first one closed with, and works the pounds box out from the
    // stored kg: 72.5 kg gives 159.84 lbs.
    Open();
    EXPECT_EQ(Text(Field::txt_kg), N("72.5"));
    EXPECT_EQ(Text(Field::txt_lbs), N("159.84"));
    EXPECT_EQ(Text(Field::txtCurrentBodyFatPercent), "18");
    EXPECT_EQ(Text(Field::txtDesiredBodyFatPercent), "14");
    EXPECT_EQ(placement.topTwips, 615);
    EXPECT_EQ(placement.leftTwips, 1500);
}

TEST_P(IdealWeight, StartsFromTheWeightAnotherBodyWindowStored) {
    // The other body calculators write the rider's weight with a full stop, and a kg box
    // may have held its twin's two decimals.
    storage::WriteIniString("Rider", "kg", " 80.00 ", ini);
    storage::WriteIniString("Rider", "Height", "180", ini);
    Open();
    // The stored text is read as a number and shown without its spaces or trailing zeros, as 80,
    // with 176.37 lbs beside it.
    EXPECT_EQ(Text(Field::txt_kg), "80");
    EXPECT_EQ(Text(Field::txt_lbs), N("176.37"));
    // An empty placement is passed at the close; the test checks only the Rider keys.
    model->Form_Unload({});
    // What the window does not own stays as it was.
    EXPECT_EQ(storage::ReadIniString("Rider", "Height", "", ini), "180");
    // The weight is written back in the window's own form, 80, not as it was read.
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", ini), "80");
}

// Test names in gtest may hold only letters, digits and underscores, so the separators are named
// FullStop and Comma rather than by their characters.
INSTANTIATE_TEST_SUITE_P(Separators, IdealWeight, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return info.param == '.' ? std::string("FullStop")
                                                      : std::string("Comma");
                         });

// ---- as a script drives it ------------------------------------------------------------

TEST(IdealWeightScript, BoxesButtonsAndCloseByName) {
    storage_test::TempFolder folder;
    const std::filesystem::path ini = folder / "vantrx.ini";
    const char separator = '.';
    // The script builds its own model, here with a full stop, over the same vantrx.ini for reading
    // and for writing.
    IdealBodyWeightScript script(separator, {ini, ini});
    controls::ScriptedWindow& window = script;
    controls::FormModelBase& form = window.Form();
    // Looks a caption up by its label's name in the script's form; an unknown name gives a
    // placeholder that no expected caption matches.
    const auto label = [&form](std::string_view name) {
        for (const controls::NamedLabel& named : form.NamedLabels()) {
            if (named.name == name) {
                return named.label->caption;
            }
        }
        return std::string("<no label>");
    };
    EXPECT_EQ(label("lblIBW"), "143.3lbs (65.0kg)");

    // Controls are reached by an index looked up from their names. Typing 143.3 lbs sets kg to
    // 65.00 and calculates, while the percentage waits for cmd_calc.
    form.TextChangedAt(*form.IndexOf("txt_lbs"), "143.3");
    form.TextChangedAt(*form.IndexOf("txtCurrentBodyFatPercent"), "20");
    EXPECT_EQ(label("lblIBW"), "143.3lbs (65.0kg)");
    // Click reports whether the window has a button of that name.
    EXPECT_TRUE(window.Click("cmd_calc"));
    EXPECT_EQ(label("lblIBW"), "130.3lbs (59.1kg)");
    // A step on the wanted fat recalculates here as it does in the model test, giving 131.8 lbs.
    form.StepUpAt(*form.IndexOf("txtDesiredBodyFatPercent"));
    EXPECT_EQ(label("lblIBW"), "131.8lbs (59.8kg)");

    // This window has no cmdUse, so the click is refused and the window stays open.
    EXPECT_FALSE(window.Click("cmdUse"));
    EXPECT_FALSE(window.isClosed());
    // Nothing has been written while the window is open; the settings file first appears at exit.
    EXPECT_FALSE(std::filesystem::exists(ini));
    // cmd_exit closes the window and hands nothing back to the caller.
    EXPECT_TRUE(window.Click("cmd_exit"));
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
    // The kg is stored as the box shows it, 65.00, because the box was last filled from the pounds
    // with two decimals.
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", ini), "65.00");
    EXPECT_EQ(storage::ReadIniString("Rider", "TargetFatPercent", "", ini), "13");
    // The place written is the default of 100 twips, because the script never moved the window.
    EXPECT_EQ(storage::ReadIniString("frmIdealBodyWeight", "Top", "", ini), "100");
}

}  // namespace
}  // namespace calculators::ideal
