/*
 * Holds the fixed table of adult shoe sizes and turns one row into the five label texts. The row's
 * index is the only state that changes. Form_Load reads the index from the window's own settings
 * file and checks it. The spin steps move the index by one and stop at either end. Form_Unload
 * writes the index back with the window's place. ShowRow copies the texts of the current row into
 * the labels.
 */
#include "calculators/shoes/shoe_size_model.h"

#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "storage/ini_file.h"

namespace calculators::shoes {

namespace {

constexpr std::string_view kSection = "Main";
constexpr std::string_view kIndexKey = "Index";
constexpr std::string_view kHalf = "\u00BD";

// Row 0 gives 1.0, row 3 gives 2.5 and row 22 gives 12.0.
constexpr float EnglishSize(int index) {
    return 1.0F + 0.5F * static_cast<float>(index);
}

constexpr std::array<ShoeSizeRow, kShoeRowCount> kTable{{
    {223, 33, EnglishSize(0)},  {227, 0, EnglishSize(1)},   {232, 34, EnglishSize(2)},
    {238, 35, EnglishSize(3)},  {240, 0, EnglishSize(4)},   {244, 36, EnglishSize(5)},
    {249, 37, EnglishSize(6)},  {253, 0, EnglishSize(7)},   {257, 38, EnglishSize(8)},
    {261, 39, EnglishSize(9)},  {265, 0, EnglishSize(10)},  {270, 40, EnglishSize(11)},
    {274, 41, EnglishSize(12)}, {278, 0, EnglishSize(13)},  {283, 42, EnglishSize(14)},
    {287, 0, EnglishSize(15)},  {291, 43, EnglishSize(16)}, {295, 44, EnglishSize(17)},
    {299, 0, EnglishSize(18)},  {303, 45, EnglishSize(19)}, {306, 46, EnglishSize(20)},
    {312, 0, EnglishSize(21)},  {317, 47, EnglishSize(22)},
}};

std::string Whole(double value) {
    return std::to_string(static_cast<long>(std::floor(value)));
}

}  // namespace

std::span<const ShoeSizeRow, kShoeRowCount> ShoeSizeTable() {
    return kTable;
}

ShoeSizeTexts TextsOfRow(const ShoeSizeRow& row) {
    const double english = row.english;
    ShoeSizeTexts texts;
    texts.soleLength = std::to_string(row.soleLengthMm);
    // A European size of 0 or less shows as a dash.
    texts.european = row.european <= 0 ? "-" : std::to_string(row.european);
    // Sizes go in halves: US men's sizes are one above the English, women's one and a half.
    if (english == std::floor(english)) {
        texts.english = Whole(english);
        texts.usMen = Whole(english + 1.0);
        // Example, row 0 (english 1.0): the texts are "1", "2" and "2" with the half sign, since 1
        // + 1.5 = 2.5 is floored to 2.
        texts.usWomen = Whole(english + 1.5) + std::string(kHalf);
    } else {
        texts.english = Whole(english) + std::string(kHalf);
        texts.usMen = Whole(english + 1.0) + std::string(kHalf);
        // Example, row 3 (english 2.5): English is "2" with the half sign, US men's is 3.5, shown
        // as "3" with the half sign, and US women's is 4.0, shown as "4" with no half sign.
        texts.usWomen = Whole(english + 1.5);
    }
    return texts;
}

std::int16_t StoredShoeRow(std::string_view stored) {
    // The file holds numbers with a full stop.
    if (!core::IsNumberText(stored, '.')) {
        return kDefaultShoeRow;
    }
    const double value = core::LeadingValue(stored);
    // Examples: "7" gives row 7, while "7.5", "-1" and "23" each fall back to the default row.
    if (value != std::floor(value) || value < 0.0 || value >= kShoeRowCount) {
        return kDefaultShoeRow;
    }
    return static_cast<std::int16_t>(value);
}

ShoeSizeModel::ShoeSizeModel(const char& decimalSeparator, storage::SettingsFiles shoesIni)
    : FormModel(decimalSeparator), shoesIni_(std::move(shoesIni)) {}

std::vector<controls::NamedLabel> ShoeSizeModel::NamedLabels() const {
    return {{"lbl_sole_length", &lbl_sole_length},
            {"lbl_frogs", &lbl_frogs},
            {"lbl_brits", &lbl_brits},
            {"lbl_us_male", &lbl_us_male},
            {"lbl_us_female", &lbl_us_female}};
}

storage::FormPlacement ShoeSizeModel::Form_Load() {
    const storage::FormPlacement placement =
        storage::ReadFormPlacement(shoesIni_.toRead, kSection, "top", "left", "2040", "1230");
    // The stored index is checked by StoredShoeRow, so kTable can be indexed directly in ShowRow.
    index_ = StoredShoeRow(storage::ReadIniString(
        kSection, kIndexKey, std::to_string(kDefaultShoeRow), shoesIni_.toRead));
    ShowRow();
    return placement;
}

void ShoeSizeModel::Form_Unload(const storage::FormPlacement& placement) {
    storage::WriteFormPlacement(shoesIni_.toWrite, kSection, "top", "left", placement);
    storage::WriteIniString(kSection, kIndexKey, std::to_string(index_), shoesIni_.toWrite);
}

void ShoeSizeModel::Spin1_SpinUP() {
    // At row 22 a step up only beeps and leaves the labels unchanged. Together with StoredShoeRow,
    // this keeps index_ within 0 to 22.
    if (index_ >= kShoeRowCount - 1) {
        Beep();
        return;
    }
    ++index_;
    ShowRow();
}

void ShoeSizeModel::Spin1_SpinDOWN() {
    if (index_ <= 0) {
        Beep();
        return;
    }
    --index_;
    ShowRow();
}

void ShoeSizeModel::ShowRow() {
    const ShoeSizeTexts texts = TextsOfRow(kTable[static_cast<std::size_t>(index_)]);
    lbl_sole_length.caption = texts.soleLength;
    lbl_frogs.caption = texts.european;
    lbl_brits.caption = texts.english;
    lbl_us_male.caption = texts.usMen;
    lbl_us_female.caption = texts.usWomen;
}

}  // namespace calculators::shoes
