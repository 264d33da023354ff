#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_command.h"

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

}  // namespace
