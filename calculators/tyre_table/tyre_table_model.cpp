/*
 * Keeps the tyre table as a grid of text rows, with row 0 holding the headings. Form_Load lays the
 * built-in tyres down, reads the file over them, writes the backup and picks the current row.
 * Copy, Cut, Paste, Insert, Delete and Modify with Accept change grid_ and mark it unsaved. Undo
 * returns to saved_, which Form_Load and Save set. Use saves pending changes before putting the
 * current row's name and circumference in useResults_. Click maps control names onto these
 * operations and swallows disabled menu entries and hidden buttons.
 */
#include "calculators/tyre_table/tyre_table_model.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "core/number_text.h"
#include "core/units.h"

namespace calculators::tyre_table {

namespace {

using Field = TyreField;
using Twin = controls::TwinRule<TyreField>;

constexpr std::string_view kSection = "Tyre";
constexpr const char* kDefaultLeftTwips = "1230";
// Matches the "1040" default read in Form_Load, and always replaces whatever top the settings file
// holds.
constexpr long kTopTwips = 1040;
constexpr long kBrowsingHeightTwips = 4890;
constexpr long kEditingHeightTwips = 6240;
constexpr std::string_view kCircumferencePattern = "#.0";
constexpr std::string_view kDiameterPattern = "#.00";
constexpr std::string_view kUsePattern = "#.00";

struct BuiltInTyre {
    std::string_view name;
    float circumferenceCm;
};

// One entry for each grid row below the heading: 33 rows less the heading gives 32 tyres, taken as
// kBuiltInTyres[row - 1].
constexpr std::array<BuiltInTyre, kBuiltInRows - 1> kBuiltInTyres{{
    {"700-18C", 207.0F},
    {"700-19C", 209.0F},
    {"700-20C", 211.0F},
    {"700-25C", 211.5F},
    {"700-28C", 213.5F},
    {"700-30C", 217.0F},
    {"700-32C", 215.5F},
    {"700C Tubular", 213.0F},
    {"24 x 3/4 Tubular", 178.5F},
    {"24 x 1", 179.5F},
    {"24 x 1-1/8 Tubular", 179.5F},
    {"24 x 1-1/4", 190.5F},
    {"24 x 1.75", 189.0F},
    {"24 x 2.00", 192.5F},
    {"24 x 2.125", 196.5F},
    {"26 x 1", 195.5F},
    {"26 x 1-1/8 Tubular", 197.0F},
    {"26 x 1-3/8", 207.5F},
    {"26 x 1-1/2", 210.0F},
    {"26 x 1.40", 200.5F},
    {"26 x 1.50", 203.0F},
    {"26 x 1.75", 205.0F},
    {"26 x 1.95", 211.5F},
    {"26 x 2.00", 208.5F},
    {"26 x 2.125", 226.0F},
    {"27 x 1", 214.0F},
    {"27 x 1-1/8", 216.0F},
    {"27 x 1-1/4", 218.0F},
    {"27 x 1-3/8", 221.0F},
    {"650 x 35A", 209.0F},
    {"650 X 38A", 212.5F},
    {"650 X 38B", 210.5F},
}};

// Each box of the edit area follows the other in its own unit, for lengths above zero.
constexpr std::array<TyreRow, 3> kRows{{
    {.field = Field::txt_tyre_name,
     .name = "txt_tyre_name",
     .length = {},
     .keys = controls::kFreeText},
    {.field = Field::txt_circ,
     .name = "txt_circ",
     .unit = "cm",
     .length = {},
     .keys = controls::kDecimalNumber,
     .twin =
         Twin{Field::txt_dia, core::WheelDiameterInches, "#.0#", controls::TwinWhen::AboveZero}},
    {.field = Field::txt_dia,
     .name = "txt_dia",
     .unit = "in",
     .length = {},
     .keys = controls::kDecimalNumber,
     .twin =
         Twin{Field::txt_circ, core::WheelCircumferenceCm, "#.0", controls::TwinWhen::AboveZero}},
}};

}  // namespace

TyreTableModel::TyreTableModel(const char& decimalSeparator, storage::SettingsFiles mainIni,
                               TyreTableFiles files)
    : FormModel(decimalSeparator), mainIni_(std::move(mainIni)), files_(std::move(files)) {}

std::span<const TyreRow> TyreTableModel::Rows() {
    // The field rows are checked against TyreField's order at compile time.
    static_assert(controls::IsInFieldOrder<TyreRow>(kRows));
    return kRows;
}

storage::FormPlacement TyreTableModel::Form_Load(const std::string& currentTyreName) {
    editing_ = false;
    // The window always opens at the same height on the screen; only its left is kept.
    storage::FormPlacement placement = storage::ReadFormPlacement(
        mainIni_.toRead, kSection, "top", "left", "1040", kDefaultLeftTwips);
    placement.topTwips = kTopTwips;
    FillDefaultTyreTable();
    // A backup is the last table read whole: a table that could not be read (a deleted
    // or damaged file) never takes the place of one.
    std::error_code error;
    // RefreshFromDisk returns true when no file is named, so the built-in table is backed up too.
    // After a failed read the backup is written only when none exists yet. An empty backup path
    // writes nothing.
    if (RefreshFromDisk() || !std::filesystem::exists(files_.backup, error)) {
        SaveToDisk(files_.backup);
    }
    // Undo returns here until the first Save.
    saved_ = grid_;
    FindTyre(currentTyreName);
    // The grid opens scrolled to the found row; topRow_ is not changed afterwards.
    topRow_ = currentRow_;
    return placement;
}

void TyreTableModel::Form_Unload(const storage::FormPlacement& placement) {
    storage::WriteFormPlacement(mainIni_.toWrite, kSection, "top", "left", placement);
}

// The name cell stays empty, and the diameter is derived from the same circumference.
TyreCells TyreTableModel::CellsFor(float circumferenceCm) const {
    return {std::string(), Circumference(circumferenceCm),
            Diameter(core::WheelDiameterInches(circumferenceCm))};
}

std::string TyreTableModel::Circumference(double value) const {
    return core::FormatPattern(value, kCircumferencePattern, DecimalSeparator());
}

std::string TyreTableModel::Diameter(double value) const {
    return core::FormatPattern(value, kDiameterPattern, DecimalSeparator());
}

void TyreTableModel::FillDefaultTyreTable() {
    // Any earlier contents are dropped, and the grid is back to 33 rows.
    grid_.assign(kBuiltInRows, TyreCells{});
    for (int column = 0; column < kTextColumns; ++column) {
        grid_[0][static_cast<std::size_t>(column)] = kHeadings[static_cast<std::size_t>(column)];
    }
    for (std::size_t row = 1; row < grid_.size(); ++row) {
        const BuiltInTyre& tyre = kBuiltInTyres[row - 1];
        grid_[row] = CellsFor(tyre.circumferenceCm);
        grid_[row][0] = tyre.name;
    }
}

bool TyreTableModel::RefreshFromDisk() {
    // A table kept in no file (a script run without settings) is the built-in one.
    if (files_.toRead.empty()) {
        hasUnsavedChanges_ = false;
        return true;
    }
    const storage::TyreTableRead read = storage::ReadTyreTableFile(files_.toRead, kFileRows);
    // A file with rows widens the grid to 50. Rows the file does not reach keep the built-in
    // cells, or empty ones.
    if (read.rowCount) {
        grid_.resize(kFileRows);
    }
    // File rows fill grid rows from 1 on, so the first file row lands below the heading.
    std::size_t row = 1;
    for (const storage::TyreFileRow& tyre : read.rows) {
        TyreCells& cells = grid_[row++];
        cells[0] = tyre.name;
        // A row whose circumference is missing still gets its name, but ends the reading; later
        // rows keep what they held.
        if (!tyre.hasCircumference) {
            break;
        }
        const float circumference = Single(tyre.circumference);
        cells[1] = Circumference(circumference);
        // A row without a length has no diameter either.
        cells[2] = circumference > 0.0F ? Diameter(core::WheelDiameterInches(circumference))
                                        : std::string();
    }
    if (read.failure) {
        std::string text =
            "Error " + std::to_string(read.failure->number) + " " + read.failure->description;
        if (read.failure->isMissing) {
            const std::filesystem::path folder = files_.toRead.parent_path();
            // The folder is added with a trailing separator, and "." is used when the path names
            // no folder.
            text += " " + ((folder.empty() ? "." : folder) / "").string();
        }
        text += "\rProblem with refresh_grd_tyre_from_disk()";
        Message(std::move(text));
    }
    // Keeps the current row inside the grid, whatever its size now.
    currentRow_ = std::min(currentRow_, RowCount() - 1);
    hasUnsavedChanges_ = false;
    // The table is marked saved even after a partial read, since it stands as the file gave it.
    return !read.failure;
}

bool TyreTableModel::SaveToDisk(const std::filesystem::path& file) {
    // No path (a script without settings) counts as saved without writing.
    if (file.empty()) {
        return true;
    }
    std::vector<storage::TyreFileRow> rows;
    rows.reserve(grid_.size());
    // Row 0 is skipped. Only the name and circumference go to the file, with the decimal separator
    // turned to a dot; the diameter is derived again on reading.
    for (std::size_t row = 1; row < grid_.size(); ++row) {
        rows.push_back({grid_[row][0], core::DecimalToDot(grid_[row][1], DecimalSeparator())});
    }
    if (const std::optional<std::string> failure =
            storage::SaveTyreTableFile(file, RowCount(), rows)) {
        // The file keeps its earlier contents, and the changes stay marked unsaved.
        Message(*failure, controls::MessageIcon::Warning);
        return false;
    }
    return true;
}

bool TyreTableModel::Save() {
    // On failure the read path, saved_ and the unsaved mark stay as they were.
    if (!SaveToDisk(files_.toWrite)) {
        return false;
    }
    // From now on the table is read where it was written.
    files_.toRead = files_.toWrite;
    // Undo now returns to this table rather than the one first read.
    saved_ = grid_;
    hasUnsavedChanges_ = false;
    undoEnabled_ = false;
    return true;
}

void TyreTableModel::FindTyre(const std::string& name) {
    // With no match the last row becomes current. Row 0 is never searched, and with duplicate
    // names the first one wins.
    currentRow_ = RowCount() - 1;
    for (int row = 1; row < RowCount(); ++row) {
        if (RowAt(row)[0] == name) {
            currentRow_ = row;
            return;
        }
    }
}

bool TyreTableModel::SelectRow(int row) {
    // A refused row leaves currentRow_ unchanged.
    if (editing_ || row < 1 || row >= RowCount()) {
        return false;
    }
    currentRow_ = row;
    return true;
}

bool TyreTableModel::Use() {
    const TyreCells& cells = RowAt(currentRow_);
    // The circumference is parsed before any save. Save does not change the grid, so cells stays
    // valid.
    const float circumference = Single(cells[1]);
    if (hasUnsavedChanges_ && !Save()) {
        return false;
    }
    // The circumference is formatted again with the #.00 pattern and the model's decimal
    // separator.
    useResults_ = {{kUseResultTyreName, cells[0]},
                   {kUseResultCircumference,
                    core::FormatPattern(circumference, kUsePattern, DecimalSeparator())}};
    return true;
}

void TyreTableModel::MarkChanged() {
    hasUnsavedChanges_ = true;
}

void TyreTableModel::Copy() {
    clipboard_ = RowAt(currentRow_);
    // Paste stays enabled from the first Copy or Cut on, as nothing turns it off.
    undoEnabled_ = true;
    pasteEnabled_ = true;
}

void TyreTableModel::Cut() {
    Copy();
    // The row is emptied but kept: the row count never changes.
    grid_[static_cast<std::size_t>(currentRow_)] = TyreCells{};
    MarkChanged();
}

void TyreTableModel::Paste() {
    // Until something has been copied, the clipboard holds three empty cells, so the row is
    // blanked.
    grid_[static_cast<std::size_t>(currentRow_)] = clipboard_;
    MarkChanged();
}

void TyreTableModel::Insert() {
    // The last row's cells make room and are lost.
    std::shift_right(grid_.begin() + currentRow_, grid_.end(), 1);
    grid_[static_cast<std::size_t>(currentRow_)] = clipboard_;
    MarkChanged();
    undoEnabled_ = true;
}

void TyreTableModel::Delete() {
    // The last row keeps its cells, now also in the row above it.
    std::copy(grid_.begin() + currentRow_ + 1, grid_.end(), grid_.begin() + currentRow_);
    MarkChanged();
    undoEnabled_ = true;
}

void TyreTableModel::Undo() {
    // Copy, Cut, Insert, Delete and Accept all enable Undo, and the changes from each of them are
    // dropped together.
    grid_ = saved_;
    // saved_ may be shorter than the grid was, so the current row is pulled back inside it.
    currentRow_ = std::min(currentRow_, RowCount() - 1);
    hasUnsavedChanges_ = false;
    undoEnabled_ = false;
}

void TyreTableModel::Modify() {
    editing_ = true;
    // The boxes show the row as it stands; neither box rewrites the other meanwhile.
    const TyreCells& cells = RowAt(currentRow_);
    Box(Field::txt_tyre_name).text = cells[0];
    Box(Field::txt_circ).text = cells[1];
    Box(Field::txt_dia).text = cells[2];
    Focus(Field::txt_tyre_name);
    SelectAll(Field::txt_tyre_name);
}

bool TyreTableModel::CheckNumber(TyreField field, const char* message, controls::MessageIcon icon) {
    // On failure the box is focused and fully selected, so the next keystroke replaces the bad
    // text.
    if (core::IsNumberText(Text(field), DecimalSeparator())) {
        return true;
    }
    Beep();
    Focus(field);
    SelectAll(field);
    Message(message, icon);
    return false;
}

void TyreTableModel::Accept() {
    // The circumference is checked first; if it is bad, the diameter is not checked or reported.
    if (!CheckNumber(Field::txt_circ, "Invalid Circumference", controls::MessageIcon::Warning) ||
        !CheckNumber(Field::txt_dia, "Invalid Diameter", controls::MessageIcon::Warning)) {
        return;
    }
    editing_ = false;
    TyreCells& cells = grid_[static_cast<std::size_t>(currentRow_)];
    // The name is stored as typed, and both numbers are stored after being reformatted through
    // their own patterns.
    cells[0] = Text(Field::txt_tyre_name);
    cells[1] = Circumference(Number(Text(Field::txt_circ)));
    cells[2] = Diameter(Number(Text(Field::txt_dia)));
    MarkChanged();
    undoEnabled_ = true;
}

void TyreTableModel::Cancel() {
    // The grid keeps its cells; whatever was typed in the boxes is simply dropped.
    editing_ = false;
}

long TyreTableModel::HeightTwips() const {
    return editing_ ? kEditingHeightTwips : kBrowsingHeightTwips;
}

std::vector<EditMenuEntry> TyreTableModel::EditMenu() const {
    // Only Undo and Paste can be disabled. The entry with an empty name is the separator between
    // Delete and Modify.
    return {{"mnu_undo", "&Undo", undoEnabled_},
            {"mnu_cut", "Cu&t"},
            {"mnu_copy", "&Copy"},
            {"mnu_paste", "&Paste", pasteEnabled_},
            {"mnu_insert", "&Insert"},
            {"mnu_delete", "&Delete"},
            {{}, {}},
            {"mnu_modify", "&Modify"}};
}

bool TyreTableModel::Click(std::string_view name) {
    for (const EditMenuEntry& entry : EditMenu()) {
        // A disabled entry counts as a control the window has, so the press is accepted but does
        // nothing.
        if (!entry.name.empty() && entry.name == name && !entry.enabled) {
            return true;
        }
    }
    using Operation = void (TyreTableModel::*)();
    static constexpr std::pair<std::string_view, Operation> kOperations[] = {
        {"mnu_undo", &TyreTableModel::Undo},     {"mnu_cut", &TyreTableModel::Cut},
        {"mnu_copy", &TyreTableModel::Copy},     {"mnu_paste", &TyreTableModel::Paste},
        {"mnu_insert", &TyreTableModel::Insert}, {"mnu_delete", &TyreTableModel::Delete},
        {"mnu_modify", &TyreTableModel::Modify},
    };
    for (const auto& [operation, run] : kOperations) {
        if (operation == name) {
            (this->*run)();
            return true;
        }
    }
    // The Edit menu's title only opens the menu.
    if (name == "mnu_edit") {
        return true;
    }
    // The save button shows only with unsaved changes, the edit area's buttons only while
    // it is open: a hidden button cannot be pressed.
    if (name == "cmd_save") {
        if (hasUnsavedChanges_) {
            Save();
        }
        return true;
    }
    if (name == "cmd_Accept" || name == "cmd_cancel") {
        if (editing_) {
            name == "cmd_Accept" ? Accept() : Cancel();
        }
        return true;
    }
    // False only for names the window has no control for.
    return false;
}

}  // namespace calculators::tyre_table
