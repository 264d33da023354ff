// vantrx-calc --window: a companion window opened from the main window's state, driven by
// the options after it in order, closed by Exit or Use, with what Use handed back shown by
// the main window; the settings files kept only in the --settings folder; the options that
// do not fit the window refused by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/calc_command.h"
#include "storage/ini_file.h"
#include "tests/cli/calc_runs.h"
#include "tests/storage/temp_folder.h"

namespace {

using cli_test::Calc;
using cli_test::CalcIn;
using cli_test::CalcRun;
using cli_test::Json;
using cli_test::LinesStartingWith;
using Args = std::vector<std::string>;

// Takes first by value so the caller's list is left as it was, and returns first followed by then.
Args Joined(Args first, const Args& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Gives names only, in directory order, which is unspecified; callers sort before comparing more
// than one name.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// ---- the wind chill window ------------------------------------------------------------------

TEST(CalcWindow, ChillGivesItsWorkedValuesWhetherTheAirIsSetInTheWindowOrInTheMainWindow) {
    // These are three ways of giving the same air. The first sets it in the chill window. The
    // second sets the main window's temperature before --window. The third uses Fahrenheit and the
    // --option=value spelling. 32 °F is 0 °C and 10 mph is 16.09 km/h, so all three must show the
    // same values.
    const Args cases[] = {
        {"--json", "--window", "frm_chill", "--set", "txt_air_temp=0", "--set", "txt_mph=10"},
        {"--json", "--set", "txt_temp=0", "--window", "frm_chill", "--set", "txt_mph=10"},
        {"--json", "--window=frm_chill", "--set=txt_mph=10", "--set", "txt_farenheight=32"},
    };
    for (const Args& args : cases) {
        const CalcRun run = Calc(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const Json shown = run.Document();
        EXPECT_EQ(shown["txt_air_temp"], "0");
        EXPECT_EQ(shown["txt_farenheight"], "32");
        EXPECT_EQ(shown["txt_kmh"], "16.09");
        EXPECT_EQ(shown["lbl_equiv_rate"], "1134.5 Watts");
        EXPECT_EQ(shown["lbl_kj_m2_hour"], "4084.3 kj/hour");
        EXPECT_EQ(shown["lbl_kcal_m2_hour"], "975.7 kcal/hour");
        // The label holds Celsius and Fahrenheit, separated by five spaces.
        EXPECT_EQ(shown["lbl_equiv_temp"], "-9 \u00B0C     15 \u00B0F");
        EXPECT_EQ(shown["txtSkinCentigrade.ForeColor"], "black");
        EXPECT_EQ(shown["messages"], Json::array());
        EXPECT_EQ(shown["beeps"], 0);
    }
    // Comma notation changes the separator in computed labels and in boxes alike.
    const CalcRun comma = Calc({"--json", "--decimal", ",", "--window", "frm_chill", "--set",
                                "txt_air_temp=0", "--set", "txt_mph=10"});
    EXPECT_EQ(comma.Document()["lbl_equiv_rate"], "1134,5 Watts");
    EXPECT_EQ(comma.Document()["txt_kmh"], "16,09");
}

// With no script, the chill window takes its wind from the main window's road speed: 35 mph, shown
// as "35.0", which is 56.33 km/h. On a turbo it takes the main window's wind box instead, without
// the sign, so -12 km/h gives "12.00".
TEST(CalcWindow, ChillOpensWithTheMainWindowsApparentWindOrWithATurboItsWindBox) {
    const Json road = Calc({"--json", "--window", "frm_chill"}).Document();
    EXPECT_EQ(road["txt_kmh"], "56.33");
    EXPECT_EQ(road["txt_mph"], "35.0");
    EXPECT_EQ(road["txt_air_temp"], "20");
    // The main window keeps its own unformatted "35".
    EXPECT_EQ(road["main"]["txt_mph"], "35");
    const Json turbo =
        Calc({"--json", "--turbo", "--set", "txt_windspeed_kmh=-12", "--window", "frm_chill"})
            .Document();
    EXPECT_EQ(turbo["txt_kmh"], "12.00");
}

// Steps apply in the order of the arguments. The mph value of 10 goes to 11 through spn_windspeed
// and then to 12 through txt_mph, because a box name steps that box's spin control. The
// air-temperature step before the --set is overwritten, so 0 followed by down gives -1 °C, which
// shows as 30 °F.
TEST(CalcWindow, SpinStepsGoInTheOrderGivenByTheBoxOrItsSpinControl) {
    const Json shown =
        Calc({"--json", "--window", "frm_chill", "--set", "txt_mph=10", "--spin",
              "spn_windspeed=up", "--spin", "txt_mph=up", "--spin", "spn_air_temp=down", "--set",
              "txt_air_temp=0", "--spin", "txt_air_temp=down"})
            .Document();
    EXPECT_EQ(shown["txt_mph"], "12");
    EXPECT_EQ(shown["txt_kmh"], "19.31");
    EXPECT_EQ(shown["txt_air_temp"], "-1");
    EXPECT_EQ(shown["txt_farenheight"], "30");
    EXPECT_EQ(shown["beeps"], 0);

    // Up to 37 the skin turns red with a beep; 39 is the limit a step may not reach.
    Args skin = {"--json", "--window", "frm_chill"};
    // Six up steps that end at 38, with the sixth one refused, mean that five steps succeeded from
    // a start of 33.
    for (int i = 0; i < 6; ++i) {
        skin = Joined(skin, {"--spin", "spnSkinCentigrade=up"});
    }
    const Json warm = Calc(skin).Document();
    EXPECT_EQ(warm["txtSkinCentigrade"], "38");
    EXPECT_EQ(warm["txtSkinCentigrade.ForeColor"], "red");
    // 37 and 38 each calculate with a beep; the step to 39 is refused with one.
    EXPECT_EQ(warm["beeps"], 3);
}

// ---- the drag coefficient window ---------------------------------------------------------

const Args kDragTest = {"--set", "txt_rolling_coefficient=0.005",
                        "--set", "txt_air_density=1.226",
                        "--set", "txt_area=0.5",
                        "--set", "txt_vertical_load_kg=80"};

// Use copies the window's coefficient, road speed and gradient into the main window, but the
// gradient comes back with its sign flipped, 5 becoming -5. The air density set before the window
// stays. 50 km/h is 31.07 mph, shown as 31.1.
TEST(CalcWindow, DragUseHandsTheCoefficientBackAndTheMainWindowRecalculatesWithIt) {
    const CalcRun run =
        Calc(Joined(Joined({"--json"}, kDragTest),
                    {"--window", "frmDragCoefficient", "--set", "txt_kmh=50", "--set",
                     "txt_gradient=5", "--click", "cmd_calc", "--click", "cmdUse"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json shown = run.Document();
    EXPECT_EQ(shown["lblDragCoefficient"], "0.6");
    EXPECT_EQ(shown["txt_mph"], "31.1");
    const Json& main = shown["main"];
    EXPECT_EQ(main["txt_CD"], "0.6");
    EXPECT_EQ(main["txt_gradient"], "-5");
    EXPECT_EQ(main["txt_kmh"], "50");
    EXPECT_EQ(main["txt_air_density"], "1.226");

    // The main window shows what the same boxes typed in and calculated give.
    const Json typed = Calc(Joined(Joined({"--json"}, kDragTest),
                                   {"--set", "txt_CD=0.6", "--set", "txt_gradient=-5", "--set",
                                    "txt_kmh=50", "--set", "txt_windspeed_kmh=0"}))
                           .Document();
    // These labels must match a fresh run where the same values, with no wind, are typed straight
    // into the main window. So Use gives the same calculation as typing the values in.
    for (const char* label : {"lbl_drag_watts", "lbl_gravity_watts", "lbl_pedals_watts",
                              "fra_power", "lblFreeWheelingIndicator"}) {
        EXPECT_EQ(main[label], typed[label]) << label;
    }

    // Exit hands nothing back.
    const Json exited =
        Calc(Joined(Joined({"--json"}, kDragTest), {"--window", "frmDragCoefficient", "--set",
                                                    "txt_kmh=50", "--click", "cmd_exit"}))
            .Document();
    // After Exit the window still shows the coefficient it worked out, but the main window keeps
    // its first-start drag of 1 and speed of 56.33.
    EXPECT_EQ(exited["lblDragCoefficient"], "0.6");
    EXPECT_EQ(exited["main"]["txt_CD"], "1");
    EXPECT_EQ(exited["main"]["txt_kmh"], "56.33");
}

// Each case runs a script on the drag window from the first-start values. It then checks the
// coefficient label and its colour, whether Use is enabled, the main drag box, the messages, the
// beeps and the exit status.
TEST(CalcWindow, MessagesAndBeepsOfTheWindowAndOfTheMainWindowAfterIt) {
    struct Case {
        Args window;
        const char* coefficient;
        const char* useEnabled;
        const char* mainDrag;
        Json messages;
        int beeps;
        int status;
    };
    const Case cases[] = {
        // No air speed: no coefficient, and the disabled Use hands nothing back.
        {{"--set", "txt_kmh=0", "--click", "cmdUse"}, "ERROR!", "false", "1", Json::array(), 0, 0},
        // A road speed is made positive with a beep.
        {{"--set", "txt_kmh=-5", "--click", "cmd_calc"}, "57.2", "true", "1", Json::array(), 1, 0},
        // The weight handed back stops the main window's calculation.
        {{"--set", "txt_vertical_load_kg=0", "--click", "cmdUse"},
         "0.5",
         "true",
         "0.5",
         Json::array({"Must enter a number larger than zero"}),
         1,
         cli::kExitValidation},
    };
    for (const Case& c : cases) {
        const CalcRun run = Calc(Joined({"--json", "--window", "frmDragCoefficient"}, c.window));
        // c.window[1] is the value passed to --set, which tells the cases apart in failure output.
        EXPECT_EQ(run.status, c.status) << c.window[1];
        // The document is parsed even when the status is a validation failure, so the JSON reaches
        // standard output whatever the status.
        const Json shown = run.Document();
        EXPECT_EQ(shown["lblDragCoefficient"], c.coefficient) << c.window[1];
        // The coefficient label is red only when it reads ERROR!, and blue otherwise.
        EXPECT_EQ(shown["lblDragCoefficient.ForeColor"],
                  std::string(c.coefficient) == "ERROR!" ? "red" : "blue");
        EXPECT_EQ(shown["cmdUse.Enabled"], c.useEnabled);
        EXPECT_EQ(shown["main"]["txt_CD"], c.mainDrag) << c.window[1];
        EXPECT_EQ(shown["messages"], c.messages) << c.window[1];
        EXPECT_EQ(shown["beeps"], c.beeps) << c.window[1];
    }
}

// ---- settings files --------------------------------------------------------------------

TEST(CalcWindow, SettingsAreReadAndWrittenInTheSettingsFolderOnlyAndElseNowhere) {
    // The working directory is moved into the program folder, so a file written relative to it
    // would show up there. Only EXPECT checks come before the restore, so the directory is set
    // back even when a check fails.
    storage_test::TempFolder program;
    storage_test::TempFolder settings;
    const std::string programFolder = program.path().string() + "/";
    const std::filesystem::path runningIn = std::filesystem::current_path();
    std::filesystem::current_path(program.path());

    const CalcRun fresh = CalcIn(programFolder, {"--settings", settings.path().string(), "--window",
                                                 "frm_chill", "--click", "cmd_exit"});
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    // The first run creates Chill.ini and nothing else, holding the window's place at top 2040 and
    // left 1230.
    EXPECT_EQ(FilesIn(settings.path()), Args{"Chill.ini"});
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", settings / "Chill.ini"), "2040");
    EXPECT_EQ(storage::ReadIniString("Main", "left", "", settings / "Chill.ini"), "1230");

    // A stored place is read and written back as it was.
    storage::WriteIniString("Main", "top", "300", settings / "Chill.ini");
    // A top of 300 written before the run must survive the run unchanged.
    CalcIn(programFolder, {"--settings", settings.path().string(), "--window", "frm_chill"});
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", settings / "Chill.ini"), "300");

    // The drag window keeps its place in the main settings file.
    CalcIn(programFolder,
           {"--settings", settings.path().string(), "--window", "frmDragCoefficient"});
    // The drag window keeps its place under DragForm in vantrx.ini rather than in a file of its
    // own.
    EXPECT_EQ(storage::ReadIniString("DragForm", "Top", "", settings / "vantrx.ini"), "10");

    for (const char* window : {"frm_chill", "frmDragCoefficient"}) {
        // Without --settings, neither window may write anything. The program folder, which is also
        // the working directory here, must stay empty.
        const CalcRun without = CalcIn(programFolder, {"--window", window, "--click", "cmd_exit"});
        EXPECT_EQ(without.status, 0) << without.err;
    }
    std::filesystem::current_path(runningIn);
    EXPECT_EQ(FilesIn(program.path()), Args{});
    std::vector<std::string> settingsFiles = FilesIn(settings.path());
    // Sorted because directory order is unspecified.
    std::sort(settingsFiles.begin(), settingsFiles.end());
    EXPECT_EQ(settingsFiles, (Args{"Chill.ini", "vantrx.ini"}));
}

// ---- usage errors -------------------------------------------------------------------------

TEST(CalcWindow, WhatDoesNotFitTheWindowIsAUsageErrorNamingIt) {
    // Each case lists words that the first line of standard error must contain, such as the option
    // or value at fault and the choices or window it was checked against. Standard output must
    // stay empty. Among the cases, --settings is refused without --window and when its folder is
    // missing.
    storage_test::TempFolder settings;
    const std::vector<std::pair<Args, std::vector<std::string>>> cases = {
        {{"--window", "frm_nothing"}, {"frm_nothing", "frm_chill", "frmDragCoefficient"}},
        {{"--window"}, {"--window"}},
        {{"--window", "frm_chill", "--click", "cmdNothing"}, {"cmdNothing", "frm_chill"}},
        {{"--window", "frm_chill", "--click", "cmdUse"}, {"cmdUse", "frm_chill"}},
        {{"--window", "frm_chill", "--set", "txt_nothing=1"}, {"txt_nothing", "txt_mph"}},
        {{"--window", "frm_chill", "--set", "txt_mph"}, {"--set"}},
        {{"--window", "frm_chill", "--spin", "spn_nothing=up"}, {"spn_nothing"}},
        {{"--window", "frm_chill", "--spin", "txt_mph=sideways"}, {"--spin"}},
        {{"--window", "frm_chill", "--row", "2"}, {"--row 2", "frm_chill", "no grid"}},
        {{"--window", "frm_chill", "--row", "two"}, {"--row"}},
        {{"--window", "frm_chill", "--wait", "-1"}, {"--wait"}},
        {{"--window", "frm_chill", "--wait", "1e9"}, {"--wait"}},
        {{"--window", "frm_chill", "--click"}, {"--click"}},
        {{"--window", "frm_chill", "--click", "--set", "txt_mph=1"}, {"--click"}},
        {{"--window", "frm_chill", "--json"}, {"--json"}},
        {{"--window", "frm_chill", "--click", "cmd_exit", "--click", "cmd_calc"},
         {"--click cmd_calc", "closed"}},
        {{"--graph", "--window", "frm_chill"}, {"--graph"}},
        {{"--settings", settings.path().string()}, {"--settings", "--window"}},
        {{"--settings", (settings / "missing").string(), "--window", "frm_chill"}, {"--settings"}},
    };
    for (const auto& [args, named] : cases) {
        const CalcRun run = Calc(args);
        EXPECT_EQ(run.status, cli::kExitUsage) << args.back();
        // Only the first line of the error text is searched, so each name must appear there and
        // not further down.
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        for (const std::string& name : named) {
            EXPECT_NE(firstLine.find(name), std::string::npos) << firstLine;
        }
        EXPECT_EQ(run.out, "") << firstLine;
    }
    // Even the refused runs that name this folder must leave it empty.
    EXPECT_EQ(FilesIn(settings.path()), Args{});
}

// ---- the tyre table, the pressure window and the body calculators --------------------------

// The grid row whose tyre has that name, as the window's grid cells show it.
int RowOfTyre(const Json& shown, const std::string& name) {
    // The scan stops at the first row number that has no name cell. It returns -1 when no row
    // holds the name, which the callers' ASSERT_GT rejects.
    for (int row = 1; shown.contains("grd_tyre[" + std::to_string(row) + ",0]"); ++row) {
        if (shown["grd_tyre[" + std::to_string(row) + ",0]"] == name) {
            return row;
        }
    }
    return -1;
}

TEST(CalcWindow, TheTyreTablesUseOfARowGivesTheMainWindowItsCircumferenceWithoutAFile) {
    // The program folder is a subfolder, so a file written one level up from it shows up in above.
    storage_test::TempFolder above;
    const std::filesystem::path program = above / "program";
    std::filesystem::create_directory(program);
    const std::string programFolder = program.string() + "/";

    const CalcRun opened = CalcIn(programFolder, {"--json", "--window", "frm_tyre"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    // Without settings the built-in table opens, with nothing to say about a missing file.
    EXPECT_EQ(opened.Document()["messages"], Json::array());
    const int row = RowOfTyre(opened.Document(), "700-25C");
    ASSERT_GT(row, 0);
    // Column 1 holds the circumference, which is 211.5 for 700-25C.
    EXPECT_EQ(opened.Document()["grd_tyre[" + std::to_string(row) + ",1]"], "211.5");

    const CalcRun used = CalcIn(programFolder, {"--json", "--window", "frm_tyre", "--row",
                                                std::to_string(row), "--click", "cmd_use"});
    ASSERT_EQ(used.status, 0) << used.err;
    // The main window's box holds five characters.
    EXPECT_EQ(used.Document()["main"]["txt_tyre_circ"], "211.5");
    // Use hands the value to the main window without writing a file in either folder.
    EXPECT_EQ(FilesIn(above.path()), Args{"program"});
    EXPECT_EQ(FilesIn(program), Args{});
}

TEST(CalcWindow, TheTyreTableWithSettingsIsKeptInTheFolderAboveThem) {
    storage_test::TempFolder above;
    const std::filesystem::path settings = above / "program";
    std::filesystem::create_directory(settings);
    const CalcRun run = Calc(
        {"--json", "--settings", settings.string(), "--window", "frm_tyre", "--click", "cmd_use"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The backup is written as the window opens; the unchanged table needs no saving.
    std::vector<std::string> files = FilesIn(above.path());
    std::sort(files.begin(), files.end());
    // With --settings, the table's backup goes to the folder above the settings folder.
    EXPECT_EQ(files, (Args{"TYRESIZE.BAK", "program"}));
}

TEST(CalcWindow, ThePressureWindowGivesItsWorkedValuesTurnsItsCubesAndHandsBackItsPressure) {
    const Args worked{"--json",
                      "--window",
                      "frm_altitude",
                      "--set",
                      "txt_sealevel_mb=1013",
                      "--set",
                      "txt_deg_c=15",
                      "--set",
                      "txt_altitude_meters=2000"};
    // This run is the same script without the wait and Use, giving the cube angle before the clock
    // runs.
    const CalcRun still = Calc(worked);
    const CalcRun run = Calc(Joined(worked, {"--wait", "1", "--click", "cmd_use"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json shown = run.Document();
    const std::string result = shown["lbl_result"];
    // The result label goes on after a carriage return; only its first line is compared.
    EXPECT_EQ(result.substr(0, result.find('\r')), "0.790 Atmospheres");
    EXPECT_EQ(shown["ctlRotatingCuboid1.CubeSize"], "22");
    // Twenty ticks of 50 ms, five degrees each.
    const std::string angleBefore = still.Document()["ctlRotatingCuboid1.Angle"];
    const std::string angleAfter = shown["ctlRotatingCuboid1.Angle"];
    // Adding 360 before the modulo keeps the difference non-negative when the angle wraps round:
    // going from 350 to 90 gives (90 - 350 + 360) % 360 = 100.
    EXPECT_EQ((std::stoi(angleAfter) - std::stoi(angleBefore) + 360) % 360, 100);
    EXPECT_EQ(shown["main"]["txt_baro"], "600");
    EXPECT_EQ(shown["main"]["txt_temp"], "15");
}

TEST(CalcWindow, TheBodyCalculatorsShareTheRidersWeightThroughTheSettingsFolder) {
    const Json oxygen = Calc({"--json", "--window", "frm_oxygen", "--set", "txt_watts=200", "--set",
                              "txt_rpm=90", "--set", "txt_kg=70", "--click", "cmd_calc"})
                            .Document();
    // 2939 is searched for anywhere in the dump, so it may sit in any field.
    EXPECT_NE(oxygen.dump().find("2939"), std::string::npos) << oxygen.dump(1);

    storage_test::TempFolder settings;
    // An oxygen window closed with Exit stores the rider's 81.5 kg in the settings folder, where
    // the resting window then reads it.
    Calc({"--settings", settings.path().string(), "--window", "frm_oxygen", "--set", "txt_kg=81.5",
          "--click", "cmd_exit"});
    const Json resting = Calc({"--json", "--settings", settings.path().string(), "--window",
                               "frm_resting_kcal", "--click", "cmd_use"})
                             .Document();
    EXPECT_EQ(resting["txt_rider_kg"], "81.5");
    // Use hands the rest energy a minute to the main window's base load.
    const std::string perMinute = resting["lbl_kcal_min"];
    // The main box takes the first four characters of the per-minute label.
    EXPECT_EQ(perMinute.substr(0, 4), resting["main"]["txt_resting_kcal"]);
}

TEST(CalcWindow, TheBodyMassIndexStartsFromTheRidersHeightAndWeightKeptByAnotherWindow) {
    storage_test::TempFolder settings;
    // The weight is shared the same way here: 65 kg at 1.7 m gives 65 / 2.89 = 22.49, shown as
    // 22.5.
    Calc({"--settings", settings.path().string(), "--window", "frm_oxygen", "--set", "txt_kg=65",
          "--click", "cmd_exit"});
    const Json bmi = Calc({"--json", "--settings", settings.path().string(), "--window", "frm_bmi",
                           "--set", "txt_metres=1.7", "--click", "cmd_calc"})
                         .Document();
    EXPECT_EQ(bmi["txt_kg"], "65");
    EXPECT_EQ(bmi["lbl_ideal_weight"], "'Ideal' weight range = 58-72kg   (127-159lbs)");
    const std::string index = bmi["lbl_bmi"];
    EXPECT_EQ(index.substr(0, 10), "BMI = 22.5");
}

TEST(CalcWindow, TheCrankLengthForAnInsideLegIsHandedToTheMainWindow) {
    const Json crank =
        Calc({"--json", "--window", "frmCrankLength", "--set", "txtCm=100", "--click", "cmdUse"})
            .Document();
    EXPECT_EQ(crank["lblOutput.ForeColor"], "red");
    // An inside leg of 100 cm shows the output in red and hands 190 to the main crank box.
    EXPECT_EQ(crank["main"]["txt_crank_length"], "190");
}

TEST(CalcWindow, TheRampTestRunsOnTheScriptsClockAndListsTheSoundsItPlayed) {
    // Nine seconds into the ramp, the two target images show 7 and 1, and the sounds played are
    // listed by file name in the order they played.
    const Json started = Calc({"--json", "--window", "frm_ramp", "--click", "opt_soundcard",
                               "--click", "cmd_start", "--wait", "9"})
                             .Document();
    EXPECT_EQ(started["lbl_rate"], "Rate = 6.67 bpm/min");
    // 0:14:51 is nine seconds short of 15 minutes, so the 900-second wait below reaches the end of
    // the ramp.
    EXPECT_EQ(started["lbl_time_remaining"], "0:14:51");
    EXPECT_EQ(started["img_target_0"], "7");
    EXPECT_EQ(started["img_target_1"], "1");
    EXPECT_EQ(started["sounds"], Json::array({"70.WAV", "1.WAV"}));
    EXPECT_EQ(started["HelpContextID"], "60");
    // The window closes as Exit does when the script ends: the screen saver is free again.
    EXPECT_EQ(started["ScreenSaver"], "On");

    const Json finished = Calc({"--json", "--window", "frm_ramp", "--click", "opt_soundcard",
                                "--click", "cmd_start", "--wait", "900"})
                              .Document();
    EXPECT_EQ(finished["sounds"].back(), "complete.WAV");
    EXPECT_EQ(finished["messages"], Json::array({"Ramp Test Complete"}));

    // With opt_turbo, an end pulse of 761 stops the start with a message, so no sound plays.
    const Json refused = Calc({"--json", "--window", "frm_ramp", "--click", "opt_turbo", "--set",
                               "txt_end_pulse=761", "--click", "cmd_start", "--wait", "1"})
                             .Document();
    EXPECT_EQ(refused["messages"],
              Json::array({"End power value too high for current calibration"}));
    EXPECT_EQ(refused["sounds"], Json::array());

    // A window that plays nothing lists no sounds.
    EXPECT_EQ(Calc({"--json", "--window", "frm_chill"}).Document()["sounds"], Json::array());
}

// ---- the report -------------------------------------------------------------------------

TEST(CalcWindow, TheReportListsTheWindowWhatItHandedBackTheMessagesAndTheBeeps) {
    // The same drag script without --json gives the text report: the window name first, then names
    // indented by two spaces and padded to a column, followed by their values.
    const CalcRun run =
        Calc(Joined(kDragTest, {"--window", "frmDragCoefficient", "--set", "txt_kmh=50", "--set",
                                "txt_vertical_load_kg=0", "--click", "cmdUse"}));
    EXPECT_EQ(run.status, cli::kExitValidation);
    const std::string expectedStart =
        "frmDragCoefficient\n"
        "  txt_mph                       31.1\n"
        "  txt_kmh                       50\n";
    // Only the opening rows are compared here.
    EXPECT_EQ(run.out.substr(0, expectedStart.size()), expectedStart);
    EXPECT_EQ(LinesStartingWith(run.out, "  lblDragCoefficient "),
              Args{"  lblDragCoefficient            0.6"});
    EXPECT_EQ(LinesStartingWith(run.out, "  cmdUse.Enabled"),
              Args{"  cmdUse.Enabled                true"});
    // The report ends with the main window's boxes after Use, then each message, then the beep
    // count.
    const std::string handedBack =
        "Handed back to the main window, which shows\n"
        "  txt_air_density               1.226\n"
        "  txt_area                      0.5\n"
        "  txt_gradient                  -5\n"
        "  txt_vertical_load_kg          0\n"
        "  txt_CD                        0.6\n"
        "  txt_windspeed_kmh             0\n"
        "  txt_kmh                       50\n"
        "Message: Must enter a number larger than zero\n"
        "Beeps: 1\n";
    // Makes sure the output is at least as long as the expected ending, since substr would throw
    // if the start position were past the end.
    ASSERT_GE(run.out.size(), handedBack.size());
    EXPECT_EQ(run.out.substr(run.out.size() - handedBack.size()), handedBack);

    // With no script, the chill window opens with the main window's air and wind, giving 13 °C and
    // 56 °F. It hands nothing back and ends with a beep count of zero.
    const CalcRun chill = Calc({"--window", "frm_chill"});
    EXPECT_EQ(LinesStartingWith(chill.out, "  lbl_equiv_temp"),
              Args{"  lbl_equiv_temp                13 \u00B0C     56 \u00B0F"});
    EXPECT_EQ(chill.out.find("Handed back"), std::string::npos);
    EXPECT_EQ(chill.out.substr(chill.out.size() - 9), "Beeps: 0\n");
}

}  // namespace
