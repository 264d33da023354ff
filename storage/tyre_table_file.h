#pragma once

// The tyre table file (TYRESIZE.TBL, and its backup TYRESIZE.BAK in the same form): the
// grid's row count on the first line, then for every tyre row its name and its
// circumference (a full stop as separator), one item a line, lines ended by CR LF. The
// diameter is not kept; it follows from the circumference.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace storage {

// Where the table is read, written and backed up; empty paths: the table is kept in no
// file.
struct TyreTableFiles {
    std::filesystem::path toRead;
    std::filesystem::path toWrite;
    std::filesystem::path backup;
};

// One tyre as the file keeps it.
struct TyreFileRow {
    std::string name;
    std::string circumference;  // as written, a full stop as separator; may be empty
    // False for a last row read without its circumference: the file ended after its name.
    bool hasCircumference = true;
};

// Why a table file could not be read to its end: a number and a description in the
// manner of the program's file errors.
struct TyreFileFailure {
    int number = 0;
    std::string description;
    bool isMissing = false;  // the file does not exist
};

inline constexpr int kTyreFileNotFound = 53;
inline constexpr int kTyreFileInputPastEnd = 62;
inline constexpr int kTyreFileTypeMismatch = 13;
inline constexpr int kTyreFileOverflow = 6;
inline constexpr int kTyreFileAccessError = 75;
inline constexpr int kTyreFileInvalidRow = 30009;

struct TyreTableRead {
    // The grid's row count the file states, heading row included; none when it could not
    // be read.
    std::optional<int> rowCount;
    // Rows 1, 2, ... in order, as far as they were read (the last one perhaps without its
    // circumference).
    std::vector<TyreFileRow> rows;
    std::optional<TyreFileFailure> failure;
};

// Reads the file for a grid of gridRows rows (heading included): a file naming more tyre
// rows than the grid holds is read up to its last row and then fails, never past it.
TyreTableRead ReadTyreTableFile(const std::filesystem::path& file, int gridRows);

// The file's text for a grid of rowCount rows, rows 1 … rowCount − 1 given in order. A
// name that the reader would change (a comma, a leading double quote, blanks at either
// end) is written in double quotes; line breaks in a name are written as spaces.
std::string FormatTyreTableFile(int rowCount, std::span<const TyreFileRow> rows);

// Saves the table whole, or on failure leaves the old file as it was and returns
// "Could not save " + path + ": " + the system's reason.
std::optional<std::string> SaveTyreTableFile(const std::filesystem::path& file, int rowCount,
                                             std::span<const TyreFileRow> rows);

}  // namespace storage
