// The main window's own files through its model, as a run of the program uses them: the
// settings each exit writes, and ride files saved and loaded.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/app_state.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/program_paths.h"
#include "model_fixture.h"
#include "storage/ini_file.h"
#include "tests/storage/temp_folder.h"

namespace mainwindow::testing {
namespace {

using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// Every test runs once for each decimal separator listed where the suite is instantiated, and
// GetParam() gives that character; the fixture's own model and app come from ModelTest.
class StoredFiles : public ModelTest {
protected:
    // All three folders are the test's temporary folder, so the settings file and the ride files
    // the tests write all end up in that one folder.
    StoredFiles() { paths.folders = {folder.path(), folder.path(), folder.path()}; }

    // One run of the program without a display: load, then the exit's writes.
    void RunOnce(const storage::FormPlacement& placement) {
        // Each run gets its own AppState and model, separate from the fixture's model, so only the
        // files on disk carry over from one run to the next.
        core::AppState runApp;
        MainWindowModel run(runApp);
        run.Form_Load(paths, core::DecimalSeparatorChoice{GetParam(), {}});
        // Unloading with the given placement is the exit, and the exit writes the settings file.
        run.Form_Unload(placement);
    }

    TempFolder folder;
    ProgramPaths paths;
};

TEST_P(StoredFiles, EachExitOverAnUnclosedSectionLineWritesAFileOfTheSameSize) {
    // The section header has no closing bracket, and this file exists before the first run.
    WriteBytes(paths.MainIni(), "[Main\r\nTop=1200\r\nleft=3000\r\n");
    // The first exit's file size is the reference. A file that grows with every exit, for example
    // because it gains a new header or new lines each time, fails on the second or third pass.
    std::uintmax_t firstSize = 0;
    for (int exit = 0; exit < 3; ++exit) {
        RunOnce({1200, 3000});
        const std::uintmax_t size = std::filesystem::file_size(paths.MainIni());
        if (exit == 0) {
            firstSize = size;
        }
        EXPECT_EQ(size, firstSize) << "exit " << exit;
    }
    const std::string text = ReadBytes(paths.MainIni());
    // After three exits the broken header line must be gone, whether it ended in CRLF or in LF
    // alone.
    EXPECT_EQ(text.find("[Main\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Main\n"), std::string::npos) << text;
    // The default "<absent>" makes a missing key show up as that text. The values read back must
    // equal the placement {1200, 3000} passed to every run.
    EXPECT_EQ(storage::ReadIniString("Main", "Top", "<absent>", paths.MainIni()), "1200");
    EXPECT_EQ(storage::ReadIniString("Main", "left", "<absent>", paths.MainIni()), "3000");
}

// The 20 lines of a current ride file with the given rolling coefficient.
std::string RideFileWithRolling(const std::string& rolling) {
    // The fifth entry (index 4) is the rolling coefficient. Each of the 20 entries gets a CRLF
    // ending.
    const std::string lines[] = {"Vantrix 1.1", "1",         "0.5", " ",   rolling, "75",   "98.5",
                                 "1.4",         "28",        " ",   " ",   " ",     "0.55", "170",
                                 "211.5",       "700 x 25C", " 0 ", " 0 ", " 0 ",   " 0 "};
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

TEST_P(StoredFiles, ATinyCoefficientLoadsAsAPlainDecimalThatTheCycleReadsBack) {
    const auto ride = folder / "tiny.wnd";
    WriteBytes(ride, RideFileWithRolling("0.00001"));
    model.ReadRideFile(ride.string());
    model.cmd_calc_Click();
    // The box shows the same digits the file held, and parsing that text gives exactly 0.00001.
    EXPECT_EQ(Text(Field::txt_rolling_coefficient), N("0.00001"));
    EXPECT_EQ(core::nfnCleanDecimalString(Text(Field::txt_rolling_coefficient)), 0.00001);

    // The cycle works with the number the file holds, as if the user had typed it.
    core::AppState typedApp;
    // The second model uses the same separator, starts from default start values, and gets the
    // coefficient typed in. Equal captions mean the loaded value and the typed value give the same
    // power results.
    typedApp.DecimalSeparator = GetParam();
    MainWindowModel typed(typedApp);
    typed.ApplyStartValues(StartValues{});
    typed.TextChanged(Field::txt_rolling_coefficient, N("0.00001"));
    typed.cmd_calc_Click();
    EXPECT_EQ(model.lbl_rolling_resistance_watt.caption, typed.lbl_rolling_resistance_watt.caption);
    EXPECT_EQ(model.lbl_pedals_watts.caption, typed.lbl_pedals_watts.caption);

    // Saved again, the file holds the same plain decimal.
    const auto saved = folder / "saved.wnd";
    ASSERT_TRUE(model.WriteRideFile(saved.string()));
    // The saved file must be byte-for-byte the file that was loaded.
    EXPECT_EQ(ReadBytes(saved), RideFileWithRolling("0.00001"));
}

TEST_P(StoredFiles, NoNumberOfARideFileLoadsInExponentForm) {
    // The values are very small, negative and very large. Each one must show as the digits given
    // and parse to the same number as the stored text.
    for (const char* stored : {"0.0000001", "-0.00001", "1500000000000000", "0.000000000025"}) {
        SCOPED_TRACE(stored);
        // Every pass overwrites the same file name.
        const auto ride = folder / "ride.wnd";
        WriteBytes(ride, RideFileWithRolling(stored));
        model.ReadRideFile(ride.string());
        const std::string shown = Text(Field::txt_rolling_coefficient);
        EXPECT_EQ(shown, N(stored));
        EXPECT_EQ(core::nfnCleanDecimalString(shown), core::nfnCleanDecimalString(stored));
    }
}

TEST_P(StoredFiles, ATyreNameWithACommaComesBackWholeFromASavedRideFile) {
    const auto ride = folder / "tubeless.wnd";
    app.CurrentTyreName = "700 x 25C, tubeless";
    ASSERT_TRUE(model.WriteRideFile(ride.string()));

    core::AppState loadedApp;
    loadedApp.DecimalSeparator = GetParam();
    MainWindowModel loaded(loadedApp);
    loaded.ApplyStartValues(StartValues{});
    loaded.ReadRideFile(ride.string());
    // Loading this file must raise no events at all.
    EXPECT_TRUE(loaded.TakeEvents().empty());
    EXPECT_EQ(loadedApp.CurrentTyreName, "700 x 25C, tubeless");
}

// Every test runs once with '.' and once with ','.
INSTANTIATE_TEST_SUITE_P(Separators, StoredFiles, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow::testing
