/*
 * Tests the ride settings file, a fixed layout of 20 CR LF lines that starts with a version line.
 * ReadRideFile turns the file into an ordered list of field assignments, and WriteRideFile and
 * FormatRideFile produce it from RideTexts. The parameterised suite runs each case once for every
 * decimal separator in core_test::kSeparators and compares against Localised texts. A 1.02 file
 * adds only its own dynamo to the common fields, and a file without a version line sets only the
 * common fields. A short file keeps what was read and reports the path. A save leaves no temporary
 * file and keeps the file's permissions.
 */
#include "storage/ride_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tests/core/separators.h"

namespace {

using core_test::Localised;
using storage::RideField;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;
using Assignments = std::vector<std::pair<RideField, std::string>>;

// Every line, the last included, ends with CR LF.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Index 0 holds the version. Indices 1 to 11 hold the common values with blank spacers at 3 and 9
// to 11. Then come the dynamo at 12, the crank at 13, the circumference at 14 and the tyre name at
// 15, followed by four " 0 " lines.
const std::vector<std::string> kCurrentLines = {
    "Vantrix 1.1", "0.90", "0.4", " ",     ".004",  "80",        "97.5", "1.2", "24",  " ",
    " ",           " ",    "0.6", "172.5", "211.5", "700 x 25C", " 0 ",  " 0 ", " 0 ", " 0 "};

// What the first nine lines of a file in any version set, before the version's own part.
Assignments CommonPart(char separator) {
    // Numbers come back in normal form, with the decimal mark replaced by the separator: ".004"
    // gives 0.004 and "0.90" gives 0.9. The Dynamo value 0.55 appears in every version although no
    // line holds it, so the reader sets it itself.
    return {{RideField::DragCoefficient, Localised("0.9", separator)},
            {RideField::Dynamo, Localised("0.55", separator)},
            {RideField::FrontalArea, Localised("0.4", separator)},
            {RideField::RollingCoefficient, Localised("0.004", separator)},
            {RideField::WeightKg, "80"},
            {RideField::TransmissionEfficiency, Localised("97.5", separator)},
            {RideField::RestingKcal, Localised("1.2", separator)},
            {RideField::CalorificEfficiency, "24"}};
}

// Read writes the given lines to the same file in a fresh temp folder and parses it with the
// separator under test.
class RideFileTest : public ::testing::TestWithParam<char> {
protected:
    storage::RideFileRead Read(const std::vector<std::string>& lines) {
        WriteBytes(file_, Lines(lines));
        return storage::ReadRideFile(file_, GetParam());
    }
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "ride.wnd";
};

TEST_P(RideFileTest, CurrentVersionSetsEveryFieldInTheOrderOfReading) {
    const char separator = GetParam();
    const storage::RideFileRead read = Read(kCurrentLines);
    EXPECT_FALSE(read.error);
    Assignments expected = CommonPart(separator);
    // Dynamo appears twice, and the later entry holds the file's own value, 0.6.
    expected.insert(expected.end(), {{RideField::Dynamo, Localised("0.6", separator)},
                                     {RideField::CrankLength, "172.5"},
                                     {RideField::TyreCircumference, Localised("211.5", separator)},
                                     {RideField::TyreName, "700 x 25C"}});
    EXPECT_EQ(read.assignments, expected);
}

TEST_P(RideFileTest, OlderVersionsLeaveCrankAndTyreAlone) {
    const char separator = GetParam();
    // The first 13 lines run up to the dynamo at index 12. Seven blanks pad the file to 20 lines,
    // so only the version text differs from a complete file.
    std::vector<std::string> v102(kCurrentLines.begin(), kCurrentLines.begin() + 13);
    v102[0] = "Vantrix v1.02";
    v102.insert(v102.end(), 7, " ");
    const storage::RideFileRead version102 = Read(v102);
    EXPECT_FALSE(version102.error);
    Assignments expected = CommonPart(separator);
    expected.emplace_back(RideField::Dynamo, Localised("0.6", separator));
    EXPECT_EQ(version102.assignments, expected);

    // Eleven lines without a version line: the first line is read as the drag coefficient.
    const std::vector<std::string> oldest(kCurrentLines.begin() + 1, kCurrentLines.begin() + 12);
    const storage::RideFileRead oldestRead = Read(oldest);
    EXPECT_FALSE(oldestRead.error);
    EXPECT_EQ(oldestRead.assignments, CommonPart(separator));
}

TEST_P(RideFileTest, AFileCutShortKeepsWhatWasReadAndReportsThePath) {
    // Ten lines end inside the spacers. Everything before that point is assigned, and the error
    // text matches that of a missing file.
    const std::vector<std::string> cut(kCurrentLines.begin(), kCurrentLines.begin() + 10);
    const storage::RideFileRead read = Read(cut);
    EXPECT_EQ(read.error, "Error opening " + file_.string());
    EXPECT_EQ(read.assignments, CommonPart(GetParam()));

    // Missing only the last spare line is a short file as well.
    const std::vector<std::string> almost(kCurrentLines.begin(), kCurrentLines.end() - 1);
    const storage::RideFileRead nearlyWhole = Read(almost);
    EXPECT_TRUE(nearlyWhole.error);
    EXPECT_EQ(nearlyWhole.assignments.back(),
              std::pair(RideField::TyreName, std::string("700 x 25C")));
}

TEST_P(RideFileTest, AMissingFileSetsNothing) {
    // A missing file gives the same error text and no assignments.
    const storage::RideFileRead read = storage::ReadRideFile(folder_ / "none.wnd", GetParam());
    EXPECT_EQ(read.error, "Error opening " + (folder_ / "none.wnd").string());
    EXPECT_TRUE(read.assignments.empty());
}

TEST_P(RideFileTest, NumberFieldsShowTheirNormalText) {
    std::vector<std::string> lines = kCurrentLines;
    // "  1.50" gives 1.5, "abc" gives "0" and "-75" stays negative. The crank length is only
    // trimmed and keeps its leading zero.
    lines[1] = "  1.50";   // drag coefficient
    lines[2] = "abc";      // area
    lines[5] = "-75";      // weight
    lines[13] = " 0170 ";  // crank length, as stored
    const storage::RideFileRead read = Read(lines);
    ASSERT_FALSE(read.error);
    // Index 0 is the drag coefficient. Index 2 is the area, because the reader's own Dynamo entry
    // sits at index 1. Index 4 is the weight, and index 9 is the crank.
    EXPECT_EQ(read.assignments[0].second, Localised("1.5", GetParam()));
    EXPECT_EQ(read.assignments[2].second, "0");
    EXPECT_EQ(read.assignments[4].second, "-75");
    EXPECT_EQ(read.assignments[9], std::pair(RideField::CrankLength, std::string("0170")));
}

TEST_P(RideFileTest, ATyreNameWithACommaIsReadUpToTheComma) {
    std::vector<std::string> lines = kCurrentLines;
    // An unquoted comma ends the field, so only "28-622" becomes the name.
    lines[15] = "28-622, 700 x 28C";
    const storage::RideFileRead read = Read(lines);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.assignments.back(), std::pair(RideField::TyreName, std::string("28-622")));
}

TEST_P(RideFileTest, WrittenAndReadBackGivesTheSameTexts) {
    const char separator = GetParam();
    const storage::RideTexts texts{Localised("0.85", separator),
                                   Localised("0.5", separator),
                                   Localised("0.004", separator),
                                   "75",
                                   Localised("98.5", separator),
                                   Localised("1.4", separator),
                                   "28",
                                   Localised("0.55", separator),
                                   Localised("172.5", separator),
                                   Localised("211.5", separator),
                                   "700 x 25C"};
    ASSERT_EQ(storage::WriteRideFile(file_, texts, separator), std::nullopt);
    // Every separator writes '.' as the decimal mark. The fixed blank and " 0 " lines are
    // reproduced exactly.
    EXPECT_EQ(ReadBytes(file_),
              Lines({"Vantrix 1.1", "0.85",      "0.5", " ",   "0.004", "75",   "98.5",
                     "1.4",         "28",        " ",   " ",   " ",     "0.55", "172.5",
                     "211.5",       "700 x 25C", " 0 ", " 0 ", " 0 ",   " 0 "}));
    const storage::RideFileRead read = storage::ReadRideFile(file_, separator);
    ASSERT_FALSE(read.error);
    Assignments expected = {{RideField::DragCoefficient, texts.dragCoefficient},
                            {RideField::Dynamo, Localised("0.55", separator)},
                            {RideField::FrontalArea, texts.frontalArea},
                            {RideField::RollingCoefficient, texts.rollingCoefficient},
                            {RideField::WeightKg, texts.weightKg},
                            {RideField::TransmissionEfficiency, texts.transmissionEfficiency},
                            {RideField::RestingKcal, texts.restingKcal},
                            {RideField::CalorificEfficiency, texts.calorificEfficiency},
                            {RideField::Dynamo, texts.dynamo},
                            // The crank length comes back exactly as stored.
                            {RideField::CrankLength, "172.5"},
                            {RideField::TyreCircumference, texts.tyreCircumference},
                            {RideField::TyreName, texts.tyreName}};
    EXPECT_EQ(read.assignments, expected);
}

TEST_P(RideFileTest, ATyreNameIsSavedSoThatItReadsBackWhole) {
    struct Case {
        const char* name;
        const char* line;      // line 16 of the file
        const char* readBack;  // the name a load gives
    };
    const Case kCases[] = {
        // Without a comma a name is written as it is.
        {"700 x 25C", "700 x 25C", "700 x 25C"},
        {"", "", ""},
        {"Conti \"GP\" 25", "Conti \"GP\" 25", "Conti \"GP\" 25"},
        // With one, in double quotes, spaces and commas kept.
        {"700 x 25C, tubeless", "\"700 x 25C, tubeless\"", "700 x 25C, tubeless"},
        {",28-622,", "\",28-622,\"", ",28-622,"},
        {"  25-622 , slick  ", "\"  25-622 , slick  \"", "  25-622 , slick  "},
        // A double quote cannot stand inside the quotes: it becomes an apostrophe.
        {"700 x 25C, \"tubeless\"", "\"700 x 25C, 'tubeless'\"", "700 x 25C, 'tubeless'"},
        // Blanks at either end and a leading double quote would be lost or would swallow
        // the lines after it: such a name is quoted as well.
        {" 700 x 25C ", "\" 700 x 25C \"", " 700 x 25C "},
        {"\tslick", "\"\tslick\"", "\tslick"},
        {"\"Pro\" 25", "\"'Pro' 25\"", "'Pro' 25"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        storage::RideTexts texts{"1",  "0.5",  "0.004", "75",    "98.5", "1.4",
                                 "28", "0.55", "170",   "211.5", c.name};
        ASSERT_EQ(storage::WriteRideFile(file_, texts, GetParam()), std::nullopt);
        std::vector<std::string> lines = {
            "Vantrix 1.1", "1", "0.5",  " ",   "0.004", "75",   "98.5", "1.4", "28",  " ",
            " ",           " ", "0.55", "170", "211.5", c.line, " 0 ",  " 0 ", " 0 ", " 0 "};
        EXPECT_EQ(ReadBytes(file_), Lines(lines));
        const storage::RideFileRead read = storage::ReadRideFile(file_, GetParam());
        EXPECT_FALSE(read.error);
        EXPECT_EQ(read.assignments.back(), std::pair(RideField::TyreName, std::string(c.readBack)));
    }
}

TEST_P(RideFileTest, ACrankLengthReadAsAQuotedItemIsSavedSoThatItReadsBackWhole) {
    const char separator = GetParam();
    std::vector<std::string> lines = kCurrentLines;
    // The quotes keep the blanks of " 170 " and the comma in the tyre name through the read.
    lines[13] = "\" 170 \"";
    lines[15] = "\"28-622, 700 x 28C\"";
    const storage::RideFileRead read = Read(lines);
    ASSERT_FALSE(read.error);
    storage::RideTexts texts{"1",
                             "0.5",
                             "0.004",
                             "75",
                             "98.5",
                             "1.4",
                             "28",
                             "0.55",
                             " 170 ",
                             "211.5",
                             "28-622, 700 x 28C"};
    EXPECT_EQ(read.assignments[9], std::pair(RideField::CrankLength, texts.crankLength));
    // Saving these texts must quote both fields again, since the second read returns the same
    // crank and tyre texts.
    ASSERT_EQ(storage::WriteRideFile(file_, texts, separator), std::nullopt);
    const storage::RideFileRead reread = storage::ReadRideFile(file_, separator);
    ASSERT_FALSE(reread.error);
    EXPECT_EQ(reread.assignments[9], std::pair(RideField::CrankLength, texts.crankLength));
    EXPECT_EQ(reread.assignments.back(), std::pair(RideField::TyreName, texts.tyreName));
}

INSTANTIATE_TEST_SUITE_P(Separators, RideFileTest, ::testing::ValuesIn(core_test::kSeparators));

TEST(RideFileFormat, ALineBreakInsideAFieldCannotMoveTheLinesAfterIt) {
    storage::RideTexts texts;
    texts.tyreName = "700\r\nx 25C";
    // A default-constructed RideTexts is enough to format. The CR LF inside the name becomes two
    // spaces.
    const std::string text = storage::FormatRideFile(texts, '.');
    EXPECT_NE(text.find("\r\n700  x 25C\r\n"), std::string::npos);
    std::size_t lines = 0;
    for (char c : text) {
        lines += c == '\n';
    }
    // Exactly 20 line feeds, one per line of the layout, so no field can shift the lines after it.
    EXPECT_EQ(lines, 20u);
}

TEST(RideFileSave, AFailedSaveNamesThePathAndLeavesTheOldFileWhole) {
    TempFolder folder;
    const storage::RideTexts texts{"1",  "0.5",  "0.004", "75",    "98.5",     "1.4",
                                   "28", "0.55", "170",   "211.5", "700 x 25C"};

    const auto missing = folder / "missing" / "ride.wnd";
    // The error text is "Could not save ", the path, ": " and the system's message.
    EXPECT_EQ(storage::WriteRideFile(missing, texts, '.'),
              "Could not save " + missing.string() + ": No such file or directory");

    const auto directory = folder / "taken.wnd";
    std::filesystem::create_directory(directory);
    // The target is a directory, so only the message's prefix is checked. The directory is left in
    // place.
    const auto failure = storage::WriteRideFile(directory, texts, '.');
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rfind("Could not save " + directory.string() + ": ", 0), 0u) << *failure;
    EXPECT_TRUE(std::filesystem::is_directory(directory));

    // Root could write into the read-only folder, so this part runs only for other users.
    if (!storage_test::isRoot()) {
        const auto locked = folder / "locked";
        std::filesystem::create_directory(locked);
        const auto old = locked / "ride.wnd";
        WriteBytes(old, "old contents");
        std::filesystem::permissions(
            locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_EQ(storage::WriteRideFile(old, texts, '.'),
                  "Could not save " + old.string() + ": Permission denied");
        EXPECT_EQ(ReadBytes(old), "old contents");
    }
    // Nothing of the failed saves is left behind.
    std::vector<std::string> names;
    // Listing the tree shows no file left by any failed save. Under root the locked part never
    // ran, so only taken.wnd exists.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected =
        storage_test::isRoot() ? std::vector<std::string>{"taken.wnd"}
                               : std::vector<std::string>{"locked", "ride.wnd", "taken.wnd"};
    EXPECT_EQ(names, expected);
}

TEST(RideFileSave, ASaveReplacesTheFileAndKeepsItsPermissions) {
    TempFolder folder;
    const auto file = folder / "ride.wnd";
    // The old 5000 bytes are longer than the new text, so an exact match shows that no stale tail
    // remains.
    WriteBytes(file, std::string(5000, 'x'));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    storage::RideTexts texts;
    texts.tyreName = "23-622";
    ASSERT_EQ(storage::WriteRideFile(file, texts, '.'), std::nullopt);
    EXPECT_EQ(ReadBytes(file), storage::FormatRideFile(texts, '.'));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
    }
    // A single entry shows that no temporary file was left beside the saved one.
    EXPECT_EQ(entries, 1u);
}

}  // namespace
