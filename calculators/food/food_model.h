#pragma once

// The food energy window without a display: a total energy figure split into
// carbohydrate, protein, fat and alcohol by the shares of the checked split type, each
// part in kcal and in grams. Every gram box and its kcal box follow each other by the
// nutrient's energy per gram, and both totals follow every box. The picture stands on the
// window's bottom edge, as tall as the total. The window opens with the main window's
// energy figure and hands nothing back.

#include <span>
#include <string_view>
#include <vector>

#include "controls/form_model.h"

namespace calculators::food {

enum class FoodField {
    txt_tot_kcal,
    txt_carb_g,
    txt_protein_g,
    txt_fat_g,
    txt_alchol_g,
    txt_carb_kcal,
    txt_protein_kcal,
    txt_fat_kcal,
    txt_alchol_kcal,
};
class FoodModel;
using FoodRow = controls::FieldRow<FoodField, FoodModel>;

// The items of the "Split Types" menu, in menu order (mnuArray_0, mnuArray_1).
enum class SplitType { NormalHealthyAdult, EndurenceAthlete };

// The share of the total each nutrient takes in a split; alcohol takes none.
struct SplitShares {
    double carbohydrate;
    double protein;
    double fat;
};
SplitShares SharesOf(SplitType type);

inline constexpr long kPictureWidthTwips = 2415;
// The picture's height until a total above 0 sizes it.
inline constexpr long kPictureDesignHeightTwips = 2415;
inline constexpr double kPictureTwipsPerKcal = 3.0;

class FoodModel : public controls::FormModel<FoodField, FoodModel> {
public:
    explicit FoodModel(const char& decimalSeparator);

    static std::span<const FoodRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // mainKcalCaption is the main window's energy label ("1234.5 Kcal"): its number
    // becomes the total; every nutrient starts at 0.
    void Form_Load(std::string_view mainKcalCaption);

    // Splits the total by the checked split type ("&Calculate split", a click on the
    // picture, Enter in the total box).
    void cmd_calc_Click() { Split(); }
    void img_bun_Click() { Split(); }
    // A choice from the "Split Types" menu: it becomes the checked item, then splits.
    void mnuArray_Click(SplitType type);
    SplitType CheckedSplit() const { return checked_; }

    // The picture's height, in twips; it stands on the window's bottom edge.
    double PictureHeightTwips() const { return pictureHeightTwips_; }

    // The totals row from every box: grams to one decimal and kcal in the signed form.
    void Totals();
    // The total box's own steps: up by 50, down by 50, 5 or 1 as it nears 1; then a split.
    bool TotalStep(FoodField field, controls::StepDirection direction);
    void Split();

    controls::Label lbl_gtot;
    controls::Label lbl_ktot;

private:
    void SetGramsFromKcal(FoodField grams, FoodField kcal);
    void SizePicture();

    SplitType checked_ = SplitType::NormalHealthyAdult;
    double pictureHeightTwips_ = kPictureDesignHeightTwips;
};

}  // namespace calculators::food
