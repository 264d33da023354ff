// Where the program reads and writes its files in each installed layout: the shipped files
// stand in until the user has files of their own, and everything written goes to the
// settings and tables folders.

#include "mainwindow/program_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/folders.h"
#include "tests/storage/temp_folder.h"

namespace mainwindow {
namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;

// Existence is all the path lookups check, so one byte of content is enough.
void Touch(const fs::path& file) {
    storage_test::WriteBytes(file, "x");
}

TEST(ProgramPaths, InstalledSystemWideTheShippedFilesStandInUntilTheUserHasTheirOwn) {
    TempFolder root;
    // System-wide layout: the executable folder is usr/bin and the shipped files are in
    // usr/share/vantrx. LocateInstallation is handed only the bin folder.
    const fs::path shared = root / "usr" / "share" / "vantrx";
    fs::create_directories(root / "usr" / "bin");
    fs::create_directories(shared);
    Touch(shared / "TYRESIZE.TBL");
    Touch(shared / "vantrx.ini");
    const fs::path config = root / "home" / ".config" / "vantrx";

    const storage::Installation installation = storage::LocateInstallation(root / "usr" / "bin");
    ProgramPaths paths;
    paths.folders =
        storage::ResolveProgramFolders(installation.programFolder, config, installation.layout);
    // Canonicalised because the resolved program folder comes back in canonical form and the temp
    // path may not be.
    const fs::path program = fs::canonical(shared);

    EXPECT_EQ(paths.DefaultRideFile(), program / "default.wnd");
    EXPECT_EQ(paths.KingcycleCalibrationFile(), program / "king.trb");
    EXPECT_EQ(paths.HelpFile(), program / "vantrx.qch");
    EXPECT_EQ(paths.HelpCollection(), config / "vantrx.qhc");
    EXPECT_EQ(paths.MainIni(), config / "vantrx.ini");
    EXPECT_EQ(paths.TyreTable(), config / "TYRESIZE.TBL");
    EXPECT_EQ(paths.TyreTableBackup(), config / "TYRESIZE.BAK");

    // Before the user has files, reads fall back to the shipped copies. After Touch, the same
    // object returns the config copies, so the choice is made on every call.
    EXPECT_EQ(paths.MainIniToRead(), program / "vantrx.ini");
    EXPECT_EQ(paths.TyreTableToRead(), program / "TYRESIZE.TBL");
    Touch(config / "vantrx.ini");
    Touch(config / "TYRESIZE.TBL");
    EXPECT_EQ(paths.MainIniToRead(), config / "vantrx.ini");
    EXPECT_EQ(paths.TyreTableToRead(), config / "TYRESIZE.TBL");
}

// Portable layout: there is no share folder, and the tyre table sits one level above bin for both
// reading and writing.
TEST(ProgramPaths, InstalledPortableTheTyreTableLiesAboveTheProgramFolder) {
    TempFolder root;
    fs::create_directories(root / "bin");
    Touch(root / "TYRESIZE.TBL");

    const storage::Installation installation = storage::LocateInstallation(root / "bin");
    ProgramPaths paths;
    paths.folders = storage::ResolveProgramFolders(installation.programFolder, root / "config",
                                                   installation.layout);
    const fs::path top = fs::canonical(root.path());

    EXPECT_EQ(paths.DefaultRideFile(), top / "bin" / "default.wnd");
    EXPECT_EQ(paths.MainIni(), top / "bin" / "vantrx.ini");
    EXPECT_EQ(paths.TyreTableToRead(), top / "TYRESIZE.TBL");
    EXPECT_EQ(paths.TyreTable(), top / "TYRESIZE.TBL");
    // Resolving the folders must not create the config folder in this layout.
    EXPECT_FALSE(fs::exists(root / "config"));
}

}  // namespace
}  // namespace mainwindow
