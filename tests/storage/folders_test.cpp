#include "storage/folders.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_folder.h"

namespace {

using storage::AddTrailingSeparator;
using storage::ParentFolder;
using storage::SiblingFolder;
using storage_test::TempFolder;

TEST(Folders, PathTextsFollowTheSeparatorGiven) {
    EXPECT_EQ(AddTrailingSeparator("", '\\'), "");
    EXPECT_EQ(AddTrailingSeparator("C:\\x", '\\'), "C:\\x\\");
    EXPECT_EQ(AddTrailingSeparator("C:\\x\\", '\\'), "C:\\x\\");
    EXPECT_EQ(AddTrailingSeparator("/opt/vantrx", '/'), "/opt/vantrx/");

    EXPECT_EQ(ParentFolder("C:\\a\\b\\", '\\'), "C:\\a\\");
    EXPECT_EQ(ParentFolder("C:\\a\\b", '\\'), "C:\\a\\");
    EXPECT_EQ(ParentFolder("nothing", '\\'), "");
    EXPECT_EQ(ParentFolder("", '/'), "");
    EXPECT_EQ(ParentFolder("/opt/vantrx/bin/", '/'), "/opt/vantrx/");
    EXPECT_EQ(ParentFolder("/", '/'), "");

    EXPECT_EQ(SiblingFolder("C:\\a\\b\\", "resources", '\\'), "C:\\a\\resources\\");
    EXPECT_EQ(SiblingFolder("/opt/vantrx/bin/", "resources"), "/opt/vantrx/resources/");
    EXPECT_EQ(SiblingFolder("/opt/vantrx/bin", "resources"), "/opt/vantrx/resources/");
}

TEST(Folders, AWritableProgramFolderHoldsTheSettings) {
    TempFolder root;
    const auto program = root / "bin";
    std::filesystem::create_directory(program);
    const storage::ProgramFolders folders =
        storage::ResolveProgramFolders(root.path() / "bin" / ".." / "bin", root / "config");
    EXPECT_EQ(folders.program, std::filesystem::canonical(program));
    EXPECT_EQ(folders.resources, std::filesystem::canonical(root.path()) / "resources");
    EXPECT_EQ(folders.settings, folders.program);
    // The tyre table is shared by the programs beside the program folder.
    EXPECT_EQ(folders.tables, std::filesystem::canonical(root.path()));
    EXPECT_FALSE(std::filesystem::exists(root / "config"));
    // The probe file is gone again.
    EXPECT_TRUE(std::filesystem::is_empty(program));
}

TEST(Folders, AReadOnlyProgramFolderSendsSettingsToTheUsersFolder) {
    if (storage_test::isRoot()) {
        GTEST_SKIP() << "root can write into any folder";
    }
    TempFolder root;
    const auto program = root / "bin";
    std::filesystem::create_directory(program);
    std::filesystem::permissions(
        program, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto config = root / "home" / ".config" / "vantrx";
    const storage::ProgramFolders folders = storage::ResolveProgramFolders(program, config);
    EXPECT_EQ(folders.program, std::filesystem::canonical(program));
    EXPECT_EQ(folders.settings, config);
    EXPECT_TRUE(std::filesystem::is_directory(config));
}

TEST(Folders, AReadOnlyParentFolderSendsTheTyreTableToTheUsersFolder) {
    if (storage_test::isRoot()) {
        GTEST_SKIP() << "root can write into any folder";
    }
    TempFolder root;
    const auto program = root / "opt" / "bin";
    std::filesystem::create_directories(program);
    std::filesystem::permissions(
        root / "opt", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto config = root / "home" / ".config" / "vantrx";
    const storage::ProgramFolders folders = storage::ResolveProgramFolders(program, config);
    EXPECT_EQ(folders.settings, folders.program);
    EXPECT_EQ(folders.tables, config);
}

}  // namespace
