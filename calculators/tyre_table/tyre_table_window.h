#pragma once

// The tyre size table on the screen: binds tyre_table_window.ui to the tyre table model.
// The grid shows the model's rows; a click or a move of the selection makes a row
// current, a double click runs Use. The Edit menu (also on the right mouse button over
// the grid and the window), the buttons and the edit area's boxes run the model's
// operations. Use accepts the window; the opener then takes what it handed back.

#include <QHash>
#include <QIcon>
#include <memory>
#include <string>
#include <vector>

#include "calculators/tyre_table/tyre_table_model.h"
#include "controls/companion_window.h"
#include "controls/form_elements.h"

class QAction;
class QMenu;

namespace Ui {
class frm_tyre;
}

namespace calculators::tyre_table {

// The pictures beside Edit menu entries, by entry name ("mnu_undo").
using EditMenuPictures = QHash<QString, QIcon>;

class TyreTableWindow : public controls::CompanionWindow {
    Q_OBJECT

public:
    // forms is the program-wide clsFormManipulation instance; pointers are the hand
    // pointer and the spin pointers of the main window's drag coefficient box.
    TyreTableWindow(TyreTableModel& model, controls::Feedback& feedback,
                    controls::clsFormManipulation& forms, controls::CustomPointers pointers,
                    const EditMenuPictures& pictures, QWidget* parent = nullptr);
    ~TyreTableWindow() override;

    // Loads the table, makes currentTyreName's row current and shows it first, moves the
    // window to its place and gives the controls the program's pointers.
    void Form_Load(const std::string& currentTyreName);

    // What Use handed back; empty unless the window was closed by Use.
    const std::vector<controls::FieldResult>& Results() const { return results_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildMenus(const EditMenuPictures& pictures);
    void SetUpGrid();
    void ShowTable();
    void ShowCurrentRow();
    void RowClicked(int row);
    void RunOperation(const char* name);
    void UseRow();

    std::unique_ptr<Ui::frm_tyre> ui;
    TyreTableModel& model_;
    QMenu* editMenu_ = nullptr;
    std::vector<controls::FieldResult> results_;
    // Set while the grid is being filled from the model, so that its own signals of the
    // moving selection are not taken for the user's.
    bool showing_ = false;
};

}  // namespace calculators::tyre_table
