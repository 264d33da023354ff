/*
 * Hands the tyre table the files to use, falling back to the working folder when no program
 * folders are known. It takes the table's results back with the tyre name kept apart from the
 * boxes, then recalculates.
 */
#include "mainwindow/main_window_model.h"

namespace mainwindow {

// Without program folders the table lies in the working folder.
calculators::tyre_table::TyreTableFiles MainWindowModel::TyreTableFiles() const {
    if (!paths_) {
        return {"TYRESIZE.TBL", "TYRESIZE.TBL", "TYRESIZE.BAK"};
    }
    return paths_->TyreTableFiles();
}

// An empty span, as after Exit, still leads to a recalculation.
void MainWindowModel::AfterTyreTable(std::span<const controls::FieldResult> results) {
    for (const controls::FieldResult& result : results) {
        if (result.field == calculators::tyre_table::kUseResultTyreName) {
            app_.CurrentTyreName = result.text;
        } else {
            ApplyResult(result);
        }
    }
    cmd_calc_Click();
}

}  // namespace mainwindow
