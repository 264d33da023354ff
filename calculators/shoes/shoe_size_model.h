#pragma once

// The shoe size window without a display: one row of the table of adult shoe sizes, the
// inner-sole length with the European, English and US sizes that fit it, moved through by
// the window's tall spin control. The row and the window's place are kept in the window's
// own settings file. The window has no boxes and hands nothing back.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "controls/form_elements.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::shoes {

// The window's own settings file, in the settings folder.
inline constexpr const char* kSettingsFileName = "Shoes.ini";

struct ShoeSizeRow {
    std::int16_t soleLengthMm;
    std::int16_t european;  // 0: no European size for this length
    float english;
};

inline constexpr int kShoeRowCount = 23;
inline constexpr std::int16_t kDefaultShoeRow = 18;

// The rows in order of length: the English size is 1 + half the row's index.
std::span<const ShoeSizeRow, kShoeRowCount> ShoeSizeTable();

// The texts a row shows: a half size ends in the half sign.
struct ShoeSizeTexts {
    std::string soleLength;
    std::string european;
    std::string english;
    std::string usMen;
    std::string usWomen;
};
ShoeSizeTexts TextsOfRow(const ShoeSizeRow& row);

// The row a stored "Index" names: a whole number from 0 to 22; anything else (not a
// number, text after the number, a fraction, beyond the table) is the row the window
// opens on by default.
std::int16_t StoredShoeRow(std::string_view stored);

// The window has no boxes; its form is its labels.
enum class ShoeSizeField {};
class ShoeSizeModel;
using ShoeSizeFieldRow = controls::FieldRow<ShoeSizeField, ShoeSizeModel>;

class ShoeSizeModel : public controls::FormModel<ShoeSizeField, ShoeSizeModel> {
public:
    // shoesIni is the window's own settings file.
    ShoeSizeModel(const char& decimalSeparator, storage::SettingsFiles shoesIni);

    static std::span<const ShoeSizeFieldRow> Rows() { return {}; }
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Reads the stored row and shows it; returns the window's place.
    storage::FormPlacement Form_Load();
    // Writes the window's place and its row.
    void Form_Unload(const storage::FormPlacement& placement);

    // The steps of the tall spin control: the next or the previous row, with a beep at
    // either end of the table.
    void Spin1_SpinUP();
    void Spin1_SpinDOWN();

    std::int16_t RowIndex() const { return index_; }

    controls::Label lbl_sole_length;
    controls::Label lbl_frogs;
    controls::Label lbl_brits;
    controls::Label lbl_us_male;
    controls::Label lbl_us_female;

private:
    void ShowRow();

    storage::SettingsFiles shoesIni_;
    std::int16_t index_ = kDefaultShoeRow;
};

}  // namespace calculators::shoes
