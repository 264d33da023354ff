// The TYRESIZE.TBL an install ships: the tyre table window opens it without a message and
// shows the very rows of its built-in table, whatever the decimal separator.

#include <gtest/gtest.h>

#include <filesystem>

#include "calculators/tyre_table/tyre_table_model.h"
#include "controls/view_event.h"

namespace {

using calculators::tyre_table::kBuiltInRows;
using calculators::tyre_table::kFileRows;
using calculators::tyre_table::TyreTableFiles;
using calculators::tyre_table::TyreTableModel;

class ShippedTyreTable : public ::testing::TestWithParam<char> {};

TEST_P(ShippedTyreTable, OpensWithTheBuiltInRowsAndNoMessage) {
    const char separator = GetParam();
    // A table kept in no file is the built-in one.
    TyreTableModel builtIn(separator, {}, TyreTableFiles{});
    builtIn.Form_Load({});
    TyreTableModel shipped(separator, {}, TyreTableFiles{VANTRIX_SHIPPED_TYRE_TABLE, {}, {}});
    shipped.Form_Load({});

    for (const controls::UiEvent& event : shipped.TakeEvents()) {
        ADD_FAILURE() << "an event on opening: " << event.text;
    }
    ASSERT_EQ(builtIn.RowCount(), kBuiltInRows);
    // A table read from a file has the file's room for rows; those past the built-in
    // ones stay empty.
    ASSERT_EQ(shipped.RowCount(), kFileRows);
    for (int row = 0; row < kBuiltInRows; ++row) {
        EXPECT_EQ(shipped.RowAt(row), builtIn.RowAt(row)) << "row " << row;
    }
    for (int row = kBuiltInRows; row < kFileRows; ++row) {
        EXPECT_EQ(shipped.RowAt(row), calculators::tyre_table::TyreCells{}) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ShippedTyreTable, ::testing::Values('.', ','));

}  // namespace
