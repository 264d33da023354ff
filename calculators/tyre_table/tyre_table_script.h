#pragma once

// The tyre size table as a script drives it: opened as the main window opens it, then
// its buttons and menu entries by control name, a grid row made current, Use or Exit.
// The grid's cells read as grd_tyre[row,column] (row 0 is the heading row), with the
// current row, the save button and the menu entries whose state changes.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/tyre_table/tyre_table_model.h"
#include "controls/scripted_window.h"
#include "storage/form_placement.h"

namespace calculators::tyre_table {

class TyreTableScript final : public controls::ScriptedWindow {
public:
    // Runs the window's opening with the main window's current tyre name; what it has
    // to say (a table file that cannot be read) waits in the model's events.
    TyreTableScript(TyreTableModel& model, const std::string& currentTyreName);

    controls::FormModelBase& Form() override { return model_; }
    bool Click(std::string_view name) override;
    bool SelectRow(int row) override;
    bool isClosed() const override { return closed_; }
    void Close() override;
    std::vector<controls::FieldResult> HandedBack() const override;
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

private:
    TyreTableModel& model_;
    storage::FormPlacement placement_;
    bool closed_ = false;
    bool used_ = false;
};

}  // namespace calculators::tyre_table
