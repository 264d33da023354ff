/*
 * Pins down the INI reader and writer through whole-file round trips. Each test writes raw bytes
 * with WriteBytes, works through ReadIniString, WriteIniString, WriteIniStrings or
 * IniFileSnapshot, then inspects the bytes with ReadBytes. The rules covered are: case-blind
 * names; a 49-character cut and trim on values and defaults; line breaks in values flattened to
 * spaces; refusal of names with line breaks; files with a zero byte or over five megabytes treated
 * as absent and never replaced; and saves that follow symbolic links. The form placement helpers
 * are tested last as users of these functions.
 */
#include "storage/ini_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "storage/form_placement.h"
#include "temp_folder.h"

namespace {

using storage::ReadIniString;
using storage::WriteIniString;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// The search restarts one character after each hit, so overlapping matches count: "aa" in "aaa"
// gives 2.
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
    // Reading a missing file returns the default and creates nothing, even when the default is
    // empty.
    EXPECT_EQ(ReadIniString("Main", "Baro", "760", ini), "760");
    EXPECT_EQ(ReadIniString("Main", "Baro", "", ini), "");
    EXPECT_FALSE(std::filesystem::exists(ini));

    // The first write creates the file with the section and key. A key never written still reads
    // as its default.
    EXPECT_TRUE(WriteIniString("Main", "Baro", "755", ini));
    EXPECT_EQ(ReadIniString("Main", "Baro", "760", ini), "755");
    EXPECT_EQ(ReadIniString("Main", "Temp", "20", ini), "20");
}

TEST(IniFile, ValuesAreCutTo49CharactersThenTrimmed) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    const std::string title(60, 'T');
    // CR LF endings and a 60-character value exercise line-ending handling and the cut together.
    WriteBytes(ini, "[Main]\r\nCR=  52  \r\n[Graph]\r\ntitle=" + title + "\r\nblank=\r\n");
    EXPECT_EQ(ReadIniString("Main", "CR", "0", ini), "52");
    EXPECT_EQ(ReadIniString("Graph", "title", "", ini), title.substr(0, 49));
    // The default goes through the same cut as a stored value, so a 60-character default comes
    // back with 49 characters.
    EXPECT_EQ(ReadIniString("Graph", "other", title, ini), title.substr(0, 49));
    // A key present with an empty value wins over the default.
    EXPECT_EQ(ReadIniString("Graph", "blank", "default", ini), "");
    // The cut counts characters, so a multi-byte character is kept whole or not at all.
    const std::string degrees = std::string(48, 'x') + "\xC2\xB0\xC2\xB0";
    // 48 ASCII characters plus two two-byte characters make 50 characters. The cut to 49 keeps
    // both bytes of the first multi-byte character and drops the second character whole.
    EXPECT_EQ(ReadIniString("Graph", "none", degrees, ini), std::string(48, 'x') + "\xC2\xB0");
    // Spaces the cut brings to the end go as well.
    EXPECT_EQ(ReadIniString("Graph", "none", std::string(48, 'a') + "   b", ini),
              std::string(48, 'a'));
}

TEST(IniFile, NamesMatchWithoutRegardToCase) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    WriteBytes(ini, "[Main]\r\ntop=1200\r\n");
    // Both the section and the key match in any case.
    EXPECT_EQ(ReadIniString("main", "TOP", "0", ini), "1200");
    // Writing "Top" replaces the existing "top" line and reuses the existing section header
    // instead of adding new ones, as the counts below show.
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
    // This file uses bare line feeds and starts with a comment line before any section. A section
    // that is missing ("Ramp") is added by the second write.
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
    // The updated line keeps the key's stored spelling, "mph".
    EXPECT_NE(text.find("mph=20"), std::string::npos);
}

TEST(IniFile, AValueWithALineBreakStaysOneValue) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    // The value holds a CR LF pair and a bare LF, each followed by text that would read as a new
    // section and key if written raw.
    ASSERT_TRUE(WriteIniString("Graph", "title", "one\r\n[Main]\nTop=9", ini));
    // Each break character becomes one space: CR LF gives two spaces after "one", and the lone LF
    // gives one before "Top". No [Main] section appears as a result.
    EXPECT_EQ(ReadIniString("Graph", "title", "", ini), "one  [Main] Top=9");
    EXPECT_EQ(ReadIniString("Main", "Top", "0", ini), "0");
}

// Every line that starts a section also ends it, so no section name runs on into the
// lines below.
void ExpectEverySectionLineClosed(const std::string& text) {
    // Lines are split at either CR or LF, so a CR LF pair yields an empty line that the empty
    // check skips. A last line without a break ends at text.size().
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        const std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.front() == '[') {
            EXPECT_EQ(line.back(), ']') << line;
        }
        begin = end + 1;
    }
}

// Every case holds "[Main" without its closing bracket, under several line-ending styles. The
// reader must not take it as a section, and repeated saves must not grow the file.
TEST(IniFile, AnUnclosedSectionLineIsIgnoredAndRepeatedWritesKeepTheFileSize) {
    struct Case {
        const char* name;
        const char* bytes;
        const char* graphMax;  // what "Graph" "max" reads before any write
    };
    const Case kCases[] = {
        {"line feeds", "[Main\nTop=1200\nleft=3000\n", "<absent>"},
        {"CR LF", "[Main\r\nTop=1200\r\nleft=3000\r\n", "<absent>"},
        {"lone CR", "[Main\rTop=1200\rleft=3000\r", "<absent>"},
        {"indented, no last line end", "  [Main\nTop=1200\nleft=3000", "<absent>"},
        // The keys under the unreadable line stay with the section before it.
        {"after a section", "[Graph]\nmax=45\n[Main\nTop=1200\n", "45"},
        {"bracket on a later line", "[Graph]\nmax=45\n[Main\nTop=]\n", "45"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto ini = folder / "vantrx.ini";
        WriteBytes(ini, c.bytes);
        // "Graph" "max" is found only when a real [Graph] line comes before the broken one. A ']'
        // further down does not close the broken line.
        EXPECT_EQ(ReadIniString("Graph", "max", "<absent>", ini), c.graphMax);

        std::uintmax_t firstSize = 0;
        // There are three identical rounds of writes. The size after the first round must hold in
        // the later rounds, so no save appends another [Main] section or adds text around the
        // broken line.
        for (int exit = 0; exit < 3; ++exit) {
            ASSERT_TRUE(WriteIniString("Main", "Top", "1500", ini));
            ASSERT_TRUE(WriteIniString("Main", "left", "300", ini));
            ASSERT_TRUE(WriteIniString("Graph", "max", "40", ini));
            const std::uintmax_t size = std::filesystem::file_size(ini);
            if (exit == 0) {
                firstSize = size;
            }
            EXPECT_EQ(size, firstSize) << "write " << exit;
        }
        const std::string text = ReadBytes(ini);
        // Together these checks mean the unclosed line no longer exists as a section-like line
        // once the file has been written.
        ExpectEverySectionLineClosed(text);
        EXPECT_EQ(Occurrences(text, "[Main]"), 1u);
        EXPECT_EQ(Occurrences(text, "[Main\n"), 0u);
        EXPECT_EQ(ReadIniString("Main", "Top", "0", ini), "1500");
        EXPECT_EQ(ReadIniString("Main", "left", "0", ini), "300");
        EXPECT_EQ(ReadIniString("Graph", "max", "0", ini), "40");
    }
}

TEST(IniFile, ASectionOrKeyNameWithALineBreakIsRefused) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    const std::string before = "[Main]\r\nTop=5\r\n";
    WriteBytes(ini, before);
    // Both an LF in a section name and a CR LF in a key name make the write return false. The
    // file's bytes stay exactly as before.
    EXPECT_FALSE(WriteIniString("Main\nTop", "x", "1", ini));
    EXPECT_FALSE(WriteIniString("Main", "Top\r\n[Other]", "1", ini));
    EXPECT_EQ(ReadBytes(ini), before);
}

// Several keys go in with one read and one save: the keys in the given order, a key with a
// line break in its name left out (the write says so), an unchanged file not written again.
TEST(IniFile, SeveralKeysAreWrittenTogetherAsEachWouldBeAlone) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    WriteBytes(ini, "[Main]\r\nTop=5\r\n[Graph]\r\nmax=40\r\n");
    // The second entry has a line break in its key and is skipped. The third has one in its value
    // and is flattened as a single write would be.
    const storage::IniEntry entries[] = {
        {"Top", "7"}, {"Bad\nKey", "1"}, {"Baro", "760\r\n[Other]"}, {"left", "3"}};
    // The result is false because one entry was refused, yet the other three are still saved.
    EXPECT_FALSE(storage::WriteIniStrings("Main", entries, ini));
    const std::string written = ReadBytes(ini);
    // The new keys "Baro" and "left" come before the following [Graph] line, so added keys are
    // placed inside their own section, in the given order.
    EXPECT_LT(written.find("Top=7"), written.find("Baro=760  [Other]")) << written;
    EXPECT_LT(written.find("Baro=760  [Other]"), written.find("left=3")) << written;
    EXPECT_LT(written.find("left=3"), written.find("[Graph]")) << written;
    EXPECT_EQ(written.find("Bad"), std::string::npos) << written;

    // The snapshot answers reads with the same case-blind matching and defaults as ReadIniString.
    const storage::IniFileSnapshot snapshot(ini);
    EXPECT_EQ(snapshot.Read("main", "TOP", "0"), "7");
    EXPECT_EQ(snapshot.Read("Graph", "max", "0"), "40");
    EXPECT_EQ(snapshot.Read("Graph", "min", "5"), "5");

    // The modification time is compared because identical bytes would not show whether a save
    // happened.
    const auto savedAt = std::filesystem::last_write_time(ini);
    const storage::IniEntry same[] = {{"Top", "7"}, {"left", "3"}};
    EXPECT_TRUE(storage::WriteIniStrings("Main", same, ini));
    EXPECT_EQ(std::filesystem::last_write_time(ini), savedAt);
    // A section name with a line break fails the whole batch.
    EXPECT_FALSE(storage::WriteIniStrings("Main\n", same, ini));
}

TEST(IniFile, AFileThatIsNoIniFileReadsAsAbsentAndIsNotReplaced) {
    TempFolder folder;
    const auto withZero = folder / "zero.ini";
    // The explicit length keeps the bytes after the embedded zero, which the constructor from a
    // plain C string would drop.
    const std::string zeroBytes = std::string("[Main]\nTop=5\n\0garbage", 22);
    WriteBytes(withZero, zeroBytes);
    const auto huge = folder / "huge.ini";
    // The file starts with a valid section followed by over five megabytes of filler. Like the
    // file with a zero byte, it reads as absent, and a write returns false and leaves every byte
    // in place.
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
    // Writing into a folder that does not exist returns false.
    EXPECT_FALSE(WriteIniString("Main", "Top", "1", folder / "missing" / "vantrx.ini"));
}

// A window that keeps no settings is given empty paths: nothing is read, and nothing is
// written, not even into the folder the program runs in.
TEST(IniFile, AnEmptyPathIsNoFile) {
    TempFolder folder;
    WriteBytes(folder / "x", "[Main]\nTop=5\n");
    const std::filesystem::path runningIn = std::filesystem::current_path();
    // The current directory is switched to the temp folder so that a stray write to a relative
    // empty path would land there. It is restored before the folder is counted.
    std::filesystem::current_path(folder.path());
    EXPECT_EQ(ReadIniString("Main", "Top", "10", {}), "10");
    EXPECT_FALSE(WriteIniString("Main", "Top", "7", {}));
    storage::WriteFormPlacement({}, "Main", "Top", "Left", {1, 2});
    std::filesystem::current_path(runningIn);
    // Only the file "x" made above may remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// A settings file kept elsewhere and linked beside the program stays linked: the save
// goes to the file the link names.
TEST(IniFile, AWriteThroughALinkUpdatesTheLinkedFileAndKeepsTheLink) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "kept");
    const auto target = folder / "kept" / "vantrx.ini";
    WriteBytes(target, "[Main]\nTop=5\n");
    const auto ini = folder / "vantrx.ini";
    // The link is relative, so the target resolves against the link's own folder.
    std::filesystem::create_symlink(std::filesystem::path("kept") / "vantrx.ini", ini);

    EXPECT_TRUE(WriteIniString("Main", "Top", "7", ini));
    // The save changes the target's contents and does not replace the link with a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(ini));
    EXPECT_EQ(ReadIniString("Main", "Top", "0", target), "7");
}

TEST(FormPlacement, StoredEdgesComeBackAndOthersFallBackToTheirDefaults) {
    TempFolder folder;
    const auto ini = folder / "vantrx.ini";
    // Top and left are stored in twips and read back under a differently cased section and keys. A
    // negative edge survives the round trip.
    storage::WriteFormPlacement(ini, "Tyre", "top", "left", {1230, -45});
    const storage::FormPlacement stored =
        storage::ReadFormPlacement(ini, "TYRE", "Top", "Left", "0", "0");
    EXPECT_EQ(stored.topTwips, 1230);
    EXPECT_EQ(stored.leftTwips, -45);

    // A value that is not a number falls back to that edge's default. A number with blanks and a
    // fraction is rounded, so " 300.6 " gives 301.
    WriteBytes(ini, "[Main]\ntop=abc\nleft= 300.6 \n");
    const storage::FormPlacement mixed =
        storage::ReadFormPlacement(ini, "Main", "top", "left", "1500", "0");
    EXPECT_EQ(mixed.topTwips, 1500);
    EXPECT_EQ(mixed.leftTwips, 301);

    // With no file the defaults themselves are parsed: "12x" gives 0 rather than 12, while "90"
    // gives 90.
    const storage::FormPlacement defaults =
        storage::ReadFormPlacement(folder / "none.ini", "Main", "top", "left", "12x", "90");
    EXPECT_EQ(defaults.topTwips, 0);
    EXPECT_EQ(defaults.leftTwips, 90);
}

}  // namespace
