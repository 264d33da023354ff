/*
 * Drives the tyre table model the way the window does, but without a display. The constructor runs
 * the opening and keeps the placement for the close. Click handles Exit and Use itself and passes
 * every other name to the model. Once closed, every press and row selection is refused. OtherTexts
 * reports the grid's cells and the changing states as text.
 */
#include "calculators/tyre_table/tyre_table_script.h"

namespace calculators::tyre_table {

namespace {

// Gives states as the text "True" or "False".
std::string Shown(bool state) {
    return state ? "True" : "False";
}

}  // namespace

TyreTableScript::TyreTableScript(TyreTableModel& model, const std::string& currentTyreName)
    : model_(model), placement_(model_.Form_Load(currentTyreName)) {}

bool TyreTableScript::Click(std::string_view name) {
    if (closed_) {
        return false;
    }
    if (name == "cmd_exit" || name == "mnu_exit") {
        Close();
        return true;
    }
    if (name == "cmd_use" || name == "mnu_use") {
        // A failed save before the use leaves the window open and nothing handed back.
        if (model_.Use()) {
            used_ = true;
            Close();
        }
        return true;
    }
    return model_.Click(name);
}

bool TyreTableScript::SelectRow(int row) {
    return !closed_ && model_.SelectRow(row);
}

void TyreTableScript::Close() {
    // The placement is written once, however many times Close is called.
    if (!closed_) {
        model_.Form_Unload(placement_);
        closed_ = true;
    }
}

std::vector<controls::FieldResult> TyreTableScript::HandedBack() const {
    return used_ ? model_.UseResults() : std::vector<controls::FieldResult>{};
}

std::vector<std::pair<std::string, std::string>> TyreTableScript::OtherTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    // Row 0 is included, so the headings read as grd_tyre[0,column].
    for (int row = 0; row < model_.RowCount(); ++row) {
        for (int column = 0; column < kTextColumns; ++column) {
            texts.emplace_back(
                "grd_tyre[" + std::to_string(row) + "," + std::to_string(column) + "]",
                model_.RowAt(row)[static_cast<std::size_t>(column)]);
        }
    }
    texts.emplace_back("grd_tyre.Row", std::to_string(model_.CurrentRow()));
    texts.emplace_back("cmd_save.Visible", Shown(model_.isSaveVisible()));
    texts.emplace_back("mnu_undo.Enabled", Shown(model_.isUndoEnabled()));
    texts.emplace_back("mnu_paste.Enabled", Shown(model_.isPasteEnabled()));
    texts.emplace_back("frm_tyre.Height", std::to_string(model_.HeightTwips()));
    return texts;
}

}  // namespace calculators::tyre_table
