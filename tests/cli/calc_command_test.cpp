/*
 * Runs the vantrx-calc command through the cli_test helpers, and twice through the shell, and
 * checks what it prints and the status it ends with. The runs cover the JSON document, the text
 * report, the help and the power graph as CSV. Options are applied in the order given, and a box
 * may keep less than a --set text gives it, with a warning. Ride and calibration files are written
 * into a folder per test, and a default ride in the program's folder is read at start. Several
 * tests build a MainWindowModel in process and require the command's figures to equal the window's
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_command.h"
#include "core/app_state.h"
#include "graph/power_graph.h"
#include "mainwindow/main_window_model.h"
#include "tests/cli/calc_runs.h"
#include "tests/core/separators.h"
#include "tests/storage/temp_folder.h"

namespace {

using cli_test::Calc;
using cli_test::CalcIn;
using cli_test::CalcRun;
using cli_test::Json;
using cli_test::LinesStartingWith;
using mainwindow::MainWindowModel;

// What a program started from the shell prints on both streams, and its status.
CalcRun Shell(const std::string& command) {
    // popen runs the command through the shell with standard error joined to standard output, read
    // in 4096-byte pieces until the end. pclose gives the wait status, not the exit code; tests
    // compare it only with zero, which means success in both. A failed popen gives a CalcRun with
    // its default status.
    std::array<char, 4096> buffer{};
    CalcRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.out += buffer.data();
    }
    run.status = pclose(pipe);
    return run;
}

// The text of one key of the flat JSON object the command prints.
std::string JsonValue(const std::string& json, const std::string& key) {
    // A text search, not a parser. It needs the key in quotes followed by a colon and one space,
    // so "txt_mph" cannot match a longer key. A quoted value runs to the next quote; any other
    // value runs to the next comma or line end. For example, "beeps": 1 followed by a line end
    // gives 1, and an absent key gives "<missing>", which matches no expected text.
    const std::string marker = "\"" + key + "\": ";
    const std::size_t at = json.find(marker);
    if (at == std::string::npos) {
        return "<missing>";
    }
    std::size_t begin = at + marker.size();
    if (json[begin] == '"') {
        const std::size_t end = json.find('"', begin + 1);
        return json.substr(begin + 1, end - begin - 1);
    }
    const std::size_t end = json.find_first_of(",\n", begin);
    return json.substr(begin, end - begin);
}

// 20 mph × 1.609344 = 32.187 km/h, shown as 32.19.
TEST(CalcCommand, WorkedRideMatchesTheWindowsTexts) {
    const CalcRun run = Calc({"--json", "--set", "txt_mph=20", "--set", "txt_vertical_load_kg=80",
                              "--set", "txt_CD=0.5", "--set", "txt_air_density=1.226"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JsonValue(run.out, "lbl_rolling_resistance_watt"), "28.1 watts");
    EXPECT_EQ(JsonValue(run.out, "lbl_drag_watts"), "109.5 watts");
    EXPECT_EQ(JsonValue(run.out, "txt_kmh"), "32.19");
    EXPECT_EQ(JsonValue(run.out, "error"), "null");
    // No ride file lies beside the program, so none is named.
    EXPECT_EQ(JsonValue(run.out, "lbl_file"), "");
}

// 35 mph × 1.609344 = 56.327 km/h, shown as 56.33. In the default hour that is 35.00 miles.
TEST(CalcCommand, StartUpDefaultsAre35MphForOneHour) {
    const CalcRun run = Calc({"--json"});
    ASSERT_EQ(run.status, 0);
    const std::map<std::string, std::string> expected = {
        {"txt_mph", "35"},
        {"txt_kmh", "56.33"},
        {"txt_hrs", "1"},
        {"fra_power", "Power Required @  35 mph"},
        {"fra_turbo", "Kingcycle"},
        {"lbl_turbo_watts", "550.0 Watts"},
        {"lbl_turbo_hp", "0.737 hp"},
        {"txt_dist_miles", "35.00"},
        {"lblFreeWheelingIndicator", "false"},
        {"CadenceRpm", "120"},
    };
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(JsonValue(run.out, key), value) << key;
    }
}

// Only figures with decimals show the comma; the power frame's "35 mph" has none.
TEST(CalcCommand, CommaSeparatorShowsTheUsersNotation) {
    const CalcRun run = Calc({"--json", "--decimal", ",", "--set", "txt_CD=0,5"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonValue(run.out, "txt_area"), "0,5");
    EXPECT_EQ(JsonValue(run.out, "lbl_turbo_watts"), "550,0 Watts");
    EXPECT_EQ(JsonValue(run.out, "fra_power"), "Power Required @  35 mph");
}

// The message goes to standard error bare, without the program-name prefix that usage errors
// carry.
TEST(CalcCommand, ValidationMessageExitsWithTwoAndNamesTheBox) {
    const CalcRun run = Calc({"--json", "--set", "txt_CD=0"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Must enter a number larger than zero\n");
    // The error is an object of the JSON document, however the writer lays it out.
    EXPECT_EQ(run.Document()["error"],
              Json({{"message", "Must enter a number larger than zero"}, {"field", "txt_CD"}}));
}

// Each case is a usage error: status 1, nothing on standard output, and the first error line names
// the offending option or text. "--set =5" names --set because the box name is empty.
TEST(CalcCommand, UsageErrorsNameTheBadOption) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--set", "txt_nothing=1"}, "txt_nothing"},
        {{"--set", "txt_mph"}, "--set"},
        {{"--computed", "weight"}, "--computed"},
        {{"--energy-method", "3"}, "--energy-method"},
        {{"--presses", "-1"}, "--presses"},
        {{"--presses", "ten"}, "--presses"},
        {{"--decimal", "ab"}, "--decimal"},
        {{"--air-method"}, "--air-method"},
        {{"--whatever"}, "--whatever"},
        {{"--ride"}, "--ride"},
        {{"--calibration"}, "--calibration"},
        {{"stray"}, "stray"},
        {{"--set", "=5"}, "--set"},
    };
    for (const auto& [args, named] : cases) {
        const CalcRun run = Calc(args);
        EXPECT_EQ(run.status, 1) << named;
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        EXPECT_NE(firstLine.find(named), std::string::npos) << firstLine;
        EXPECT_TRUE(run.out.empty());
    }
}

// The one hour from start plus 30 minutes gives 1.5 h. 40 km / 1.5 h = 26.67 km/h, and 26.67 /
// 1.609344 = 16.57 mph. That figure reaches the power frame only after the one extra press.
TEST(CalcCommand, OptionsApplyInOrderAndTheChosenQuantityIsComputed) {
    // The speed computed from 40 km in 1 h 30 min shows after the start-up cycle; the
    // powers follow it at the next press.
    const CalcRun run = Calc({"--json", "--computed", "speed", "--set", "txt_dist_km=40", "--set",
                              "txt_min=30", "--presses", "1"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonValue(run.out, "txt_kmh"), "26.67");
    EXPECT_EQ(JsonValue(run.out, "fra_power"), "Power Required @  16.57 mph");
}

TEST(CalcCommand, TurboModePressesTheModeButtonAfterTheStartUpCycle) {
    const CalcRun run = Calc({"--json", "--turbo", "--energy-method", "2"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonValue(run.out, "cmd_calorie_source"), "Turbo");
    // 550 W on the trainer: 3.74 x 550 + 84 kcal per hour.
    EXPECT_EQ(JsonValue(run.out, "lbl_kcal"), "2141.0 Kcal");
}

// The density button is pressed where the option stands. Given before txt_temp=0 it works on the
// old temperature (1.205); given after, on 0 degrees (1.293).
TEST(CalcCommand, AirMethodPressesTheDensityButton) {
    const CalcRun run = Calc({"--json", "--air-method", "1"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonValue(run.out, "txt_air_density"), "1.199");
    const CalcRun dry = Calc({"--json", "--air-method", "2", "--set", "txt_temp=0"});
    EXPECT_EQ(JsonValue(dry.out, "txt_air_density"), "1.205");
    const CalcRun cold = Calc({"--json", "--set", "txt_temp=0", "--air-method", "2"});
    EXPECT_EQ(JsonValue(cold.out, "txt_air_density"), "1.293");
}

// The dynamo box reads as watts per km/h: 2 × 32.187 km/h = 64.37 W at 20 mph.
TEST(CalcCommand, DynamoAddsItsPower) {
    const CalcRun run =
        Calc({"--json", "--dynamo", "--set", "txt_dynamo=2", "--set", "txt_mph=20"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonValue(run.out, "lbl_dynamo_watts"), "64.37 watts");
}

// The texts are an overflowing exponent, 10,000 digits, an empty text, letters, and a quote,
// backslash and line break. Each run still ends with status 0 or 2 and a whole object, from the
// opening brace to the closing brace and line break.
TEST(CalcCommand, OddInputNeverHangsOrFails) {
    const std::string huge(10000, '9');
    for (const std::string& text :
         {std::string("1e400"), huge, std::string(""), std::string("abc"), std::string("\"\\\n")}) {
        const CalcRun run = Calc({"--json", "--set", "txt_crank_length=" + text, "--set",
                                  "txt_gradient=" + text, "--presses", "3"});
        EXPECT_TRUE(run.status == 0 || run.status == 2);
        EXPECT_EQ(run.out.front(), '{');
        EXPECT_EQ(run.out.substr(run.out.size() - 2), "}\n");
    }
}

// With no options the text report is printed, and these texts are the headings and start-up
// figures of its panels.
TEST(CalcCommand, DefaultReportShowsThePanels) {
    const CalcRun run = Calc({});
    ASSERT_EQ(run.status, 0);
    for (const char* text : {"Power Losses", "1173.1 watts", "Power Required @  35 mph",
                             "Energy Required", "Kingcycle", "550.0 Watts", "120 rpm"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

// The path macro and the options join into one literal, so the shell sees the program exactly as
// built.
TEST(CalcCommand, InstalledProgramRunsFromTheShell) {
    const CalcRun run = Shell(VANTRX_CALC_PATH " --json --set txt_mph=20");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(JsonValue(run.out, "fra_power"), "Power Required @  20 mph");
}

// Files the options load, each test in a folder of its own.
class CalcFilesTest : public ::testing::Test {
protected:
    // Gives the full path, ready to pass as an option.
    std::string Write(const std::string& name, const std::string& bytes) {
        const auto file = folder_ / name;
        storage_test::WriteBytes(file, bytes);
        return file.string();
    }
    storage_test::TempFolder folder_;
};

// A ride file with CRLF line ends whose lines hold the values the next test expects in the boxes,
// with blank lines holding a single space.
constexpr const char* kRide =
    "Vantrix 1.1\r\n0.85\r\n0.5\r\n \r\n0.005\r\n82\r\n97\r\n1.3\r\n25\r\n \r\n \r\n \r\n"
    "0.7\r\n175.0\r\n210.5\r\n28-622, 700 x 28C\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// Each value is shown in the chosen notation: fractions take the separator, whole numbers stay
// whole, and the crank length keeps its stored "175.0". The tyre name is the text before the
// comma.
TEST_F(CalcFilesTest, ARideFileFillsTheBoxesInTheUsersNotation) {
    const std::string ride = Write("touring.wnd", kRide);
    for (const char* separator : {".", ","}) {
        const CalcRun run = Calc({"--json", "--decimal", separator, "--ride", ride});
        ASSERT_EQ(run.status, 0) << run.err;
        auto local = [separator](const char* text) {
            return core_test::Localised(text, separator[0]);
        };
        const std::map<std::string, std::string> expected = {
            {"txt_CD", local("0.85")},
            {"txt_area", local("0.5")},
            {"txt_rolling_coefficient", local("0.005")},
            {"txt_vertical_load_kg", "82"},
            {"txt_t_efficiency", "97"},
            {"txt_resting_kcal", local("1.3")},
            {"txt_cal_efficiency", "25"},
            {"txt_dynamo", local("0.7")},
            {"txt_crank_length", "175.0"},
            {"txt_tyre_circ", local("210.5")},
            {"CurrentTyreName", "28-622"},
            {"lbl_file", ride},
            {"messages", "[]"},
        };
        for (const auto& [key, value] : expected) {
            EXPECT_EQ(JsonValue(run.out, key), value) << key << " with " << separator;
        }
    }
}

// Options apply in order: a --set after --ride overrides the file, while one before it is
// overwritten by the file's 0.85.
TEST_F(CalcFilesTest, OptionsAfterARideFileChangeWhatItSet) {
    const std::string ride = Write("touring.wnd", kRide);
    const CalcRun later = Calc({"--json", "--ride", ride, "--set", "txt_CD=0.7"});
    EXPECT_EQ(JsonValue(later.out, "txt_CD"), "0.7");
    const CalcRun earlier = Calc({"--json", "--set", "txt_CD=0.7", "--ride", ride});
    EXPECT_EQ(JsonValue(earlier.out, "txt_CD"), "0.85");
}

// The first 40 bytes end before the file's last values. The run reports the file with status
// kExitFile, and the JSON messages carry the same text without the program-name prefix.
TEST_F(CalcFilesTest, AnUnreadableRideFileIsReportedAndTheRunGoesOn) {
    const std::string cut = Write("cut.wnd", std::string(kRide).substr(0, 40));
    const CalcRun run = Calc({"--json", "--ride", cut});
    EXPECT_EQ(run.status, cli::kExitFile);
    EXPECT_EQ(run.err, "vantrx-calc: Error opening " + cut + "\n");
    // The messages are an array of the JSON document, however the writer lays it out.
    EXPECT_EQ(run.Document()["messages"], Json::array({"Error opening " + cut}));
    EXPECT_EQ(JsonValue(run.out, "lbl_file"), "");
    // A file that cannot be read whole sets nothing: every box keeps its start value.
    EXPECT_EQ(JsonValue(run.out, "txt_CD"), "1");
    EXPECT_EQ(JsonValue(run.out, "txt_dynamo"), "0.55");
    EXPECT_EQ(JsonValue(run.out, "txt_t_efficiency"), "98.5");
    EXPECT_EQ(JsonValue(run.out, "txt_resting_kcal"), "1.4");
    EXPECT_EQ(JsonValue(run.out, "txt_crank_length"), "170");
}

// Min 0 to Max 60 in steps of 5 needs 13 values, here 0 to 120 watts. 56.33 km/h lies 1.33 above
// 55, so 110 + 1.33/5 × 10 = 112.66, shown as 112.7.
TEST_F(CalcFilesTest, ACalibrationFileReplacesTheTrainersTable) {
    std::string trb = "Name=Fluid\r\nStep=5\r\nMin=0\r\nMax=60\r\nUnit=1\r\n";
    for (int i = 0; i <= 12; ++i) {
        trb += std::to_string(i * 10) + "\r\n";
    }
    const CalcRun run = Calc({"--json", "--calibration", Write("fluid.trb", trb)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JsonValue(run.out, "fra_turbo"), "Fluid");
    // km/h: 56.33 lies between 55 (110 W) and 60 (120 W).
    EXPECT_EQ(JsonValue(run.out, "lbl_turbo_watts"), "112.7 Watts");
}

// One value where 13 are needed is refused. The trainer stays as it was, and the failure also
// counts one beep.
TEST_F(CalcFilesTest, ABadCalibrationFileKeepsTheOldOne) {
    const std::string bad =
        Write("bad.trb", "Name=Short\r\nStep=5\r\nMin=0\r\nMax=60\r\nUnit=1\r\n1\r\n");
    const CalcRun run = Calc({"--json", "--calibration", bad});
    EXPECT_EQ(run.status, cli::kExitFile);
    EXPECT_EQ(run.err, "vantrx-calc: Problem loading static bike data " + bad + "\n");
    EXPECT_EQ(JsonValue(run.out, "fra_turbo"), "Kingcycle");
    EXPECT_EQ(JsonValue(run.out, "lbl_turbo_watts"), "550.0 Watts");
    EXPECT_EQ(JsonValue(run.out, "beeps"), "1");
}

// ---- the start: a first start's values, then the default ride beside the program ----------

// A ride file of the current version whose drag coefficient is the given text.
std::string RideWithDrag(const std::string& drag) {
    // "0.85" occurs once in kRide, on the drag coefficient's line, so only that value changes.
    std::string ride = kRide;
    return ride.replace(ride.find("0.85"), 4, drag);
}

// The folder holds default.wnd as the ride found at start. --no-default-ride leaves the
// first-start drag of 1, and a readable --ride replaces the default ride and is named instead.
TEST_F(CalcFilesTest, StartsFromTheDefaultRideBesideTheProgramAndNamesTheRideRead) {
    const std::string folder = folder_.path().string() + "/";
    const std::string defaultRide = Write("default.wnd", kRide);
    const std::string other = Write("other.wnd", RideWithDrag("0.7"));
    const std::string cut = Write("cut.wnd", std::string(kRide).substr(0, 40));
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* drag;
        std::string file;
    };
    const Case cases[] = {
        {{}, 0, "0.85", defaultRide},
        {{"--no-default-ride"}, 0, "1", ""},
        {{"--ride", other}, 0, "0.7", other},
        // A ride that cannot be read whole changes nothing, so the default one stays named.
        {{"--ride", cut}, cli::kExitFile, "0.85", defaultRide},
        {{"--no-default-ride", "--ride", cut}, cli::kExitFile, "1", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const CalcRun run = CalcIn(folder, args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(JsonValue(run.out, "txt_CD"), c.drag);
        EXPECT_EQ(JsonValue(run.out, "lbl_file"), c.file);
    }
}

// The default ride is cut as well: it is reported like a --ride file, and the first-start drag of
// 1 stays with no file named.
TEST_F(CalcFilesTest, AnUnreadableDefaultRideIsReportedAndTheFirstStartValuesStay) {
    const std::string defaultRide = Write("default.wnd", std::string(kRide).substr(0, 40));
    const CalcRun run = CalcIn(folder_.path().string() + "/", {"--json"});
    EXPECT_EQ(run.status, cli::kExitFile);
    EXPECT_EQ(run.err, "vantrx-calc: Error opening " + defaultRide + "\n");
    EXPECT_EQ(JsonValue(run.out, "txt_CD"), "1");
    EXPECT_EQ(JsonValue(run.out, "lbl_file"), "");
}

// For every separator, a window model loaded from the same folder for all three program paths must
// show exactly what the command prints. That covers each box, each named label present in the
// JSON, the two frame captions and the tyre name. The freewheeling indicator is left out of the
// label loop, since the JSON gives it as a boolean for its visibility, checked on its own.
TEST_F(CalcFilesTest, GivesTheFiguresOfAFreshlyStartedWindow) {
    storage_test::WriteBytes(folder_ / "default.wnd",
                             storage_test::ReadBytes(VANTRIX_SHIPPED_DEFAULT_RIDE));
    for (const char separator : core_test::kSeparators) {
        core::AppState app;
        MainWindowModel window(app);
        window.Form_Load(mainwindow::ProgramPaths{{folder_.path(), folder_.path(), folder_.path()}},
                         core::DecimalSeparatorChoice{separator, {}});
        const CalcRun run = CalcIn(folder_.path().string() + "/",
                                   {"--json", "--decimal", std::string(1, separator)});
        ASSERT_EQ(run.status, 0) << run.err;
        const Json shown = run.Document();
        for (const mainwindow::Field field : MainWindowModel::AllFields()) {
            const std::string name(MainWindowModel::FieldName(field));
            EXPECT_EQ(shown[name], window.Text(field)) << name << " with " << separator;
        }
        for (const auto& [name, label] : window.NamedLabels()) {
            if (shown.contains(name) && name != "lblFreeWheelingIndicator") {
                EXPECT_EQ(shown[std::string(name)], label->caption)
                    << name << " with " << separator;
            }
        }
        EXPECT_EQ(shown["lblFreeWheelingIndicator"], window.lblFreeWheelingIndicator.visible);
        EXPECT_EQ(shown["fra_power"], window.fra_power.caption);
        EXPECT_EQ(shown["fra_turbo"], window.fra_turbo.caption);
        EXPECT_EQ(shown["CurrentTyreName"], app.CurrentTyreName);
    }
}

// The build must place a byte-for-byte copy of the shipped default ride beside the program, and a
// run from the shell names that copy.
TEST(CalcCommand, TheBuiltProgramStartsFromTheDefaultRideShippedBesideIt) {
    const std::filesystem::path besideProgram =
        std::filesystem::path(VANTRX_CALC_PATH).parent_path() / "default.wnd";
    EXPECT_EQ(storage_test::ReadBytes(besideProgram),
              storage_test::ReadBytes(VANTRIX_SHIPPED_DEFAULT_RIDE));
    const CalcRun run = Shell(VANTRX_CALC_PATH " --json");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(JsonValue(run.out, "lbl_file"), besideProgram.string());
}

// ---- what a box keeps of a --set text ----------------------------------------------------

struct EntryCase {
    std::vector<std::string> sets;
    const char* box;
    const char* kept;
    const char* warning;  // after "vantrx-calc: warning: "; empty: none
};

// Every case runs once per separator, with its texts localised. A warning appears only when the
// box keeps something other than the given text, and the run still ends with 0. For example,
// "1.2.3" loses its second separator, the hours box keeps no separator at all, and the wind angle
// stops at 180.
TEST(CalcCommand, ABoxThatDoesNotKeepASetTextAsGivenIsWarnedAbout) {
    const EntryCase cases[] = {
        {{"txt_mph=20.5"}, "txt_mph", "20.5", ""},
        {{"txt_gradient=-5"}, "txt_gradient", "-5", ""},
        {{"txt_mph=abc"}, "txt_mph", "", R"(txt_mph was given "abc" and keeps "")"},
        {{"txt_CD=1.2.3"}, "txt_CD", "1.23", R"(txt_CD was given "1.2.3" and keeps "1.23")"},
        {{"txt_hrs=1.5"}, "txt_hrs", "15", R"(txt_hrs was given "1.5" and keeps "15")"},
        {{"txt_mph=1234567"},
         "txt_mph",
         "123456",
         R"(txt_mph was given "1234567" and keeps "123456")"},
        // A paste is cut at the box's limit of that moment: 4 over "0", 5 over "-1".
        {{"txt_gradient=-12345"},
         "txt_gradient",
         "-123",
         R"(txt_gradient was given "-12345" and keeps "-123")"},
        {{"txt_gradient=-1", "txt_gradient=-12345"},
         "txt_gradient",
         "-1234",
         R"(txt_gradient was given "-12345" and keeps "-1234")"},
        {{"txtWindAngleDegrees=200"},
         "txtWindAngleDegrees",
         "180",
         R"(txtWindAngleDegrees was given "200" and keeps "180")"},
        {{"txt_crank_length=1\n2"},
         "txt_crank_length",
         "12",
         R"(txt_crank_length was given "1\n2" and keeps "12")"},
    };
    for (const char separator : core_test::kSeparators) {
        auto local = [separator](const std::string& text) {
            return core_test::Localised(text, separator);
        };
        for (const EntryCase& c : cases) {
            std::vector<std::string> args = {"--json", "--decimal", std::string(1, separator)};
            for (const std::string& set : c.sets) {
                args.insert(args.end(), {"--set", local(set)});
            }
            const CalcRun run = Calc(args);
            SCOPED_TRACE(::testing::PrintToString(args));
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(JsonValue(run.out, c.box), local(c.kept));
            const std::string warning = std::string(c.warning).empty()
                                            ? ""
                                            : "vantrx-calc: warning: " + local(c.warning) + "\n";
            EXPECT_EQ(run.err, warning);
        }
    }
}

// Strict stops at txt_mph's "2x", so txt_hrs=1.5 is never warned about, txt_CD=0 never calculated,
// and nothing reaches standard output. With no text changed, strict leaves the run as usual.
TEST(CalcCommand, StrictEndsTheRunAtTheFirstChangedTextBeforeCalculating) {
    // txt_CD=0 would stop the calculation with its message, had it run.
    const CalcRun changed = Calc({"--strict", "--set", "txt_mph=20", "--set", "txt_mph=2x", "--set",
                                  "txt_hrs=1.5", "--set", "txt_CD=0"});
    EXPECT_EQ(changed.status, cli::kExitValidation);
    EXPECT_EQ(changed.out, "");
    EXPECT_EQ(changed.err, "vantrx-calc: warning: txt_mph was given \"2x\" and keeps \"2\"\n");

    const CalcRun kept = Calc({"--strict", "--json", "--set", "txt_mph=20"});
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.err, "");
    EXPECT_EQ(JsonValue(kept.out, "fra_power"), "Power Required @  20 mph");
}

// ---- the report ----------------------------------------------------------------------------

TEST(CalcCommand, TheReportShowsWhatTheBoxesHoldAndWorkedWith) {
    // The emptied mph box shows blank while km/h keeps 56.33, and the power frame reads 0 mph. The
    // gradient shows the "-123" the box kept, and "abc" appears nowhere.
    const CalcRun letters = Calc({"--set", "txt_mph=abc", "--set", "txt_gradient=-12345"});
    ASSERT_EQ(letters.status, 0);
    EXPECT_EQ(letters.out.find("abc"), std::string::npos);
    EXPECT_EQ(LinesStartingWith(letters.out, "  Speed "),
              std::vector<std::string>{"  Speed                      mph              56.33 km/h"});
    EXPECT_EQ(LinesStartingWith(letters.out, "Power Required @"),
              std::vector<std::string>{"Power Required @  0 mph"});
    EXPECT_EQ(LinesStartingWith(letters.out, "  Gradient "),
              std::vector<std::string>{"  Gradient                  -123 %"});
}

// With one press or three, the message appears once on its report line, once on standard error and
// once in the JSON messages.
TEST(CalcCommand, AValidationMessageIsShownOnceHoweverOftenCalculateIsPressed) {
    const std::string message = "Must enter a number larger than zero";
    for (const char* presses : {"1", "3"}) {
        const CalcRun report = Calc({"--set", "txt_CD=0", "--presses", presses});
        EXPECT_EQ(report.status, cli::kExitValidation);
        EXPECT_EQ(LinesStartingWith(report.out, "Message: "),
                  std::vector<std::string>{"Message: " + message});
        EXPECT_EQ(report.err, message + "\n");
        const CalcRun json = Calc({"--json", "--set", "txt_CD=0", "--presses", presses});
        EXPECT_EQ(json.Document()["messages"], Json::array({message}));
    }
}

// ---- the help --------------------------------------------------------------------------------

TEST(CalcCommand, HelpSaysWhatEveryOptionDoesAndNamesEveryBoxWithItsUnit) {
    // Help wins even after a --set, with status 0 and nothing on standard error. Each option must
    // start a line with two spaces. The 40 characters after it, skipping the line break and the
    // two spaces (hence the 3), must hold at least three spaces and a letter, that is, words of
    // description.
    for (const char* help : {"--help", "-h"}) {
        const CalcRun run = Calc({"--set", "txt_mph=20", help});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        for (const char* option : {"-h,--help", "--set NAME=TEXT", "--computed time|speed|distance",
                                   "--energy-method 1|2", "--air-method 1|2", "--dynamo",
                                   "--ride FILE", "--calibration FILE", "--no-default-ride",
                                   "--turbo", "--presses N", "--decimal C", "--strict", "--json"}) {
            // The option, then on its line or the next the words that say what it does.
            const std::size_t at = run.out.find("\n  " + std::string(option));
            ASSERT_NE(at, std::string::npos) << option;
            const std::string rest = run.out.substr(at + 3 + std::string(option).size(), 40);
            EXPECT_TRUE(std::count(rest.begin(), rest.end(), ' ') >= 3 &&
                        std::any_of(rest.begin(), rest.end(), ::isalpha))
                << option << ": " << rest;
        }
        // Each box has exactly one line in the help, starting with two spaces, its name and a
        // space, and ending with its unit or "(a pure number)".
        for (const mainwindow::MainFieldRow& row : MainWindowModel::Rows()) {
            const std::string unit = row.unit.empty() ? "(a pure number)" : std::string(row.unit);
            const std::vector<std::string> lines =
                LinesStartingWith(run.out, "  " + std::string(row.name) + " ");
            ASSERT_EQ(lines.size(), 1u) << row.name;
            EXPECT_EQ(lines.front().substr(lines.front().size() - unit.size()), unit) << row.name;
        }
    }
    // For this row, the 20-character name is followed by 8 spaces before the unit.
    EXPECT_NE(Calc({"--help"}).out.find("txt_vertical_load_kg        kg\n"), std::string::npos);
}

TEST(CalcCommand, OnlyTheBoxesOfPureNumbersHaveNoUnit) {
    std::vector<std::string> withoutUnit;
    for (const mainwindow::MainFieldRow& row : MainWindowModel::Rows()) {
        if (row.unit.empty()) {
            withoutUnit.emplace_back(row.name);
        }
    }
    EXPECT_EQ(withoutUnit, (std::vector<std::string>{"txt_CD", "txt_rolling_coefficient"}));
}

// ---- the JSON document -------------------------------------------------------------------

TEST(CalcCommand, TheJsonIsOneObjectOfEveryBoxAndLabelInTheWindowsOrder) {
    // The keys are taken in the order items() gives them, and the test needs that order to run
    // from txt_CD to beeps. Each box is a string, the freewheeling indicator a boolean, the
    // cadence an integer and the pedal power a float.
    const Json shown = Calc({"--json"}).Document();
    ASSERT_TRUE(shown.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : shown.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys.front(), "txt_CD");
    EXPECT_EQ(keys.back(), "beeps");
    for (const mainwindow::Field field : MainWindowModel::AllFields()) {
        EXPECT_TRUE(shown[std::string(MainWindowModel::FieldName(field))].is_string());
    }
    EXPECT_TRUE(shown["lbl_pedals_watts"].is_string());
    EXPECT_TRUE(shown["lblFreeWheelingIndicator"].is_boolean());
    EXPECT_EQ(shown["CadenceRpm"].dump(), "120");
    EXPECT_TRUE(shown["PedalWatts"].is_number_float());
    EXPECT_TRUE(shown["error"].is_null());
    EXPECT_EQ(shown["messages"], Json::array());
    EXPECT_EQ(shown["beeps"], 0);
}

TEST_F(CalcFilesTest, ATyreNameInTheSystemsCodePageStillGivesJson) {
    std::string ride = kRide;
    // 6 is the length of "28-622". The replacement puts a single code-page byte, a backslash and
    // quotes into the tyre name.
    ride.replace(ride.find("28-622"), 6, "Caf\xE9 \\ \"x\"");
    const CalcRun run = Calc({"--json", "--ride", Write("latin.wnd", ride)});
    ASSERT_EQ(run.status, 0) << run.err;
    // The lone byte becomes U+FFFD, the bytes EF BF BD in UTF-8. The backslash and quotes come
    // back unchanged once the document is parsed.
    EXPECT_EQ(run.Document()["CurrentTyreName"], "Caf\xEF\xBF\xBD \\ \"x\"");
}

// The later --set wins, the --set=NAME=TEXT form is accepted, and the last --decimal gives the
// full stop back.
TEST(CalcCommand, OptionsGivenTwiceApplyInTheirOrder) {
    const CalcRun run = Calc(
        {"--json", "--set", "txt_mph=20", "--set=txt_mph=30", "--decimal", ",", "--decimal", "."});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JsonValue(run.out, "txt_mph"), "30");
    EXPECT_EQ(JsonValue(run.out, "txt_area"), "0.5");
}

// ---- the power graph as CSV ------------------------------------------------------------

std::vector<std::string> Split(const std::string& text, char separator) {
    // Keeps empty parts, so n separators always give n + 1 parts: "a,,b" gives "a", "", "b", and a
    // text ending in the separator gives an empty last part.
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, begin)) {
        parts.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
}

// The header, then each row's cells; the text ends with a line break.
struct GraphCsv {
    std::string header;
    std::vector<std::vector<std::string>> rows;
};

// The final line break leaves an empty last part, which is dropped. The first line is kept whole
// as the header, and each other line is split at commas.
GraphCsv ReadGraphCsv(const std::string& text) {
    GraphCsv csv;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::vector<std::string> lines = Split(text, '\n');
    lines.pop_back();
    if (lines.empty()) {
        return csv;
    }
    csv.header = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        csv.rows.push_back(Split(lines[i], ','));
    }
    return csv;
}

// What the window's graph holds after a first start with these settings.
graph::PowerGraph WindowGraph(const graph::GraphSettings& settings) {
    // The settings are assigned after Calculate, and PowerGraphNow builds the graph from app.Graph
    // at that moment.
    core::AppState app;
    MainWindowModel model(app);
    model.ApplyStartValues({});
    model.cmd_calc_Click();
    app.Graph = settings;
    return model.PowerGraphNow();
}

// The default range runs from 0 to 40 mph in steps of 1, so there are 41 rows, and the speed
// column equals the row index.
TEST(CalcGraph, PrintsEverySpeedOfTheRangeWithEachCurveAtFullPrecision) {
    const CalcRun run = Calc({"--graph"});
    ASSERT_EQ(run.status, 0) << run.err;
    const GraphCsv csv = ReadGraphCsv(run.out);
    EXPECT_EQ(csv.header, "speed,Bike");
    const graph::PowerGraph expected = WindowGraph({});
    ASSERT_EQ(csv.rows.size(), 41u);
    for (std::size_t point = 0; point < csv.rows.size(); ++point) {
        const std::vector<std::string>& row = csv.rows[point];
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(row[0], std::to_string(point));
        // Seventeen digits read back as the very value.
        EXPECT_EQ(std::stod(row[1]), expected.series[0].values[point].value()) << row[1];
    }
    // At standstill the bike needs nothing, printed as a bare 0.
    EXPECT_EQ(csv.rows[0][1], "0");
}

TEST(CalcGraph, TheGraphOptionsChooseTheRangeTheUnitsAndTheCurves) {
    struct Case {
        std::vector<std::string> args;
        std::string header;
        std::vector<std::string> speeds;  // first and last
        std::size_t rows;
    };
    // Each case gives the extra options, the expected header, the first and last speed, and the
    // row count. For example, 10 to 12 km/h gives rows 10, 11 and 12, and a maximum of 999 gives
    // 1000 rows from 0.
    const Case cases[] = {
        {{"--graph-separate"},
         "speed,Wind resistance,Rolling resistance,Transmission losses",
         {"0", "40"},
         41},
        {{"--graph-separate", "--graph-turbo", "--dynamo", "--set", "txt_gradient=2"},
         "speed,Wind resistance,Rolling resistance,Transmission losses,Gravity,Dynamo,Kingcycle",
         {"0", "40"},
         41},
        {{"--graph-min", "10", "--graph-max", "12", "--graph-kmh"}, "speed,Bike", {"10", "12"}, 3},
        {{"--graph-min", "7", "--graph-max", "7"}, "speed,Bike", {"7", "7"}, 1},
        // The trainer's range, whatever the minimum and maximum say.
        {{"--graph-min", "5", "--graph-max", "9", "--graph-turbo"},
         "speed,Bike,Kingcycle",
         {"0", "40"},
         41},
        {{"--graph-max", "999"}, "speed,Bike", {"0", "999"}, 1000},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--graph"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CalcRun run = Calc(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const GraphCsv csv = ReadGraphCsv(run.out);
        EXPECT_EQ(csv.header, c.header);
        ASSERT_EQ(csv.rows.size(), c.rows) << c.header;
        EXPECT_EQ(csv.rows.front().front(), c.speeds.front());
        EXPECT_EQ(csv.rows.back().front(), c.speeds.back());
        for (const std::vector<std::string>& row : csv.rows) {
            EXPECT_EQ(row.size(), Split(c.header, ',').size());
        }
    }
    // A first speed above the last: the header alone.
    const CalcRun empty = Calc({"--graph", "--graph-min", "30", "--graph-max", "20"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "speed\n");
}

TEST(CalcGraph, KilometresAndHorsepowerAreTheWindowsOwnFigures) {
    const CalcRun run =
        Calc({"--graph", "--graph-kmh", "--graph-hp", "--graph-separate", "--dynamo"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The same choices as the options, built by hand: km/h, horsepower, separate curves and the
    // dynamo on.
    graph::GraphSettings settings;
    settings.xUnit = core::SpeedUnit::Kmh;
    settings.yUnit = graph::PowerUnit::Hp;
    settings.plotSeparately = true;
    core::AppState app;
    MainWindowModel model(app);
    model.ApplyStartValues({});
    model.chk_dynamo = true;
    model.cmd_calc_Click();
    app.Graph = settings;
    const graph::PowerGraph expected = model.PowerGraphNow();
    const GraphCsv csv = ReadGraphCsv(run.out);
    ASSERT_EQ(csv.rows.size(), expected.PointCount());
    ASSERT_EQ(expected.series.size(), 4u);
    for (std::size_t point = 0; point < csv.rows.size(); ++point) {
        for (std::size_t s = 0; s < expected.series.size(); ++s) {
            EXPECT_EQ(std::stod(csv.rows[point][s + 1]), expected.series[s].values[point].value());
        }
    }
    // The dynamo's 0.55 W per km/h at 40 km/h, in horsepower.
    EXPECT_DOUBLE_EQ(std::stod(csv.rows[40][4]), 0.55 * 40 * 0.00134102);
}

TEST(CalcGraph, NumbersHaveAFullStopWhateverTheBoxesSeparator) {
    // The graph ignores the boxes' separator: a comma run and a full-stop run with the same drag
    // print identical CSV.
    const CalcRun dot = Calc({"--graph", "--set", "txt_CD=0.7"});
    const CalcRun comma = Calc({"--graph", "--decimal", ",", "--set", "txt_CD=0,7"});
    ASSERT_EQ(comma.status, 0) << comma.err;
    EXPECT_EQ(comma.out, dot.out);
    EXPECT_NE(comma.out.find("."), std::string::npos);
    EXPECT_EQ(Split(comma.out, '\n')[10], Split(dot.out, '\n')[10]);
}

TEST_F(CalcFilesTest, ALegendWithACommaOrAQuoteIsQuotedAndAMissingValueLeftEmpty) {
    struct Case {
        const char* storedName;
        const char* header;
    };
    // A legend holding a comma is wrapped in quotes, and one holding a quote also has each quote
    // doubled.
    const Case cases[] = {
        {"\"Roller, 2\"", "speed,Bike,\"Roller, 2\""},
        {"Name=Roller \"R\"", "speed,Bike,\"Roller \"\"R\"\"\""},
        {"Name=Roller R", "speed,Bike,Roller R"},
    };
    for (const Case& c : cases) {
        // Steps of 3 reach 9 mph of the 10 the calibration names.
        const std::string trb =
            std::string(c.storedName) +
            "\r\nStep=3\r\nMin=0\r\nMax=10\r\nUnit=0\r\n0\r\n30\r\n90\r\n180\r\n";
        const CalcRun run =
            Calc({"--graph", "--graph-turbo", "--calibration", Write("roller.trb", trb)});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = Split(run.out, '\n');
        EXPECT_EQ(lines[0], c.header);
        ASSERT_EQ(lines.size(), 13u);  // the header, 0 to 10 mph, and the last line break
        EXPECT_EQ(Split(lines[7], ',').back(), "90");   // 6 mph
        EXPECT_EQ(Split(lines[8], ',').back(), "120");  // 7 mph, a third of the way to 180
        EXPECT_EQ(lines[11].back(), ',');
        EXPECT_EQ(Split(lines[11], ',').size(), 3u);
    }
}

TEST(CalcGraph, GraphOptionsNeedTheGraphAndTheGraphIsNoJson) {
    // Graph options without --graph, the graph together with JSON, a maximum of 40000 and a
    // minimum that is no number are each refused as usage, with nothing printed.
    const std::vector<std::vector<std::string>> cases = {
        {"--graph-min", "3"},
        {"--graph-separate"},
        {"--graph-turbo", "--json"},
        {"--graph", "--json"},
        {"--graph", "--graph-max", "40000"},
        {"--graph", "--graph-min", "ten"},
    };
    for (const std::vector<std::string>& args : cases) {
        const CalcRun run = Calc(args);
        EXPECT_EQ(run.status, cli::kExitUsage) << args.front() << " " << args.back();
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
