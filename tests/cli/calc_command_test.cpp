#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_command.h"
#include "tests/core/separators.h"
#include "tests/storage/temp_folder.h"

namespace {

struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
};

CalcRun Calc(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    CalcRun run;
    run.status = cli::RunCalcCommand(args, "/opt/vantrx/", out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The text of one key of the flat JSON object the command prints.
std::string JsonValue(const std::string& json, const std::string& key) {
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

TEST(CalcCommand, WorkedRideMatchesTheWindowsTexts) {
    const CalcRun run = Calc({"--json", "--set", "txt_mph=20", "--set", "txt_vertical_load_kg=80",
                              "--set", "txt_CD=0.5", "--set", "txt_air_density=1.226"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JsonValue(run.out, "lbl_rolling_resistance_watt"), "28.1 watts");
    EXPECT_EQ(JsonValue(run.out, "lbl_drag_watts"), "109.5 watts");
    EXPECT_EQ(JsonValue(run.out, "txt_kmh"), "32.19");
    EXPECT_EQ(JsonValue(run.out, "error"), "null");
    EXPECT_EQ(JsonValue(run.out, "lbl_file"), "/opt/vantrx/default.wnd");
}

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

TEST(CalcCommand, CommaSeparatorShowsTheUsersNotation) {
    const CalcRun run = Calc({"--json", "--decimal", ",", "--set", "txt_CD=0,5"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonValue(run.out, "txt_area"), "0,5");
    EXPECT_EQ(JsonValue(run.out, "lbl_turbo_watts"), "550,0 Watts");
    EXPECT_EQ(JsonValue(run.out, "fra_power"), "Power Required @  35 mph");
}

TEST(CalcCommand, ValidationMessageExitsWithTwoAndNamesTheBox) {
    const CalcRun run = Calc({"--json", "--set", "txt_CD=0"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Must enter a number larger than zero\n");
    EXPECT_NE(run.out.find("\"error\": {\"message\": \"Must enter a number larger than zero\", "
                           "\"field\": \"txt_CD\"}"),
              std::string::npos);
}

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
    };
    for (const auto& [args, named] : cases) {
        const CalcRun run = Calc(args);
        EXPECT_EQ(run.status, 1) << named;
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        EXPECT_NE(firstLine.find(named), std::string::npos) << firstLine;
        EXPECT_TRUE(run.out.empty());
    }
}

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

TEST(CalcCommand, AirMethodPressesTheDensityButton) {
    const CalcRun run = Calc({"--json", "--air-method", "1"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonValue(run.out, "txt_air_density"), "1.199");
    const CalcRun dry = Calc({"--json", "--air-method", "2", "--set", "txt_temp=0"});
    EXPECT_EQ(JsonValue(dry.out, "txt_air_density"), "1.205");
    const CalcRun cold = Calc({"--json", "--set", "txt_temp=0", "--air-method", "2"});
    EXPECT_EQ(JsonValue(cold.out, "txt_air_density"), "1.293");
}

TEST(CalcCommand, DynamoAddsItsPower) {
    const CalcRun run =
        Calc({"--json", "--dynamo", "--set", "txt_dynamo=2", "--set", "txt_mph=20"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonValue(run.out, "lbl_dynamo_watts"), "64.37 watts");
}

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

TEST(CalcCommand, DefaultReportShowsThePanels) {
    const CalcRun run = Calc({});
    ASSERT_EQ(run.status, 0);
    for (const char* text : {"Power Losses", "1173.1 watts", "Power Required @  35 mph",
                             "Energy Required", "Kingcycle", "550.0 Watts", "120 rpm"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

TEST(CalcCommand, InstalledProgramRunsFromTheShell) {
    std::array<char, 4096> buffer{};
    std::string output;
    FILE* pipe = popen(VANTRX_CALC_PATH " --json --set txt_mph=20 2>&1", "r");
    ASSERT_NE(pipe, nullptr);
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(JsonValue(output, "fra_power"), "Power Required @  20 mph");
}

// Files the options load, each test in a folder of its own.
class CalcFilesTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const auto file = folder_ / name;
        storage_test::WriteBytes(file, bytes);
        return file.string();
    }
    storage_test::TempFolder folder_;
};

constexpr const char* kRide =
    "Vantrix 1.1\r\n0.85\r\n0.5\r\n \r\n0.005\r\n82\r\n97\r\n1.3\r\n25\r\n \r\n \r\n \r\n"
    "0.7\r\n175.0\r\n210.5\r\n28-622, 700 x 28C\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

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

TEST_F(CalcFilesTest, OptionsAfterARideFileChangeWhatItSet) {
    const std::string ride = Write("touring.wnd", kRide);
    const CalcRun later = Calc({"--json", "--ride", ride, "--set", "txt_CD=0.7"});
    EXPECT_EQ(JsonValue(later.out, "txt_CD"), "0.7");
    const CalcRun earlier = Calc({"--json", "--set", "txt_CD=0.7", "--ride", ride});
    EXPECT_EQ(JsonValue(earlier.out, "txt_CD"), "0.85");
}

TEST_F(CalcFilesTest, AnUnreadableRideFileIsReportedAndTheRunGoesOn) {
    const std::string cut = Write("cut.wnd", std::string(kRide).substr(0, 40));
    const CalcRun run = Calc({"--json", "--ride", cut});
    EXPECT_EQ(run.status, cli::kExitFile);
    EXPECT_EQ(run.err, "vantrx-calc: Error opening " + cut + "\n");
    EXPECT_NE(run.out.find("\"messages\": [\"Error opening " + cut + "\"]"), std::string::npos);
    // A file that cannot be read whole sets nothing: every box keeps its start value.
    EXPECT_EQ(JsonValue(run.out, "txt_CD"), "1");
    EXPECT_EQ(JsonValue(run.out, "txt_dynamo"), "0.55");
    EXPECT_EQ(JsonValue(run.out, "txt_t_efficiency"), "98.5");
    EXPECT_EQ(JsonValue(run.out, "txt_resting_kcal"), "1.4");
    EXPECT_EQ(JsonValue(run.out, "txt_crank_length"), "170");
}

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

}  // namespace
