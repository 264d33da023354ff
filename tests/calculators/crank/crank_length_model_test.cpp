// The crank length window's model: the worked lengths and their colours with either
// decimal separator, the measurement boxes that follow each other, the steps and their
// limits, Use handing the length to the main window, which recalculates, the measurement
// and place kept in crank.ini, and the window driven as a script.

#include "calculators/crank/crank_length_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calculators/crank/crank_length_script.h"
#include "core/app_state.h"
#include "mainwindow/main_window_model.h"
#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/storage/temp_folder.h"

namespace calculators::crank {
namespace {

using Field = CrankField;

// Each test runs once per decimal separator, named FullStop and Comma by the instantiation further
// down.
class CrankLength : public ::testing::TestWithParam<char> {
protected:
    // Members are built in declaration order (separator, folder, ini), so folder exists before ini
    // is formed from it.
    CrankLength() : separator(GetParam()), ini(folder / "crank.ini") {}

    CrankLengthModel& Open() {
        // A fresh model over the same crank.ini, so a second Open reads what the previous unload
        // stored.
        model = std::make_unique<CrankLengthModel>(separator, storage::SettingsFiles{ini, ini});
        placement = model->Form_Load();
        // The load's events are drained here, so beeps counted later come only from what the test
        // itself did.
        model->TakeEvents();
        return *model;
    }
    // The label for a length and its inches, written with a full stop.
    std::string Output(const std::string& length) const {
        return "Recommended crank length = " + N(length) + ".";
    }
    // Swaps each full stop for the run's separator, so an expectation written as "83.8" becomes
    // "83,8" in the comma run.
    std::string N(std::string text) const {
        for (char& c : text) {
            c = c == '.' ? separator : c;
        }
        return text;
    }
    const std::string& Text(Field field) const { return model->Text(field); }
    void Type(Field field, const std::string& text) { model->TextChanged(field, text); }

    char separator;
    storage_test::TempFolder folder;
    std::filesystem::path ini;
    std::unique_ptr<CrankLengthModel> model;
    storage::FormPlacement placement;
};

TEST_P(CrankLength, OpensOnThirtyThreeInchesAtTheTopLeft) {
    Open();
    EXPECT_EQ(Text(Field::txtInch), "33");
    // 33 inches is 83.82 cm, shown to one decimal.
    EXPECT_EQ(Text(Field::txtCm), N("83.8"));
    EXPECT_EQ(model->lblOutput.caption, Output("170mm (6.7inch)"));
    EXPECT_EQ(model->OutputColour(), kInRangeColour);
    // With no place stored in the file, the window opens at 1 twip from the top and left.
    EXPECT_EQ(placement.topTwips, 1);
    EXPECT_EQ(placement.leftTwips, 1);
}

// The lengths in these cases fit 65 mm plus 1.25 mm for each centimetre of leg, rounded: 100 cm
// gives 190, 71 cm gives 153.75, so 154, and 0 cm gives 65.
TEST_P(CrankLength, WorkedLengthsAreRedOutsideTheLegsTheRuleHoldsFor) {
    struct Case {
        const char* cm;
        const char* inches;  // the twin
        const char* length;
        std::uint32_t colour;
    };
    // The colour goes by the centimetres and not by the rounded inches: 96 and 96.1 both show 37.8
    // inches, but only 96 is in range; an empty box works as 0 cm and leaves the inch twin at 72's
    // 28.3.
    const Case cases[] = {
        {"100", "39.4", "190mm (7.5inch)", kOutOfRangeColour},
        {"71", "28.0", "154mm (6.1inch)", kOutOfRangeColour},
        {"72", "28.3", "155mm (6.1inch)", kInRangeColour},
        {"96", "37.8", "185mm (7.3inch)", kInRangeColour},
        {"96.1", "37.8", "185mm (7.3inch)", kOutOfRangeColour},
        {"", "28.3", "65mm (2.6inch)", kOutOfRangeColour},
    };
    Open();
    for (const Case& c : cases) {
        // Every case first returns to an in-range 72, so each measurement is a change from the
        // same known value.
        Type(Field::txtCm, "72");
        Type(Field::txtCm, N(c.cm));
        EXPECT_EQ(Text(Field::txtInch), N(c.inches)) << c.cm;
        EXPECT_EQ(model->lblOutput.caption, Output(c.length)) << c.cm;
        EXPECT_EQ(model->OutputColour(), c.colour) << c.cm;
    }
    // Typing inches drives the centimetres: 30.5 × 2.54 = 77.47, shown as 77.5, which gives a
    // length of 161.84, so 162 mm.
    Type(Field::txtInch, N("30.5"));
    EXPECT_EQ(Text(Field::txtCm), N("77.5"));
    EXPECT_EQ(model->lblOutput.caption, Output("162mm (6.4inch)"));
}

TEST_P(CrankLength, StepsStopShortOfTheirLimitsAndCalculate) {
    struct Case {
        Field field;
        const char* from;
        bool up;
        const char* to;  // nullptr: refused with a beep
    };
    // A step is refused at 97 and 71 cm and at 38 and 28 inches; one that is allowed moves by 1
    // and keeps the fraction, as 83.8 does going to 84.8.
    const Case cases[] = {
        {Field::txtCm, "97", true, nullptr},    {Field::txtCm, "96", true, "97"},
        {Field::txtCm, "71", false, nullptr},   {Field::txtCm, "83.8", true, "84.8"},
        {Field::txtInch, "28", false, nullptr}, {Field::txtInch, "38", true, nullptr},
        {Field::txtInch, "33", true, "34"},
    };
    for (const Case& c : cases) {
        // Each case reopens the window, so neither a refusal nor a typed value carries into the
        // next case.
        Open();
        Type(c.field, N(c.from));
        // The events of typing are drained, so the count below holds only the step's beep.
        model->TakeEvents();
        if (c.up) {
            model->StepUp(c.field);
        } else {
            model->StepDown(c.field);
        }
        EXPECT_EQ(Text(c.field), N(c.to != nullptr ? c.to : c.from)) << c.from;
        EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), c.to != nullptr ? 0 : 1) << c.from;
    }
    Open();
    // From the opening 33, a step up makes 34 inches, which is 86.36 cm, shown as 86.4, and a
    // length of 172.95, so 173 mm.
    model->StepUp(Field::txtInch);
    EXPECT_EQ(Text(Field::txtCm), N("86.4"));
    EXPECT_EQ(model->lblOutput.caption, Output("173mm (6.8inch)"));
}

TEST_P(CrankLength, UseHandsTheShownLengthBackOnlyWhenThereIsOne) {
    Open();
    // Use hands back the main window's box name with the millimetres alone, with no unit and no
    // inches.
    EXPECT_EQ(model->cmdUse_Click(),
              (std::vector<controls::FieldResult>{{"txt_crank_length", "170"}}));
    EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), 0);
    // A length of nothing or less is no crank: a beep, and the window stays.
    model->Paste(Field::txtCm, "-60");
    EXPECT_EQ(model->lblOutput.caption, Output("-10mm (-0.4inch)"));
    EXPECT_TRUE(model->cmdUse_Click().empty());
    EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), 1);
}

TEST_P(CrankLength, TheMeasurementAndPlaceAreKeptInItsOwnFile) {
    Open();
    Type(Field::txtInch, N("31.5"));
    model->Form_Unload({300, 450});
    // The stored inch value uses a full stop whichever separator the window shows; the measurement
    // goes in the leg section and the place in the crank section.
    EXPECT_EQ(storage::ReadIniString("leg", "inch", "", ini), "31.5");
    EXPECT_EQ(storage::ReadIniString("crank", "Top", "", ini), "300");
    EXPECT_EQ(storage::ReadIniString("crank", "Left", "", ini), "450");
    Open();
    EXPECT_EQ(Text(Field::txtInch), N("31.5"));
    // 31.5 inches is 80.01 cm, shown as 80.0.
    EXPECT_EQ(Text(Field::txtCm), N("80.0"));
    EXPECT_EQ(placement.topTwips, 300);
    EXPECT_EQ(placement.leftTwips, 450);
    // A stored measurement written with a comma reads as the same number.
    storage::WriteIniString("leg", "inch", "32,5", ini);
    Open();
    EXPECT_EQ(Text(Field::txtInch), N("32.5"));
}

INSTANTIATE_TEST_SUITE_P(Separators, CrankLength, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             // These names become the suffix of each test's name.
                             return info.param == '.' ? std::string("FullStop")
                                                      : std::string("Comma");
                         });

// ---- with the main window -------------------------------------------------------------

TEST(CrankWithMainWindow, UseWritesTheCrankLengthAndTheMainWindowRecalculates) {
    core::AppState app;
    app.DecimalSeparator = '.';
    mainwindow::MainWindowModel main(app);
    // Default start values, then one calculation; its events are drained, and the pedal force is
    // kept for comparison.
    main.ApplyStartValues(mainwindow::StartValues{});
    main.cmd_calc_Click();
    main.TakeEvents();
    const std::string forceBefore = main.lbl_thrust_kg.caption;

    storage_test::TempFolder folder;
    const std::filesystem::path ini = folder / "crank.ini";
    // The crank window uses the main window's separator, so the length it hands back fits the main
    // window's box.
    CrankLengthModel crank(app.DecimalSeparator, {ini, ini});
    crank.Form_Load();
    crank.TextChanged(Field::txtCm, "100");
    // This applies the results and fires the recalculation; the trigger caption reading "0"
    // afterwards is checked just below.
    main.ApplyResultsAndTrigger(crank.cmdUse_Click());
    EXPECT_EQ(main.Text(mainwindow::MainWindowModel::Field::txt_crank_length), "190");
    EXPECT_EQ(main.dde_trigger.caption, "0");
    // A longer crank needs less force at the pedal for the same power.
    EXPECT_NE(main.lbl_thrust_kg.caption, forceBefore);
    const std::string forceAfter = main.lbl_thrust_kg.caption;
    // Calculating again leaves the force as it was, which shows the triggered recalculation
    // already used the 190 mm.
    main.cmd_calc_Click();
    EXPECT_EQ(main.lbl_thrust_kg.caption, forceAfter);
}

// ---- as a script drives it ------------------------------------------------------------

TEST(CrankScript, BoxesButtonsUseAndTheOutputColourByName) {
    storage_test::TempFolder folder;
    const std::filesystem::path ini = folder / "crank.ini";
    const char separator = '.';
    CrankLengthScript script(separator, {ini, ini});
    controls::ScriptedWindow& window = script;
    controls::FormModelBase& form = window.Form();
    // OtherTexts reports the output label's colour by name, "blue" or "red", beside the boxes.
    const auto colour = [&window] { return window.OtherTexts(); };
    using Texts = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(colour(), (Texts{{"lblOutput.ForeColor", "blue"}}));

    // Boxes are reached through the form model by index, looked up from the box's name.
    form.TextChangedAt(*form.IndexOf("txtCm"), "100");
    EXPECT_EQ(colour(), (Texts{{"lblOutput.ForeColor", "red"}}));
    EXPECT_TRUE(window.Click("cmd_calc"));
    EXPECT_FALSE(window.Click("Spin1_SpinUP"));
    // Clicks so far hand nothing back; only Use fills HandedBack.
    EXPECT_TRUE(window.HandedBack().empty());

    EXPECT_TRUE(window.Click("cmdUse"));
    EXPECT_TRUE(window.isClosed());
    EXPECT_EQ(window.HandedBack(),
              (std::vector<controls::FieldResult>{{"txt_crank_length", "190"}}));
    // Use also closes the window, and the close stores the measurement: 100 cm stored as 39.4
    // inches.
    EXPECT_EQ(storage::ReadIniString("leg", "inch", "", ini), "39.4");
    // A closed window takes no more clicks.
    EXPECT_FALSE(window.Click("cmd_calc"));
}

TEST(CrankScript, UseWithoutALengthStaysOpenAndExitHandsNothingBack) {
    storage_test::TempFolder folder;
    const std::filesystem::path ini = folder / "crank.ini";
    const char separator = '.';
    CrankLengthScript script(separator, {ini, ini});
    controls::ScriptedWindow& window = script;
    window.Form().TextChangedAt(*window.Form().IndexOf("txtCm"), "-60");
    // The click is accepted, but with a length of -10 mm Use neither closes the window nor hands
    // anything back.
    EXPECT_TRUE(window.Click("cmdUse"));
    EXPECT_FALSE(window.isClosed());
    window.Close();
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
    // Closing without Use still stores the window's place, here the opening 1 twip.
    EXPECT_EQ(storage::ReadIniString("crank", "Top", "", ini), "1");
}

}  // namespace
}  // namespace calculators::crank
