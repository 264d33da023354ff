// Any bytes as the tyre table file, read for the window's grid; the rows read are saved
// and read again, and come back as they were read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/list_item.h"
#include "storage/tyre_table_file.h"

namespace {

// The grid the tyre table window reads the file into: a heading row and 49 tyres.
constexpr int kGridRows = 50;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::ScratchFile("TYRESIZE.TBL");
    fuzz::WriteBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const storage::TyreTableRead read = storage::ReadTyreTableFile(file, kGridRows);
    fuzz::Expect(read.rows.size() < kGridRows, "no row beyond the grid is read");
    if (!read.rowCount) {
        fuzz::Expect(read.failure.has_value(), "a file without a row count is a failure");
        return 0;
    }

    // The window saves its grid: every row with a name and a circumference, the
    // circumference a number with a full stop (as the grid shows it after a load).
    std::vector<storage::TyreFileRow> rows;
    for (const storage::TyreFileRow& row : read.rows) {
        const std::string circumference =
            row.hasCircumference
                ? core::NumberToText(core::nfnCleanDecimalString(row.circumference), '.')
                : std::string();
        rows.push_back({row.name, circumference});
    }
    const int rowCount = static_cast<int>(rows.size()) + 1;
    const std::filesystem::path saved = fuzz::ScratchFile("saved.TBL");
    fuzz::Expect(!storage::SaveTyreTableFile(saved, rowCount, rows), "the table can be saved");
    const storage::TyreTableRead reread = storage::ReadTyreTableFile(saved, kGridRows);
    fuzz::Expect(!reread.failure, "a saved table reads whole");
    fuzz::Expect(reread.rowCount == rowCount, "the row count reads back");
    fuzz::Expect(reread.rows.size() == rows.size(), "every saved row reads back");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        fuzz::ExpectEqual(fuzz::ItemAsReadBack(rows[i].name), reread.rows[i].name,
                          "a saved name reads back");
        fuzz::ExpectEqual(rows[i].circumference, reread.rows[i].circumference,
                          "a saved circumference reads back");
    }
    return 0;
}
