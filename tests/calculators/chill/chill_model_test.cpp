// The wind chill window's model: the worked heat losses and equivalent temperatures, the
// unit boxes that follow each other, their steps and lengths, the skin temperature's
// colours and beeps, one calculation per change, and the window's place in Chill.ini.

#include "calculators/chill/chill_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/storage/temp_folder.h"

namespace calculators::chill {
namespace {

using Field = ChillField;

// Fixture that keeps the window's place in its own Chill.ini, used as both settings files.
class Chill : public ::testing::Test {
protected:
    Chill() : ini(folder / "Chill.ini") {}

    // The start's float is the wind in km/h; the text is the air temperature. TakeEvents drops the
    // events from loading, so each test counts only its own beeps.
    ChillModel& Open(ChillStart start = {"0", 0.0f}) {
        model = std::make_unique<ChillModel>(separator, storage::SettingsFiles{ini, ini});
        placement = model->Form_Load(start);
        model->TakeEvents();
        return *model;
    }
    const std::string& Text(Field field) const { return model->Text(field); }
    void Type(Field field, const std::string& text) { model->TextChanged(field, text); }

    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path ini;
    std::unique_ptr<ChillModel> model;
    storage::FormPlacement placement;
};

TEST_F(Chill, WorkedHeatLossesAndEquivalentTemperatures) {
    struct Case {
        const char* air;
        const char* mph;
        const char* skin;
        const char* watts;
        const char* kj;
        const char* kcal;
        const char* equivalent;
    };
    // A watts value times 3.6 gives kJ per hour, and that divided by 4.186 gives kcal: 4084.3 /
    // 4.186 = 975.7.
    const Case cases[] = {
        {"0", "10", "33", "1134.5 Watts", "4084.3 kj/hour", "975.7 kcal/hour",
         "-9 \u00B0C     15 \u00B0F"},
        // A wind against the rider chills as much as the same wind behind him.
        {"0", "-10", "33", "1134.5 Watts", "4084.3 kj/hour", "975.7 kcal/hour",
         "-9 \u00B0C     15 \u00B0F"},
        // Still air: the equivalent is the air temperature itself.
        {"5", "0", "33", "752.4 Watts", nullptr, nullptr, "5 \u00B0C     41 \u00B0F"},
        // Skin as warm as the air loses nothing.
        {"33", "20", "33", ".0 Watts", ".0 kj/hour", ".0 kcal/hour", "33 \u00B0C     91 \u00B0F"},
    };
    // Each case opens a fresh model, types skin, air and wind in that order, and then presses
    // Calculate.
    for (const Case& c : cases) {
        Open();
        Type(Field::txtSkinCentigrade, c.skin);
        Type(Field::txt_air_temp, c.air);
        Type(Field::txt_mph, c.mph);
        model->cmd_calc_Click();
        EXPECT_EQ(model->lbl_equiv_rate.caption, c.watts) << c.air << " " << c.mph;
        if (c.kj != nullptr) {
            EXPECT_EQ(model->lbl_kj_m2_hour.caption, c.kj) << c.air << " " << c.mph;
            EXPECT_EQ(model->lbl_kcal_m2_hour.caption, c.kcal) << c.air << " " << c.mph;
        }
        EXPECT_EQ(model->lbl_equiv_temp.caption, c.equivalent) << c.air << " " << c.mph;
    }
}

TEST_F(Chill, OpensFromTheMainWindowsValuesAtItsRememberedPlace) {
    // The start wind of −16.09344 km/h is 10 mph, and the air of 5 °C shows as 5 × 1.8 + 32 = 41
    // °F.
    Open({"5", -16.09344f});
    EXPECT_EQ(Text(Field::txtSkinCentigrade), "33");
    EXPECT_EQ(Text(Field::txt_air_temp), "5");
    EXPECT_EQ(Text(Field::txt_farenheight), "41");
    // A head wind counts as much as a tail wind.
    EXPECT_EQ(Text(Field::txt_kmh), "16.09");
    EXPECT_EQ(Text(Field::txt_mph), "10.0");
    EXPECT_EQ(model->lbl_equiv_rate.caption, "962.6 Watts");
    EXPECT_EQ(model->Label1_3.caption, "\u00B0C");
    EXPECT_EQ(model->Label1_5.caption, "\u00B0F");
    EXPECT_EQ(model->Label1_8.caption, "\u00B0C");
    // With no stored place, the window falls back to top 2040 and left 1230 twips.
    EXPECT_EQ(placement.topTwips, 2040);
    EXPECT_EQ(placement.leftTwips, 1230);

    // Unload writes lower-case "top" and "left" in the Main section of Chill.ini, and the next
    // Open reads them back.
    model->Form_Unload({615, 1500});
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", ini), "615");
    EXPECT_EQ(storage::ReadIniString("Main", "left", "", ini), "1500");
    Open();
    EXPECT_EQ(placement.topTwips, 615);
    EXPECT_EQ(placement.leftTwips, 1500);
}

TEST_F(Chill, UnitBoxesFollowEachOtherAndTakeTheirLengths) {
    struct Case {
        Field typed;
        const char* text;
        Field twin;
        // maxLength is the typed box's length limit after the change, and it varies with the text
        // typed, for example 2 for "1" but 4 for "1." in the mph box.
        const char* twinText;  // nullptr: the twin keeps its text
        int maxLength;
    };
    const Case cases[] = {
        {Field::txt_farenheight, "41", Field::txt_air_temp, "5", 3},
        {Field::txt_air_temp, "5", Field::txt_farenheight, "41", 2},
        {Field::txt_air_temp, "-", Field::txt_farenheight, nullptr, 3},
        {Field::txt_air_temp, "-12", Field::txt_farenheight, "10", 3},
        {Field::txt_farenheight, "-", Field::txt_air_temp, nullptr, 4},
        {Field::txt_farenheight, "50", Field::txt_air_temp, "10", 3},
        {Field::txt_farenheight, "33", Field::txt_air_temp, "0.555555555555556", 3},
        {Field::txt_mph, "1", Field::txt_kmh, "1.61", 2},
        {Field::txt_mph, "1.", Field::txt_kmh, "1.61", 4},
        {Field::txt_mph, "1.55", Field::txt_kmh, "2.49", 4},
        {Field::txt_mph, "12", Field::txt_kmh, "19.31", 2},
        {Field::txt_kmh, "16.1", Field::txt_mph, "10.0", 4},
        {Field::txt_kmh, "50", Field::txt_mph, "31.1", 2},
    };
    for (const Case& c : cases) {
        Open({"0", 0.0f});
        const std::string twinBefore = Text(c.twin);
        Type(c.typed, c.text);
        EXPECT_EQ(Text(c.twin), c.twinText != nullptr ? c.twinText : twinBefore) << c.text;
        EXPECT_EQ(model->Box(c.typed).maxLength, c.maxLength) << c.text;
    }
}

TEST_F(Chill, ALoneMinusLeavesTheResultsAsTheyWere) {
    // A lone minus is not a number, so no recalculation runs and the watts stay. "-5" is a number
    // and changes them.
    Open({"0", 16.09344f});
    const std::string watts = model->lbl_equiv_rate.caption;
    Type(Field::txt_air_temp, "-");
    EXPECT_EQ(model->lbl_equiv_rate.caption, watts);
    Type(Field::txt_air_temp, "-5");
    EXPECT_NE(model->lbl_equiv_rate.caption, watts);
}

TEST_F(Chill, SpinStepsStopShortOfTheirLimits) {
    struct Case {
        Field field;
        const char* start;
        bool up;
        const char* after;
        int beeps;
    };
    const Case cases[] = {
        {Field::txt_mph, "10", true, "11", 0},
        {Field::txt_mph, "0", false, "-1", 0},
        {Field::txt_kmh, "98", true, "99", 0},
        {Field::txt_air_temp, "5", true, "6", 0},
        {Field::txt_air_temp, "-5", false, "-6", 0},
        {Field::txt_farenheight, "41", true, "42", 0},
        {Field::txtSkinCentigrade, "33", true, "34", 0},
        // The skin steps stop before 39 and before -1.
        {Field::txtSkinCentigrade, "38", true, "38", 1},
        {Field::txtSkinCentigrade, "0", false, "0", 1},
    };
    for (const Case& c : cases) {
        Open();
        Type(c.field, c.start);
        model->TakeEvents();
        // Every step moves by one. The skin steps at 38 and 0 are refused with a beep and leave
        // the text unchanged.
        c.up ? model->StepUp(c.field) : model->StepDown(c.field);
        EXPECT_EQ(Text(c.field), c.after) << ChillModel::FieldName(c.field) << " " << c.start;
        EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), c.beeps)
            << ChillModel::FieldName(c.field) << " " << c.start;
    }
    Open();
    Type(Field::txt_air_temp, "5");
    // The air step moves its twin too: 6 °C × 1.8 + 32 = 42.8, shown as 43 °F.
    model->StepUp(Field::txt_air_temp);
    EXPECT_EQ(Text(Field::txt_farenheight), "43");
}

TEST_F(Chill, SkinTemperatureOutsideThirtyToThirtySixIsColouredWithABeep) {
    struct Case {
        const char* skin;
        std::uint32_t colour;
        int beeps;
    };
    // 30 and 36 are both normal, with no beep; one degree beyond either end colours the text and
    // beeps once.
    const Case cases[] = {{"37", kSkinTooWarmColour, 1},
                          {"36", kSkinNormalColour, 0},
                          {"30", kSkinNormalColour, 0},
                          {"29", kSkinTooColdColour, 1}};
    for (const Case& c : cases) {
        Open();
        Type(Field::txtSkinCentigrade, c.skin);
        EXPECT_EQ(model->SkinTextColour(), c.colour) << c.skin;
        EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), c.beeps) << c.skin;
    }
}

// A too warm skin beeps at every calculation, so the beeps count the calculations.
TEST_F(Chill, EachUnitChangeCalculatesOnceAndOnlyForANumber) {
    struct Case {
        Field field;
        const char* text;
        int calculations;
    };
    const Case cases[] = {
        {Field::txt_mph, "10", 1},        {Field::txt_kmh, "20", 1},
        {Field::txt_air_temp, "5", 1},    {Field::txt_farenheight, "50", 1},
        {Field::txt_air_temp, "-", 0},    {Field::txt_mph, "", 0},
        {Field::txt_farenheight, "-", 0},
    };
    for (const Case& c : cases) {
        Open();
        // A skin of 37 makes every calculation beep, and TakeEvents drops the beep from typing it.
        Type(Field::txtSkinCentigrade, "37");
        model->TakeEvents();
        Type(c.field, c.text);
        EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), c.calculations)
            << ChillModel::FieldName(c.field) << " " << c.text;
    }
    Open();
    Type(Field::txtSkinCentigrade, "37");
    model->TakeEvents();
    // A step of the mph box also counts as exactly one calculation.
    model->StepUp(Field::txt_mph);
    EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), 1);
}

}  // namespace
}  // namespace calculators::chill
