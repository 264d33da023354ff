/*
 * Checks the storage folder helpers at two levels. The first is pure text functions that add a
 * trailing separator and step to a parent or sibling folder. The second is ResolveProgramFolders
 * and LocateInstallation, which decide on disk where shipped files, resources, settings and tables
 * live. Each disk test builds its own tree under a fresh TempFolder, so no state is shared between
 * tests. The read-only cases remove write permission before resolving, which forces the resolver
 * to fall back to the user folder it is given. That folder is created only when it is chosen.
 */
#include "storage/folders.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_folder.h"

namespace {

using storage::AddTrailingSeparator;
using storage::ParentFolder;
using storage::SiblingFolder;
using storage_test::TempFolder;

// The separator is an argument, so Windows-style and POSIX-style texts are checked on any
// platform. An empty path stays empty rather than becoming a lone separator.
TEST(Folders, PathTextsFollowTheSeparatorGiven) {
    EXPECT_EQ(AddTrailingSeparator("", '\\'), "");
    EXPECT_EQ(AddTrailingSeparator("C:\\x", '\\'), "C:\\x\\");
    EXPECT_EQ(AddTrailingSeparator("C:\\x\\", '\\'), "C:\\x\\");
    EXPECT_EQ(AddTrailingSeparator("/opt/vantrx", '/'), "/opt/vantrx/");

    // One trailing separator is ignored, and the result keeps its own separator, so "C:\a\b\" and
    // "C:\a\b" both give "C:\a\". A text without an earlier separator, an empty text and the root
    // "/" all give an empty parent.
    EXPECT_EQ(ParentFolder("C:\\a\\b\\", '\\'), "C:\\a\\");
    EXPECT_EQ(ParentFolder("C:\\a\\b", '\\'), "C:\\a\\");
    EXPECT_EQ(ParentFolder("nothing", '\\'), "");
    EXPECT_EQ(ParentFolder("", '/'), "");
    EXPECT_EQ(ParentFolder("/opt/vantrx/bin/", '/'), "/opt/vantrx/");
    EXPECT_EQ(ParentFolder("/", '/'), "");

    // A sibling is the parent plus the new name plus a separator. The two calls without a
    // separator argument give '/'-separated results.
    EXPECT_EQ(SiblingFolder("C:\\a\\b\\", "resources", '\\'), "C:\\a\\resources\\");
    EXPECT_EQ(SiblingFolder("/opt/vantrx/bin/", "resources"), "/opt/vantrx/resources/");
    EXPECT_EQ(SiblingFolder("/opt/vantrx/bin", "resources"), "/opt/vantrx/resources/");
}

TEST(Folders, AWritableProgramFolderHoldsTheSettings) {
    TempFolder root;
    const auto program = root / "bin";
    std::filesystem::create_directory(program);
    // The input holds "bin/../bin", so the comparison with canonical(program) below shows that the
    // path is resolved before the resources and tables are derived from it.
    const storage::ProgramFolders folders =
        storage::ResolveProgramFolders(root.path() / "bin" / ".." / "bin", root / "config");
    EXPECT_EQ(folders.program, std::filesystem::canonical(program));
    EXPECT_EQ(folders.resources, std::filesystem::canonical(root.path()) / "resources");
    // A writable program folder keeps the settings itself. The user folder is then neither chosen
    // nor created, as the check on config below shows.
    EXPECT_EQ(folders.settings, folders.program);
    // The tyre table is shared by the programs beside the program folder.
    EXPECT_EQ(folders.tables, std::filesystem::canonical(root.path()));
    EXPECT_FALSE(std::filesystem::exists(root / "config"));
    // The probe file is gone again.
    EXPECT_TRUE(std::filesystem::is_empty(program));
}

TEST(Folders, AReadOnlyProgramFolderSendsSettingsToTheUsersFolder) {
    // Permission bits do not stop root from writing, so the fallback could not be observed.
    if (storage_test::isRoot()) {
        GTEST_SKIP() << "root can write into any folder";
    }
    TempFolder root;
    const auto program = root / "bin";
    std::filesystem::create_directory(program);
    // With owner read and execute only, the folder can be listed and entered but not written.
    std::filesystem::permissions(
        program, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto config = root / "home" / ".config" / "vantrx";
    const storage::ProgramFolders folders = storage::ResolveProgramFolders(program, config);
    EXPECT_EQ(folders.program, std::filesystem::canonical(program));
    EXPECT_EQ(folders.settings, config);
    // The chosen user folder is created, together with its missing parents "home" and ".config".
    EXPECT_TRUE(std::filesystem::is_directory(config));
}

TEST(Folders, AReadOnlyParentFolderSendsTheTyreTableToTheUsersFolder) {
    if (storage_test::isRoot()) {
        GTEST_SKIP() << "root can write into any folder";
    }
    TempFolder root;
    const auto program = root / "opt" / "bin";
    std::filesystem::create_directories(program);
    // Only the parent of bin is made read-only. The settings therefore stay in the writable
    // program folder, while the tables, which would live in that parent, move to the user folder.
    std::filesystem::permissions(
        root / "opt", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto config = root / "home" / ".config" / "vantrx";
    const storage::ProgramFolders folders = storage::ResolveProgramFolders(program, config);
    EXPECT_EQ(folders.settings, folders.program);
    EXPECT_EQ(folders.tables, config);
}

// One row of the layout table. Every path in it is relative to a fresh root made for that row.
struct InstallationCase {
    const char* description;
    const char* executableFolder;  // under the test's root
    const char* sharedFolder;      // made under the root when not empty
    storage::Layout layout;
    const char* programFolder;  // the folder of the shipped files, under the root
};

// share/vantrx beside a bin folder makes the system-wide layout; anything else is portable.
TEST(Folders, TheLayoutFollowsWhereTheSharedDataFolderLies) {
    using storage::Layout;
    // In the first row the program folder is the shared data folder, not the executable's folder.
    // Each of the other rows breaks one condition: no shared folder, another name under share, or
    // an executable folder that is not bin. Those rows keep the executable's folder.
    const InstallationCase cases[] = {
        {"system-wide", "usr/bin", "usr/share/vantrx", Layout::SystemWide, "usr/share/vantrx"},
        {"portable, no shared folder", "usr/bin", "", Layout::Portable, "usr/bin"},
        {"another program's shared folder", "usr/bin", "usr/share/other", Layout::Portable,
         "usr/bin"},
        {"not in a bin folder", "opt/vantrix", "opt/share/vantrx", Layout::Portable, "opt/vantrix"},
    };
    for (const InstallationCase& example : cases) {
        SCOPED_TRACE(example.description);
        TempFolder root;
        std::filesystem::create_directories(root / example.executableFolder);
        // An empty sharedFolder text means that no shared folder is made for the row.
        if (*example.sharedFolder != '\0') {
            std::filesystem::create_directories(root / example.sharedFolder);
        }
        const storage::Installation installation =
            storage::LocateInstallation(root / example.executableFolder);
        EXPECT_EQ(installation.layout, example.layout);
        // The expected folder is canonicalised, so LocateInstallation is held to return resolved
        // paths.
        EXPECT_EQ(installation.programFolder,
                  std::filesystem::canonical(root / example.programFolder));
    }
}

TEST(Folders, TheSystemWideLayoutKeepsEverythingItWritesInTheUsersFolder) {
    TempFolder root;
    const auto shared = root / "usr" / "share" / "vantrx";
    std::filesystem::create_directories(shared);
    const auto config = root / "home" / ".config" / "vantrx";
    // Even a folder the program could write (as root can) is left as installed.
    const storage::ProgramFolders folders =
        storage::ResolveProgramFolders(shared, config, storage::Layout::SystemWide);
    EXPECT_EQ(folders.program, std::filesystem::canonical(shared));
    EXPECT_EQ(folders.resources, folders.program / "resources");
    EXPECT_EQ(folders.settings, config);
    EXPECT_EQ(folders.tables, config);
    // shippedTables points at the installed copy in the program folder, apart from the writable
    // tables in the user folder.
    EXPECT_EQ(folders.shippedTables, folders.program);
    EXPECT_TRUE(std::filesystem::is_directory(config));
    // The shared folder stays empty, so neither a probe file nor settings are left in the
    // installed tree.
    EXPECT_TRUE(std::filesystem::is_empty(shared));
}

}  // namespace
