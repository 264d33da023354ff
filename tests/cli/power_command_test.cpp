/*
 * Runs vantrx-calc in its speed-for-power mode and its ride comparison mode, and checks what it
 * prints. Calc runs the command in a program folder with no default ride, so every run starts from
 * the first-start values. Each test builds an argument list and reads the exit status. It then
 * checks either the JSON document parsed from standard output or the report lines picked out by
 * how they begin. The CompareCommand fixture writes a ride file into a temporary folder of its own
 * for --compare to read, and that folder lasts for one test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/calc_command.h"
#include "tests/cli/calc_runs.h"
#include "tests/storage/temp_folder.h"

namespace {

using cli_test::Calc;
using cli_test::CalcRun;
using cli_test::Json;
using cli_test::LinesStartingWith;

// Puts --json in front so that the output parses as one document. A failed run is reported with
// its error text but still returns, and Document() on output that is not JSON would throw.
Json SpeedFor(const std::vector<std::string>& args) {
    std::vector<std::string> all{"--json"};
    all.insert(all.end(), args.begin(), args.end());
    const CalcRun run = Calc(all);
    EXPECT_EQ(run.status, cli::kExitSuccess) << run.err;
    return run.Document();
}

// The three cases cover the three outcomes: a speed found for the power, a descent steep enough to
// coast with no pedalling, and a power so large that no speed is found.
TEST(PowerCommand, JsonTellsTheSpeedWhetherItCoastsAndWhetherItIsReachable) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool reachable;
        bool coasting;
    } cases[] = {
        {"flat, 250 W", {"--power", "250"}, true, false},
        {"-6 % descent, no power", {"--set", "txt_gradient=-6", "--power", "0"}, true, true},
        {"flat, 90 kW", {"--power", "90000"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json power = SpeedFor(c.args);
        EXPECT_EQ(power["reachable"], c.reachable);
        EXPECT_EQ(power["coasting"], c.coasting);
        if (c.reachable) {
            // The 20 km/h floor only shows that a real speed came back for both reachable cases;
            // it does not pin down the value.
            EXPECT_GT(power["speed_kmh"].get<double>(), 20.0);
            // Miles per hour must be km/h divided by 1.609344; for example, 32.24 km/h gives about
            // 20.03 mph, which matches the script test further down.
            EXPECT_NEAR(power["speed_mph"].get<double>(),
                        power["speed_kmh"].get<double>() / 1.609344, 0.002);
        } else {
            // When the speed cannot be reached, both units are null rather than zero or missing.
            EXPECT_TRUE(power["speed_kmh"].is_null());
            EXPECT_TRUE(power["speed_mph"].is_null());
        }
    }
}

// This is a round trip: the speed found for a power, typed back into the main window's mph box,
// must make the main window need that same power again.
TEST(PowerCommand, TheMainWindowAtThePrintedSpeedNeedsThePowerAskedFor) {
    for (const char* watts : {"120", "333.3"}) {
        SCOPED_TRACE(watts);
        const Json power = SpeedFor({"--set", "txt_gradient=2", "--power", watts});
        // Rounding the mph to three decimals is why the power check allows 0.05 W of difference.
        char mph[16];
        std::snprintf(mph, sizeof mph, "%.3f", power["speed_mph"].get<double>());
        const CalcRun main =
            Calc({"--json", "--set", "txt_gradient=2", "--set", std::string("txt_mph=") + mph});
        EXPECT_NEAR(main.Document()["PedalWatts"].get<double>(), std::stod(watts), 0.05);
    }
}

// With --decimal "," the power box accepts both "250,5" and "250.5". Both must give exactly the
// results of "250.5" read with the default full stop.
TEST(PowerCommand, ThePowerIsReadInTheBoxesNotationOrWithAFullStop) {
    const Json dotted = SpeedFor({"--power", "250.5"});
    for (const char* watts : {"250,5", "250.5"}) {
        SCOPED_TRACE(watts);
        const Json comma = SpeedFor({"--decimal", ",", "--power", watts});
        EXPECT_EQ(comma["speed_kmh"], dotted["speed_kmh"]);
        EXPECT_EQ(comma["watts_per_kg"], dotted["watts_per_kg"]);
        // The box shows the value back in comma notation, whichever separator was typed.
        EXPECT_EQ(comma["txt_watts"], "250,5");
        EXPECT_EQ(comma["lbl_speed_kmh"].get<std::string>().find('.'), std::string::npos);
    }
    EXPECT_EQ(dotted["watts_per_kg"], 3.34);  // 250.5 W for 75 kg
}

// The report is checked by how its lines begin, so the padding after a label matters only for the
// pedal line, which is matched in full.
TEST(PowerCommand, ReportShowsTheSpeedTheTimeTheEnergyAndWhereThePowerGoes) {
    const CalcRun run = Calc({"--power", "250"});
    ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
    EXPECT_EQ(LinesStartingWith(run.out, "  Power at the pedals").size(), 1U);
    const auto speed = LinesStartingWith(run.out, "  Road speed");
    ASSERT_EQ(speed.size(), 1U);
    EXPECT_NE(speed[0].find(" km/h"), std::string::npos);
    EXPECT_NE(speed[0].find(" mph"), std::string::npos);
    // The time line is found anywhere in the output, not by how a line begins.
    EXPECT_NE(run.out.find("Time for 56.33 km: "), std::string::npos);
    EXPECT_EQ(LinesStartingWith(run.out, "  Energy").size(), 1U);
    EXPECT_EQ(LinesStartingWith(run.out, "  @ Pedals                  250.0 watts").size(), 1U);

    // When the power cannot be reached, the speed line is replaced by a message that names the 200
    // km/h search limit.
    const CalcRun unreachable = Calc({"--power", "90000"});
    EXPECT_NE(unreachable.out.find("Out of reach: no speed up to 200 km/h"), std::string::npos);
    EXPECT_TRUE(LinesStartingWith(unreachable.out, "  Road speed").empty());
}

// Each case must fail with the usage status: a power that is not a number, --graph combined with
// --power or with --compare, and --power combined with --window.
TEST(PowerCommand, BadPowerOrCombinationIsAUsageError) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--power", "fast"},
                                                 {"--power", "250", "--graph"},
                                                 {"--compare", "x.wnd", "--graph"},
                                                 {"--power", "250", "--window", "frm_chill"}}) {
        const CalcRun run = Calc(args);
        EXPECT_EQ(run.status, cli::kExitUsage) << args[0] << " " << args[1];
    }
}

// Here the script types 250 W into the speed window and clicks Use, instead of passing --power.
// The main window then takes that speed and works its pedal power out again from it.
TEST(PowerCommand, TheWindowDrivenByAScriptHandsItsSpeedToTheMainWindow) {
    const CalcRun run = Calc({"--json", "--window", "frm_speed_for_power", "--set",
                              "txt_watts=250", "--click", "cmdUse"});
    ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
    const Json document = run.Document();
    EXPECT_EQ(document["lbl_speed_kmh"], "32.24 km/h");
    EXPECT_EQ(document["cmdUse.Enabled"], "true");
    // Only the leading digits of the box are compared, so extra decimals do not fail the test.
    EXPECT_TRUE(document["main"]["txt_mph"].get<std::string>().starts_with("20.03"));
    EXPECT_NEAR(document["main"]["PedalWatts"].get<double>(), 250.0, 0.05);
    // 250 W gives 3.33 W/kg here, while 250.5 W gave 3.34 above: 250 / 75 = 3.333.
    EXPECT_EQ(document["main"]["lbl_watts_per_kg"], "3.33 W/kg");
}

// Gives each test a fresh temporary folder that holds the ride file for --compare.
class CompareCommand : public ::testing::Test {
protected:
    std::string Ride() {
        const auto file = folder_.path() / "touring.wnd";
        // The bytes are written exactly as given, with CR LF line ends. The tests below rely on
        // this file giving a drag box of 0.85 and a vertical load 7 kg above the current set-up.
        storage_test::WriteBytes(
            file,
            "Vantrix 1.1\r\n0.85\r\n0.5\r\n \r\n0.005\r\n82\r\n97\r\n1.3\r\n25\r\n \r\n \r\n \r\n"
            "0.7\r\n175.0\r\n210.5\r\n28-622, 700 x 28C\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
        return file.string();
    }
    storage_test::TempFolder folder_;
};

// Each difference is the compared value minus the current one; for txt_CD that is 0.85 - 1 =
// -0.15.
TEST_F(CompareCommand, JsonGivesBothSetUpsAndTheDifferenceOfEveryFigure) {
    const CalcRun run = Calc({"--json", "--compare", Ride(), "--power", "200"});
    ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
    const Json document = run.Document();
    const Json& current = document["current"];
    const Json& compared = document["compared"];
    const Json& difference = document["difference"];
    EXPECT_EQ(current["txt_CD"], "1");
    EXPECT_EQ(compared["txt_CD"], "0.85");
    EXPECT_DOUBLE_EQ(difference["txt_CD"].get<double>(), -0.15);
    EXPECT_DOUBLE_EQ(difference["txt_vertical_load_kg"].get<double>(), 7.0);
    // Watts and kcal as shown, to their last decimal.
    EXPECT_NEAR(difference["lbl_pedals_watts"].get<double>(),
                compared["PedalWatts"].get<double>() - current["PedalWatts"].get<double>(), 0.1);
    // The difference also covers computed labels such as kcal, and fields of the speed-for-power
    // window under a "frm_speed_for_power." prefix.
    EXPECT_TRUE(difference.contains("lbl_kcal"));
    // The speed difference may be up to 0.0015 away from the difference of the two rounded speeds.
    EXPECT_NEAR(difference["speed_kmh"].get<double>(),
                compared["speed_for_power"]["speed_kmh"].get<double>() -
                    current["speed_for_power"]["speed_kmh"].get<double>(),
                0.0015);
    EXPECT_TRUE(difference.contains("frm_speed_for_power.lbl_kcal"));
    EXPECT_FALSE(difference.contains("lblBikeAirSpeed"));
}

TEST_F(CompareCommand, TextPutsTheSetUpsSideBySideInTheUsersNotation) {
    const std::string ride = Ride();
    // Both separators run the same comparison. The txt_CD row shows the compared value in the
    // local notation and ends with the change.
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const CalcRun run = Calc({"--decimal", separator, "--compare", ride});
        ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
        const auto lines = LinesStartingWith(run.out, "  txt_CD ");
        ASSERT_EQ(lines.size(), 1U);
        const std::string local = separator[0] == ',' ? "0,85" : "0.85";
        const std::string change = separator[0] == ',' ? "-0,15" : "-0.15";
        EXPECT_NE(lines[0].find(local), std::string::npos) << lines[0];
        EXPECT_TRUE(lines[0].ends_with(change)) << lines[0];
        EXPECT_EQ(LinesStartingWith(run.out, "  lbl_pedals_watts ").size(), 1U);
        // The text report leaves out the speed-for-power rows that the JSON difference includes.
        EXPECT_TRUE(LinesStartingWith(run.out, "  frm_speed_for_power.").empty());
    }
}

// A missing ride file gives the file exit status, not the usage status, and an "Error opening"
// message on standard error.
TEST_F(CompareCommand, AnUnreadableRideFileIsReported) {
    const CalcRun run = Calc({"--compare", (folder_.path() / "none.wnd").string()});
    EXPECT_EQ(run.status, cli::kExitFile);
    EXPECT_NE(run.err.find("Error opening"), std::string::npos);
}

}  // namespace
