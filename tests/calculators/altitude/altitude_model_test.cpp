// The atmospheric pressure window without a display: the worked pressures, volumes and
// cube sides, the boxes' twins and steps, the cube that climbs and descends, failures,
// Use with the main window taking the pressure and recalculating, and the window driven
// as a script.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calculators/altitude/altitude_model.h"
#include "calculators/altitude/altitude_script.h"
#include "core/app_state.h"
#include "mainwindow/main_window_model.h"
#include "storage/ini_file.h"

namespace calculators::altitude {
namespace {

namespace fs = std::filesystem;
using Field = AltitudeField;

// Expected texts are written with full stops; each full stop becomes the separator under test, so
// "1.000" is checked as "1,000" under a comma.
std::string N(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// A settings file of the test's own; a parameterised test's name holds a slash.
std::string IniName() {
    // A parameterised test's name looks like "Name/Comma". The slash is turned into an underscore
    // so the settings file stays directly in the temporary folder.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    // The file name includes the run's random seed as well as the test name.
    return "altitude_model_test_" +
           std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + name + ".ini";
}

class AltitudeTest : public ::testing::TestWithParam<char> {
protected:
    // Members are initialised in declaration order, so separator and ini are ready before the
    // model is built from them. The model is given the same file twice.
    AltitudeTest()
        : separator(GetParam()),
          ini(fs::temp_directory_path() / IniName()),
          model(separator, {ini, ini}) {
        // The file is removed so that one left by an earlier run cannot supply a stored place. It
        // is removed again on destruction.
        fs::remove(ini);
    }
    ~AltitudeTest() override { fs::remove(ini); }

    // The events raised while the window opens are taken and dropped, so the first Beeps() call
    // counts only what the test itself causes.
    void Open(float altitudeM, float seaLevelMb, const std::string& temperature) {
        model.Form_Load({altitudeM, seaLevelMb, temperature});
        model.TakeEvents();
    }
    int Beeps() {
        // Taking the events empties them, so each Beeps() call counts only the beeps raised since
        // the previous take.
        const controls::UiEvents events = model.TakeEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) {
            return e.kind == controls::UiEvent::Kind::Beep;
        }));
    }
    // The member shadows the free N, so the free one is named in full and given the fixture's
    // separator.
    std::string N(const std::string& text) const { return altitude::N(text, separator); }

    char separator;
    fs::path ini;
    AltitudeModel model;
};

TEST_P(AltitudeTest, GivesTheWorkedValuesAtSeaLevelAndAt2000Metres) {
    Open(0, 1013, N("15"));
    EXPECT_EQ(model.fra_result.caption, "Corrected Air Pressure at 0 Metres Above Sea Level");
    EXPECT_EQ(model.lbl_result.caption,
              N("1.000 Atmospheres\r1013 millibars\r29.9 inches Hg\r760 mm Hg\r"
                "14.7 Pounds per sq inch\r"));
    EXPECT_EQ(model.lbl_litre_per_moleSTP.caption, N("22.42 Litres at STP"));
    EXPECT_EQ(model.lbl_litre_per_mole_CURRENT.caption, N("23.65 Litres at current settings"));
    EXPECT_EQ(model.lbl_grammesperlitreO2.caption, N("0.256 grammes per litre"));
    EXPECT_EQ(model.lbl_tent_oxygen.caption, N("Oxygen = 21.3%"));
    EXPECT_EQ(model.lbl_tent_nitrogen.caption, N("Nitrogen = 78.7%"));
    // At sea level both cubes have height 20. At 2000 m only cube 1 grows, to 22, so cube 1
    // follows the current settings and cube 2 does not change.
    EXPECT_EQ(model.ctlRotatingCuboid1.CubeHeight(), 20);
    EXPECT_EQ(model.ctlRotatingCuboid2.CubeHeight(), 20);
    EXPECT_EQ(model.ctlRotatingCuboid1.Properties().CubeColour, 3);
    EXPECT_EQ(model.ctlRotatingCuboid2.Properties().CubeColour, 4);
    // Use gives back an optional list of results. Its first text is the pressure in mm Hg, the
    // same figure as the "760 mm Hg" line.
    const auto atSeaLevel = model.cmd_use_Click();
    ASSERT_TRUE(atSeaLevel);
    EXPECT_EQ((*atSeaLevel)[0].text, "760");

    model.TextChanged(Field::txt_altitude_meters, "2000");
    EXPECT_EQ(model.fra_result.caption, "Corrected Air Pressure at 2000 Metres Above Sea Level");
    EXPECT_EQ(model.lbl_result.caption.substr(0, model.lbl_result.caption.find('\r')),
              N("0.790 Atmospheres"));
    EXPECT_NE(model.lbl_result.caption.find("\r800 millibars\r"), std::string::npos);
    EXPECT_NE(model.lbl_result.caption.find("\r600 mm Hg\r"), std::string::npos);
    EXPECT_EQ(model.lbl_litre_per_mole_CURRENT.caption, N("29.94 Litres at current settings"));
    EXPECT_EQ(model.lbl_grammesperlitreO2.caption, N("0.202 grammes per litre"));
    EXPECT_EQ(model.lbl_tent_oxygen.caption, N("Oxygen = 16.8%"));
    EXPECT_EQ(model.ctlRotatingCuboid1.CubeHeight(), 22);
    EXPECT_EQ(model.ctlRotatingCuboid2.CubeHeight(), 20);
    const auto high = model.cmd_use_Click();
    ASSERT_TRUE(high);
    // Use hands back exactly two results: the pressure for txt_baro in mm Hg ("600", matching the
    // "600 mm Hg" line) and the temperature as typed for txt_temp.
    ASSERT_EQ(high->size(), 2u);
    EXPECT_EQ((*high)[0].field, "txt_baro");
    EXPECT_EQ((*high)[0].text, "600");
    EXPECT_EQ((*high)[1].field, "txt_temp");
    EXPECT_EQ((*high)[1].text, "15");
    EXPECT_TRUE(model.ResultFlag());
}

TEST_P(AltitudeTest, OpensWithTheMainWindowsValuesAndItsStoredPlace) {
    // Only Top is stored; Left is absent, so the placement returned later gives the default Left
    // of 10.
    storage::WriteIniString("AltForm", "Top", "300", ini);
    model.Form_Load({1500.5F, 1020, N("21.250")});
    // Worked twins: 1500.5 m / 0.3048 = 4922.9 ft, 1020 mb is 30.12 inches Hg, and 21.25 + 273.15
    // = 294.4 K. The typed "21.250" is shown as 21.25.
    EXPECT_EQ(model.Text(Field::txt_altitude_meters), N("1500.5"));
    EXPECT_EQ(model.Text(Field::txt_altitude_feet), N("4922.9"));
    EXPECT_EQ(model.Text(Field::txt_sealevel_mb), "1020");
    EXPECT_EQ(model.Text(Field::txt_sealevel_inchHG), N("30.12"));
    EXPECT_EQ(model.Text(Field::txt_deg_c), N("21.25"));
    EXPECT_EQ(model.Text(Field::txt_deg_K), N("294.4"));
    // Opening calculates but does not count as a result being used; the flag only turns true after
    // Use.
    EXPECT_FALSE(model.ResultFlag());
    EXPECT_FALSE(model.mbFormIsLoading);
    EXPECT_TRUE(model.ctlRotatingCuboid1.Enabled());
    // Both cubes stand on the window's background.
    EXPECT_EQ(model.ctlRotatingCuboid1.Properties().BackStyle, 0);
    EXPECT_EQ(model.ctlRotatingCuboid2.Properties().BackStyle, 0);
    EXPECT_TRUE(model.TakeEvents().empty());
    // The second Form_Load returns the placement read from the file: the Top stored above and the
    // default Left.
    const storage::FormPlacement placement = model.Form_Load({0, 1013, "15"});
    EXPECT_EQ(placement.topTwips, 300);
    EXPECT_EQ(placement.leftTwips, 10);
}

TEST_P(AltitudeTest, EachBoxWritesItsTwinInTheOtherUnit) {
    Open(0, 1013, "15");
    const struct {
        Field edited;
        const char* text;
        Field twin;
        const char* expected;
    } cases[] = {
        {Field::txt_altitude_feet, "1000", Field::txt_altitude_meters, "304.80"},
        {Field::txt_altitude_meters, "100", Field::txt_altitude_feet, "328.1"},
        {Field::txt_deg_c, "16.05", Field::txt_deg_K, "289.2"},
        {Field::txt_deg_K, "300.05", Field::txt_deg_c, "26.9"},
        {Field::txt_sealevel_mb, "1000", Field::txt_sealevel_inchHG, "29.53"},
        {Field::txt_sealevel_inchHG, "30", Field::txt_sealevel_mb, "1016"},
    };
    for (const auto& c : cases) {
        // Each case types into a box; later cases start from the texts earlier cases left behind.
        model.TextChanged(c.edited, N(c.text));
        EXPECT_EQ(model.Text(c.twin), N(c.expected)) << AltitudeModel::FieldName(c.edited);
        // The edited box keeps its text: the twin does not write back.
        EXPECT_EQ(model.Text(c.edited), N(c.text));
    }
    // 1000 ft is 304.80 m, and the window has calculated for it.
    model.TextChanged(Field::txt_altitude_feet, "1000");
    EXPECT_EQ(model.fra_result.caption,
              N("Corrected Air Pressure at 304.80 Metres Above Sea Level"));
    // A lone minus is no number: the twin stays.
    model.TextChanged(Field::txt_deg_c, "-");
    // The 300.05 K typed in the fourth case is still there, so the lone minus changed nothing.
    EXPECT_EQ(model.Text(Field::txt_deg_K), N("300.05"));
}

TEST_P(AltitudeTest, StepsStopShortOfTheirLimitsWithABeep) {
    Open(0, 1013, "15");
    const struct {
        Field field;
        const char* from;
        bool up;
        const char* expected;  // the box's text after the step
        int beeps;
    } cases[] = {
        {Field::txt_altitude_meters, "0", true, "10", 0},
        {Field::txt_altitude_meters, "30", false, "20", 0},
        {Field::txt_altitude_meters, "20", false, "20", 1},  // 10 would reach the limit
        {Field::txt_altitude_meters, "9980", true, "9990", 0},
        {Field::txt_altitude_meters, "9990", true, "9990", 1},
        {Field::txt_altitude_feet, "10", false, "0", 0},
        {Field::txt_altitude_feet, "0", false, "0", 1},
        {Field::txt_deg_c, "-28", false, "-29", 0},
        {Field::txt_deg_c, "-29", false, "-29", 1},
        {Field::txt_deg_c, "12.5", true, "13.5", 0},
        {Field::txt_sealevel_mb, "1013", true, "1014", 0},
        {Field::txt_sealevel_inchHG, "0", false, "0", 1},
        {Field::txt_deg_K, "0", false, "0", 1},
    };
    for (const auto& c : cases) {
        model.TextChanged(c.field, N(c.from));
        // Events from setting the start text are dropped, so only the step's own beep is counted.
        model.TakeEvents();
        if (c.up) {
            model.StepUp(c.field);
        } else {
            model.StepDown(c.field);
        }
        EXPECT_EQ(model.Text(c.field), N(c.expected))
            << AltitudeModel::FieldName(c.field) << " from " << c.from;
        EXPECT_EQ(Beeps(), c.beeps) << AltitudeModel::FieldName(c.field) << " from " << c.from;
    }
}

TEST_P(AltitudeTest, ANegativeAltitudeIsMadePositiveWithABeep) {
    Open(0, 1013, "15");
    // The pasted minus is removed with one beep. 250 m / 0.3048 = 820.2 ft, and the result is
    // calculated for 250 m.
    model.Paste(Field::txt_altitude_meters, "-250");
    EXPECT_EQ(model.Text(Field::txt_altitude_meters), "250");
    EXPECT_EQ(model.Text(Field::txt_altitude_feet), N("820.2"));
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(model.fra_result.caption, "Corrected Air Pressure at 250 Metres Above Sea Level");
}

TEST_P(AltitudeTest, TheCurrentSettingsCubeClimbsAndDescends100Metres) {
    Open(50, 1013, "15");
    // The left button adds 100 m, from 50 to 150, without a beep.
    model.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Left);
    EXPECT_EQ(model.Text(Field::txt_altitude_meters), "150");
    EXPECT_EQ(Beeps(), 0);
    model.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Right);
    model.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Right);
    // From 50 the step goes to -50, which is at once made positive again.
    EXPECT_EQ(model.Text(Field::txt_altitude_meters), "50");
    // 50 m / 0.3048 = 164.04, shown as 164.0. The single beep comes from the sign being corrected.
    EXPECT_EQ(model.Text(Field::txt_altitude_feet), N("164.0"));
    EXPECT_EQ(Beeps(), 1);
    model.TextChanged(Field::txt_altitude_meters, "0");
    model.TakeEvents();
    // From 0 a descent leaves the altitude at 0 and beeps once.
    model.ctlRotatingCuboid1_MouseDown(AltitudeModel::CubeButton::Right);
    EXPECT_EQ(model.Text(Field::txt_altitude_meters), "0");
    EXPECT_EQ(Beeps(), 1);
}

TEST_P(AltitudeTest, AFailedCalculationShowsErrorAndUseOnlyBeeps) {
    Open(0, 1013, "15");
    // A good calculation and Use succeed first, so the failures below are checked against a result
    // that did exist.
    ASSERT_TRUE(model.cmd_use_Click());
    // Absolute zero.
    model.TextChanged(Field::txt_deg_K, "0");
    EXPECT_EQ(model.lbl_result.caption, "Error");
    EXPECT_FALSE(model.ResultFlag());
    EXPECT_EQ(Beeps(), 1);
    // The pressure of the last good calculation does not belong to the boxes shown.
    EXPECT_FALSE(model.cmd_use_Click());
    EXPECT_EQ(Beeps(), 1);
    EXPECT_FALSE(model.ResultFlag());

    model.TextChanged(Field::txt_deg_c, "15");
    EXPECT_NE(model.lbl_result.caption, "Error");
    // Draining the events here keeps the recovering calculation out of the next beep count.
    Beeps();
    // No pressure at sea level: the caption follows the boxes, the result is an error.
    model.TextChanged(Field::txt_altitude_meters, "100");
    model.TextChanged(Field::txt_sealevel_mb, "0");
    EXPECT_EQ(model.fra_result.caption, "Corrected Air Pressure at 100 Metres Above Sea Level");
    EXPECT_EQ(model.lbl_result.caption, "Error");
    // After the failure, the window's pressure reads zero.
    EXPECT_EQ(model.baro(), 0.0F);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_FALSE(model.cmd_use_Click());
}

TEST_P(AltitudeTest, UseBeforeAnyCalculationOnlyBeeps) {
    // The model has not been loaded, so no calculation exists and Use can only refuse.
    EXPECT_FALSE(model.cmd_use_Click());
    EXPECT_EQ(Beeps(), 1);
    EXPECT_FALSE(model.ResultFlag());
}

TEST_P(AltitudeTest, UseGivesTheMainWindowThePressureAndTemperatureAndItRecalculates) {
    core::AppState app;
    app.DecimalSeparator = separator;
    mainwindow::MainWindowModel main(app);
    // The main window starts from default values and calculates. Its events are then dropped, so
    // the density and drag taken next are its own results.
    main.ApplyStartValues(mainwindow::StartValues{});
    main.cmd_calc_Click();
    main.TakeEvents();
    using MainField = mainwindow::Field;
    const std::string densityBefore = main.Text(MainField::txt_air_density);
    const std::string dragBefore = main.lbl_drag_watts.caption;

    const AltitudeOpening opening = main.AltitudeOpening();
    // The first opening gives 0 m and 1013 mb; the temperature shown is the main window's 20.
    EXPECT_EQ(opening.altitudeM, 0.0F);
    EXPECT_EQ(opening.seaLevelMb, 1013.0F);
    model.Form_Load(opening);
    EXPECT_EQ(model.Text(Field::txt_deg_c), "20");
    model.TextChanged(Field::txt_altitude_meters, "2000");
    model.TextChanged(Field::txt_deg_c, "15");
    const auto results = model.cmd_use_Click();
    ASSERT_TRUE(results);
    // The main window takes the handed-back boxes and also the altitude and sea-level pressure the
    // window remembers.
    main.UseAltitudeResults(*results, model.Remembered());

    EXPECT_EQ(main.Text(MainField::txt_baro), "600");
    // 600 mm Hg / 25.4 = 23.6 inches Hg, and 15 deg C × 9/5 + 32 = 59.0 deg F. The main window
    // fills these twins itself.
    EXPECT_EQ(main.Text(MainField::txt_inch_hg), N("23.6"));
    EXPECT_EQ(main.Text(MainField::txt_temp), "15");
    EXPECT_EQ(main.Text(MainField::txt_farenheight), N("59.0"));
    // Method 2 at 15 deg C and 600 mm Hg.
    EXPECT_EQ(main.Text(MainField::txt_air_density), N("0.968"));
    EXPECT_NE(main.Text(MainField::txt_air_density), densityBefore);
    EXPECT_NE(main.lbl_drag_watts.caption, dragBefore);
    EXPECT_EQ(main.rememberedAltitudeM, 2000.0F);
    // The sea-level pressure was never edited, so 1013 is remembered alongside the new altitude.
    EXPECT_EQ(main.rememberedSeaLevelMb, 1013.0F);
    // The next opening starts from what was remembered.
    const AltitudeOpening again = main.AltitudeOpening();
    EXPECT_EQ(again.altitudeM, 2000.0F);
    EXPECT_EQ(again.temperatureC, "15");
}

TEST_P(AltitudeTest, AScriptDrivesTheWindowThroughItsInterface) {
    AltitudeScript script(separator, {ini, ini}, {0, 1013, "15"});
    // The script is used only through the ScriptedWindow interface, so boxes are reached by name
    // and index, not by field.
    controls::ScriptedWindow& window = script;
    controls::FormModelBase& form = window.Form();
    form.TextChangedAt(*form.IndexOf("txt_altitude_meters"), "2000");
    // Click returns false for a name the window does not know.
    EXPECT_TRUE(window.Click("cmd_calc"));
    EXPECT_FALSE(window.Click("cmd_no_such_button"));

    const auto texts = [&window] {
        // OtherTexts are gathered into a map; a name that appeared twice would keep its last text.
        std::map<std::string, std::string> byName;
        for (const auto& [name, text] : window.OtherTexts()) {
            byName[name] = text;
        }
        return byName;
    };
    auto shown = texts();
    EXPECT_EQ(shown["ctlRotatingCuboid1.CubeSize"], "22");
    EXPECT_EQ(shown["ctlRotatingCuboid2.CubeSize"], "20");
    EXPECT_EQ(shown["ctlRotatingCuboid1.Enabled"], "True");
    // Tag reads "False" until Use has handed results back.
    EXPECT_EQ(shown["Tag"], "False");
    const int angle = std::stoi(shown["ctlRotatingCuboid1.Angle"]);
    // The cubes tick every 50 ms: a second is 20 steps of 5 degrees.
    window.Wait(1.0);
    shown = texts();
    EXPECT_EQ(std::stoi(shown["ctlRotatingCuboid1.Angle"]), (angle + 100) % 360);
    window.Wait(0.025);
    window.Wait(0.025);
    // Two waits of 25 ms add up to one tick, so partial waits are carried over: 100 + 5 = 105
    // degrees.
    EXPECT_EQ(std::stoi(texts()["ctlRotatingCuboid1.Angle"]), (angle + 105) % 360);

    EXPECT_TRUE(window.Click("ctlRotatingCuboid1"));
    // A click on cube 1 works like its left button and climbs 100 m. The "_right" name stands for
    // the right button and brings it back to 2000.
    EXPECT_EQ(form.BoxAt(*form.IndexOf("txt_altitude_meters")).text, "2100");
    EXPECT_TRUE(window.Click("ctlRotatingCuboid1_right"));

    EXPECT_TRUE(window.Click("cmd_use"));
    // Use closes the window. The window's place is written on closing, so Top reads 10 afterwards.
    EXPECT_TRUE(window.isClosed());
    const std::vector<controls::FieldResult> back = window.HandedBack();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].field, "txt_baro");
    EXPECT_EQ(back[0].text, "600");
    EXPECT_EQ(back[1].text, "15");
    ASSERT_TRUE(script.Remembered());
    EXPECT_EQ(script.Remembered()->altitudeM, 2000.0F);
    EXPECT_EQ(texts()["Tag"], "True");
    EXPECT_EQ(storage::ReadIniString("AltForm", "Top", "<absent>", ini), "10");
    // Once closed, the window accepts no clicks.
    EXPECT_FALSE(window.Click("cmd_calc"));
}

TEST_P(AltitudeTest, AScriptClosedAsExitHandsNothingBack) {
    AltitudeScript script(separator, {ini, ini}, {0, 1013, "15"});
    controls::ScriptedWindow& window = script;
    // Close stands for Exit: nothing is handed back and nothing is remembered. The window's place
    // is still stored.
    window.Close();
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
    EXPECT_FALSE(script.Remembered());
    EXPECT_EQ(storage::ReadIniString("AltForm", "Left", "<absent>", ini), "10");
}

INSTANTIATE_TEST_SUITE_P(Separators, AltitudeTest, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // separators are named in words.
                             return info.param == '.' ? std::string("FullStop")
                                                      : std::string("Comma");
                         });

}  // namespace
}  // namespace calculators::altitude
