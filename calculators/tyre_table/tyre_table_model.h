#pragma once

// The tyre size table without a display: a grid of tyre names with their rolling
// circumference (cm) and wheel diameter (inches), read from and saved to the tyre table
// file, edited row by row through the Edit menu and the edit area, and a Use that hands
// the current row's circumference and name back to the main window. The view shows the
// grid's cells, the current row and the states of the buttons and menu entries; every
// change of the table happens here.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/form_elements.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"
#include "storage/tyre_table_file.h"

namespace calculators::tyre_table {

enum class TyreField { txt_tyre_name, txt_circ, txt_dia };
class TyreTableModel;
using TyreRow = controls::FieldRow<TyreField, TyreTableModel>;

// The grid's columns that hold text: name, circumference, diameter.
inline constexpr int kTextColumns = 3;
using TyreCells = std::array<std::string, kTextColumns>;

inline constexpr std::array<std::string_view, kTextColumns> kHeadings = {"Tyre", "Circ (cm)",
                                                                         "Dia (inch)"};
// Heading row and 32 tyres from the built-in table; heading row and 49 tyres once the
// file has been read.
inline constexpr int kBuiltInRows = 33;
inline constexpr int kFileRows = 50;

using storage::TyreTableFiles;

// An entry of the Edit menu (or its separator: an empty name), as the menu bar and the
// right-click menu show it.
struct EditMenuEntry {
    std::string_view name;
    std::string_view caption;
    bool enabled = true;
};

inline constexpr const char* kUseResultTyreName = "CurrentTyreName";
inline constexpr const char* kUseResultCircumference = "txt_tyre_circ";

class TyreTableModel : public controls::FormModel<TyreField, TyreTableModel> {
public:
    // mainIni keeps the window's place (section "Tyre").
    TyreTableModel(const char& decimalSeparator, storage::SettingsFiles mainIni,
                   TyreTableFiles files);

    static std::span<const TyreRow> Rows();

    // The opening: the built-in table, then the file over it, the backup of what now
    // stands, and the row of currentTyreName made current (the last row when no name
    // matches). Returns the window's place.
    storage::FormPlacement Form_Load(const std::string& currentTyreName);
    void Form_Unload(const storage::FormPlacement& placement);

    // ---- the grid -------------------------------------------------------------------
    // Rows including the heading row 0.
    int RowCount() const { return static_cast<int>(grid_.size()); }
    const TyreCells& RowAt(int row) const { return grid_.at(static_cast<std::size_t>(row)); }
    int CurrentRow() const { return currentRow_; }
    // The row the grid shows first after the opening.
    int TopRow() const { return topRow_; }
    // A click or a move of the selection: the row becomes current. False for the heading
    // row or a row the grid does not have, and while the edit area is open.
    bool SelectRow(int row);

    // ---- buttons and menu entries -------------------------------------------------
    // Hands back the current row's circumference and name; saves the table first when it
    // has unsaved changes. False (the window stays open) when that save failed.
    bool Use();
    std::vector<controls::FieldResult> UseResults() const { return useResults_; }
    // cmd_save: writes the table; a failure is reported and the changes stay unsaved.
    bool Save();
    void Copy();
    void Cut();
    void Paste();
    void Insert();
    void Delete();
    // Drops every unsaved change: the table returns to how it was last read or saved.
    void Undo();
    // Opens the edit area with the current row's cells.
    void Modify();
    // Checks the two numbers, then writes the edit area into the current row and closes
    // it; an invalid number is reported and the area stays open.
    void Accept();
    void Cancel();
    // Runs a button or menu entry by control name; false when the window has none.
    bool Click(std::string_view name);

    bool isSaveVisible() const { return hasUnsavedChanges_; }
    bool isUndoEnabled() const { return undoEnabled_; }
    bool isPasteEnabled() const { return pasteEnabled_; }
    bool isEditing() const { return editing_; }
    // The window's height in twips: taller while the edit area is open.
    long HeightTwips() const;
    std::vector<EditMenuEntry> EditMenu() const;

private:
    void FillDefaultTyreTable();
    // Reads the table file over the grid; false when it could not be read whole.
    bool RefreshFromDisk();
    // Writes the table; false after reporting a failure.
    bool SaveToDisk(const std::filesystem::path& file);
    void FindTyre(const std::string& name);
    void MarkChanged();
    TyreCells CellsFor(float circumferenceCm) const;
    std::string Circumference(double value) const;
    std::string Diameter(double value) const;
    bool CheckNumber(TyreField field, const char* message, controls::MessageIcon icon);

    storage::SettingsFiles mainIni_;
    TyreTableFiles files_;
    std::vector<TyreCells> grid_;
    // The table as last read or saved, which Undo returns to.
    std::vector<TyreCells> saved_;
    TyreCells clipboard_;
    int currentRow_ = 1;
    int topRow_ = 1;
    bool hasUnsavedChanges_ = false;
    bool undoEnabled_ = false;
    bool pasteEnabled_ = false;
    bool editing_ = false;
    std::vector<controls::FieldResult> useResults_;
};

}  // namespace calculators::tyre_table
