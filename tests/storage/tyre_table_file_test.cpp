/*
 * Tests the tyre table file. SaveTyreTableFile writes a count line and then a name line and a
 * circumference line for each row. ReadTyreTableFile stops at the first item it cannot read and
 * returns the rows read so far with a numbered failure. A count of n stands for n − 1 rows: " 7 "
 * for six rows and " 3 " for two.
 */
#include "storage/tyre_table_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

using storage::TyreFileRow;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

TEST(TyreTableFile, NamesTheReaderWouldChangeAreQuotedAndReadBackUnchanged) {
    TempFolder folder;
    const auto file = folder / "TYRESIZE.TBL";
    const std::vector<TyreFileRow> rows = {
        {"700 x 25C, tubeless", "211.5"}, {"\"Fat\" 26 x 2.4", "209.0"},
        {"  indented", "200.0"},          {"trailing ", ""},
        {"28\" wheel", "223.4"},          {"two\r\nlines", "100.0"},
    };
    ASSERT_FALSE(storage::SaveTyreTableFile(file, 7, rows).has_value());
    // Names with a comma or with blanks at either end are quoted, and inside a quoted name double
    // quotes become single quotes. A lone quote in an otherwise plain name is left bare, a line
    // break becomes two spaces, and an empty circumference is an empty line.
    EXPECT_EQ(ReadBytes(file),
              " 7 \r\n\"700 x 25C, tubeless\"\r\n211.5\r\n\"'Fat' 26 x 2.4\"\r\n209.0\r\n"
              "\"  indented\"\r\n200.0\r\n\"trailing \"\r\n\r\n28\" wheel\r\n223.4\r\n"
              "two  lines\r\n100.0\r\n");

    const storage::TyreTableRead read = storage::ReadTyreTableFile(file, 50);
    EXPECT_FALSE(read.failure.has_value());
    EXPECT_EQ(read.rowCount, 7);
    ASSERT_EQ(read.rows.size(), rows.size());
    const char* names[] = {"700 x 25C, tubeless", "'Fat' 26 x 2.4", "  indented",
                           "trailing ",           "28\" wheel",     "two  lines"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read.rows[i].name, names[i]);
        EXPECT_EQ(read.rows[i].circumference, rows[i].circumference);
    }
}

TEST(TyreTableFile, ReadingStopsWithTheFailureOfTheFirstItemThatCannotBeRead) {
    TempFolder folder;
    const auto file = folder / "TYRESIZE.TBL";
    // Each case is a file, the failure number expected (0 for none) and the rows read before
    // stopping. "One,1" shows that a comma ends the name, so both fields can share a line. " 2.5 "
    // rounds to 2, which asks for one row.
    const struct {
        const char* contents;
        int number;
        std::size_t rows;
    } cases[] = {
        {" 99999 \r\n", storage::kTyreFileOverflow, 0},
        {" 3 \r\nOne\r\n", storage::kTyreFileInputPastEnd, 1},
        {" 3 \r\nOne,1\r\nTwo,2\r\n", 0, 2},
        {" 51 \r\n", storage::kTyreFileInputPastEnd, 0},
        {" 2.5 \r\nOne\r\n1\r\nTwo\r\n2\r\n", 0, 1},  // a count rounds half to even
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.contents);
        const storage::TyreTableRead read = storage::ReadTyreTableFile(file, 50);
        EXPECT_EQ(read.failure ? read.failure->number : 0, c.number) << c.contents;
        EXPECT_EQ(read.rows.size(), c.rows) << c.contents;
    }
    // A name whose circumference is missing is still read.
    WriteBytes(file, " 3 \r\nOne\r\n");
    const storage::TyreTableRead cut = storage::ReadTyreTableFile(file, 50);
    ASSERT_EQ(cut.rows.size(), 1u);
    EXPECT_EQ(cut.rows[0].name, "One");
    EXPECT_FALSE(cut.rows[0].hasCircumference);
    // A file that does not exist is flagged as missing and given its own number.
    const storage::TyreTableRead missing = storage::ReadTyreTableFile(folder / "none.TBL", 50);
    ASSERT_TRUE(missing.failure.has_value());
    EXPECT_TRUE(missing.failure->isMissing);
    EXPECT_EQ(missing.failure->number, storage::kTyreFileNotFound);
}

}  // namespace
