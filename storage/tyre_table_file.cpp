/*
 * Reads and writes the tyre table as a list of items, the row count first, then a name and a
 * circumference for each row after the heading. ReadTyreTableFile checks that the file exists and
 * reads it whole. It then takes the fields one at a time from ListInput and stops at the first
 * failure. The rows read before that failure are kept. FormatTyreTableFile builds the text from
 * what it is given, and SaveTyreTableFile writes that text atomically, turning a reason for
 * failure into a message.
 */
#include "storage/tyre_table_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "core/number_text.h"
#include "storage/atomic_file.h"
#include "storage/bounded_file.h"
#include "storage/list_input.h"

namespace storage {

namespace {

constexpr const char* kLineEnd = "\r\n";

// Every failure built here has isMissing false; only the not-found failure, built directly in
// ReadTyreTableFile, sets it.
TyreFileFailure Failure(int number, std::string description) {
    return {number, std::move(description), false};
}

// The row count as a 16-bit whole number, rounded half to even as the file's numbers are.
std::optional<int> RowCount(const std::string& item, std::optional<TyreFileFailure>& failure) {
    // The count is tested with a full stop as separator whatever the program's own separator is,
    // so "3,0" is a type mismatch.
    if (!core::IsNumberText(item, '.')) {
        failure = Failure(kTyreFileTypeMismatch, "Type mismatch");
        return std::nullopt;
    }
    // nearbyint under the default rounding mode rounds half to even: "2.5" gives 2 and "3.5" gives
    // 4.
    const double rounded = std::nearbyint(core::LeadingValue(item));
    // A count outside the 16-bit range, such as "32768", is an overflow and not a row count.
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        failure = Failure(kTyreFileOverflow, "Overflow");
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

}  // namespace

TyreTableRead ReadTyreTableFile(const std::filesystem::path& file, int gridRows) {
    TyreTableRead read;
    std::error_code error;
    // exists with an error_code does not throw; when the check itself fails it returns false, and
    // that is reported as not found.
    if (!std::filesystem::exists(file, error)) {
        read.failure = TyreFileFailure{kTyreFileNotFound, "File not found", true};
        return read;
    }
    const std::optional<std::string> contents = ReadBoundedFile(file);
    if (!contents) {
        read.failure = Failure(kTyreFileAccessError, "Path/File access error");
        return read;
    }
    ListInput input(*contents);
    // Each missing field records the past-end failure here, so every caller only has to return the
    // read when next gives false.
    const auto next = [&](std::string& item) {
        std::optional<std::string> field = input.NextField();
        if (!field) {
            read.failure = Failure(kTyreFileInputPastEnd, "Input past end of file");
            return false;
        }
        item = std::move(*field);
        return true;
    };
    std::string countItem;
    if (!next(countItem)) {
        return read;
    }
    // RowCount writes its own failure, so an empty result needs no further message.
    read.rowCount = RowCount(countItem, read.failure);
    if (!read.rowCount) {
        return read;
    }
    // Row 0 is the heading and has no items. A count of 3 reads rows 1 and 2, which is four fields
    // after the count. A count of 1 or less reads no rows and is not a failure.
    for (int row = 1; row < *read.rowCount; ++row) {
        // The grid check comes before the row is read. With gridRows 3 and a count of 5, rows 1
        // and 2 are read and row 3 fails without consuming its fields.
        if (row >= gridRows) {
            read.failure = Failure(kTyreFileInvalidRow, "Invalid Row value");
            return read;
        }
        TyreFileRow tyre;
        if (!next(tyre.name)) {
            return read;
        }
        // A name with no circumference after it is still kept, marked false, and the past-end
        // failure that next has set ends the read.
        const bool isWhole = next(tyre.circumference);
        tyre.hasCircumference = isWhole;
        read.rows.push_back(std::move(tyre));
        if (!isWhole) {
            return read;
        }
    }
    return read;
}

std::string FormatTyreTableFile(int rowCount, std::span<const TyreFileRow> rows) {
    // The count is written with a blank on each side, so 3 gives " 3 \r\n". The count is not
    // checked against rows.size().
    std::string text = " " + std::to_string(rowCount) + " " + kLineEnd;
    for (const TyreFileRow& row : rows) {
        text += ListItem(row.name);
        text += kLineEnd;
        text += row.circumference;
        text += kLineEnd;
    }
    return text;
}

std::optional<std::string> SaveTyreTableFile(const std::filesystem::path& file, int rowCount,
                                             std::span<const TyreFileRow> rows) {
    // WriteFileAtomically gives a reason only on failure, so nullopt here means the file was
    // saved.
    if (const std::optional<std::string> reason =
            WriteFileAtomically(file, FormatTyreTableFile(rowCount, rows))) {
        return "Could not save " + file.string() + ": " + *reason;
    }
    return std::nullopt;
}

}  // namespace storage
