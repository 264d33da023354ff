// The main window's own files through its model, as a run of the program uses them: the
// settings each exit writes, and ride files saved and loaded.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/app_state.h"
#include "core/decimal_separator.h"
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

class StoredFiles : public ModelTest {
protected:
    StoredFiles() { paths.folders = {folder.path(), folder.path(), folder.path()}; }

    // One run of the program without a display: load, then the exit's writes.
    void RunOnce(const storage::FormPlacement& placement) {
        core::AppState runApp;
        MainWindowModel run(runApp);
        run.Form_Load(paths, core::DecimalSeparatorChoice{GetParam(), {}});
        run.Form_Unload(placement);
    }

    TempFolder folder;
    ProgramPaths paths;
};

TEST_P(StoredFiles, EachExitOverAnUnclosedSectionLineWritesAFileOfTheSameSize) {
    WriteBytes(paths.MainIni(), "[Main\r\nTop=1200\r\nleft=3000\r\n");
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
    EXPECT_EQ(text.find("[Main\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Main\n"), std::string::npos) << text;
    EXPECT_EQ(storage::ReadIniString("Main", "Top", "<absent>", paths.MainIni()), "1200");
    EXPECT_EQ(storage::ReadIniString("Main", "left", "<absent>", paths.MainIni()), "3000");
}

INSTANTIATE_TEST_SUITE_P(Separators, StoredFiles, ::testing::Values('.', ','));

}  // namespace
}  // namespace mainwindow::testing
