#include "storage/ini_file.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/form_placement.h"
#include "temp_folder.h"

namespace {

using storage::ReadIniString;
using storage::WriteIniString;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

TEST(IniFile, MissingFileGivesTheDefaultAndTheFirstWriteCreatesIt) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    EXPECT_EQ(ReadIniString("Main", "Baro", "760", ini), "760");
    EXPECT_EQ(ReadIniString("Main", "Baro", "", ini), "");
    EXPECT_FALSE(std::filesystem::exists(ini));

    EXPECT_TRUE(WriteIniString("Main", "Baro", "755", ini));
    EXPECT_EQ(ReadIniString("Main", "Baro", "760", ini), "755");
    EXPECT_EQ(ReadIniString("Main", "Temp", "20", ini), "20");
}

TEST(IniFile, ValuesAreCutTo49CharactersThenTrimmed) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    const std::string title(60, 'T');
    WriteBytes(ini, "[Main]\r\nCR=  52  \r\n[Graph]\r\ntitle=" + title + "\r\nblank=\r\n");
    EXPECT_EQ(ReadIniString("Main", "CR", "0", ini), "52");
    EXPECT_EQ(ReadIniString("Graph", "title", "", ini), title.substr(0, 49));
    EXPECT_EQ(ReadIniString("Graph", "other", title, ini), title.substr(0, 49));
    EXPECT_EQ(ReadIniString("Graph", "blank", "default", ini), "");
    // The cut counts characters, so a multi-byte character is kept whole or not at all.
    const std::string degrees = std::string(48, 'x') + "\xC2\xB0\xC2\xB0";
    EXPECT_EQ(ReadIniString("Graph", "none", degrees, ini), std::string(48, 'x') + "\xC2\xB0");
    // Spaces the cut brings to the end go as well.
    EXPECT_EQ(ReadIniString("Graph", "none", std::string(48, 'a') + "   b", ini),
              std::string(48, 'a'));
}

TEST(IniFile, NamesMatchWithoutRegardToCase) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    WriteBytes(ini, "[Main]\r\ntop=1200\r\n");
    EXPECT_EQ(ReadIniString("main", "TOP", "0", ini), "1200");
    ASSERT_TRUE(WriteIniString("Main", "Top", "1500", ini));
    EXPECT_EQ(ReadIniString("Main", "top", "0", ini), "1500");
    const std::string text = ReadBytes(ini);
    EXPECT_EQ(Occurrences(text, "1500"), 1u);
    EXPECT_EQ(Occurrences(text, "1200"), 0u);
    EXPECT_EQ(Occurrences(text, "[Main]"), 1u);
}

TEST(IniFile, AWriteKeepsEverySectionAndKeyItDoesNotTouch) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    WriteBytes(ini,
               "; kept comment\n[Mine]\nhint=left alone\n[Main]\nTemp=18\nmph=35\n"
               "[Rider]\nkg=70\n");
    ASSERT_TRUE(WriteIniString("Main", "mph", "20", ini));
    ASSERT_TRUE(WriteIniString("Ramp", "Start", "100", ini));
    EXPECT_EQ(ReadIniString("Mine", "hint", "", ini), "left alone");
    EXPECT_EQ(ReadIniString("Main", "Temp", "", ini), "18");
    EXPECT_EQ(ReadIniString("Main", "mph", "", ini), "20");
    EXPECT_EQ(ReadIniString("Rider", "kg", "", ini), "70");
    EXPECT_EQ(ReadIniString("Ramp", "Start", "", ini), "100");
    const std::string text = ReadBytes(ini);
    EXPECT_NE(text.find("; kept comment"), std::string::npos);
    EXPECT_NE(text.find("mph=20"), std::string::npos);
}

TEST(IniFile, AValueWithALineBreakStaysOneValue) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    ASSERT_TRUE(WriteIniString("Graph", "title", "one\r\n[Main]\nTop=9", ini));
    EXPECT_EQ(ReadIniString("Graph", "title", "", ini), "one  [Main] Top=9");
    EXPECT_EQ(ReadIniString("Main", "Top", "0", ini), "0");
}

TEST(IniFile, AFileThatIsNoIniFileReadsAsAbsentAndIsNotReplaced) {
    TempFolder folder;
    const auto withZero = folder / "zero.ini";
    const std::string zeroBytes = std::string("[Main]\nTop=5\n\0garbage", 22);
    WriteBytes(withZero, zeroBytes);
    const auto huge = folder / "huge.ini";
    const std::string hugeBytes = "[Main]\nTop=5\n" + std::string(5 * 1024 * 1024, 'x');
    WriteBytes(huge, hugeBytes);
    for (const auto& [file, bytes] : {std::pair{withZero, zeroBytes}, std::pair{huge, hugeBytes}}) {
        EXPECT_EQ(ReadIniString("Main", "Top", "0", file), "0") << file;
        EXPECT_FALSE(WriteIniString("Main", "Top", "7", file)) << file;
        EXPECT_EQ(ReadBytes(file), bytes) << file;
    }
}

TEST(IniFile, AWriteIntoAMissingFolderFails) {
    TempFolder folder;
    EXPECT_FALSE(WriteIniString("Main", "Top", "1", folder / "missing" / "vantrx.ini"));
}

// A settings file kept elsewhere and linked beside the program stays linked: the save
// goes to the file the link names.
TEST(IniFile, AWriteThroughALinkUpdatesTheLinkedFileAndKeepsTheLink) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "kept");
    const auto target = folder / "kept" / "vantrx.ini";
    WriteBytes(target, "[Main]\nTop=5\n");
    const auto ini = folder / "vantrx.ini";
    std::filesystem::create_symlink(std::filesystem::path("kept") / "vantrx.ini", ini);

    EXPECT_TRUE(WriteIniString("Main", "Top", "7", ini));
    EXPECT_TRUE(std::filesystem::is_symlink(ini));
    EXPECT_EQ(ReadIniString("Main", "Top", "0", target), "7");
}

TEST(FormPlacement, StoredEdgesComeBackAndOthersFallBackToTheirDefaults) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    storage::WriteFormPlacement(ini, "Tyre", "top", "left", {1230, -45});
    const storage::FormPlacement stored =
        storage::ReadFormPlacement(ini, "TYRE", "Top", "Left", "0", "0");
    EXPECT_EQ(stored.topTwips, 1230);
    EXPECT_EQ(stored.leftTwips, -45);

    WriteBytes(ini, "[Main]\ntop=abc\nleft= 300.6 \n");
    const storage::FormPlacement mixed =
        storage::ReadFormPlacement(ini, "Main", "top", "left", "1500", "0");
    EXPECT_EQ(mixed.topTwips, 1500);
    EXPECT_EQ(mixed.leftTwips, 301);

    const storage::FormPlacement defaults =
        storage::ReadFormPlacement(folder / "none.ini", "Main", "top", "left", "12x", "90");
    EXPECT_EQ(defaults.topTwips, 0);
    EXPECT_EQ(defaults.leftTwips, 90);
}

}  // namespace
