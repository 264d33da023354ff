/*
 * Holds the food window's field rules and operations. Each nutrient row converts grams to kcal, or
 * kcal to grams, through its twin, and every nutrient change reruns Totals. Split writes the
 * checked split's kcal shares of the total into the kcal boxes and lets the twins fill the grams.
 * It then rewrites each pair so the kcal shows in the twin pattern, and refreshes the totals and
 * the picture height. Form_Load seeds the total and zeroes the nutrients without splitting.
 */
#include "calculators/food/food_model.h"

#include <array>
#include <utility>

#include "core/number_text.h"

namespace calculators::food {

namespace {

using controls::SpinStep;
using controls::StepDirection;
using controls::TwinWhen;
using Field = FoodField;
using Twin = controls::TwinRule<FoodField>;

// Energy per gram, kcal.
constexpr double kCarbohydrateKcalPerGram = 4.0;
constexpr double kProteinKcalPerGram = 4.0;
constexpr double kFatKcalPerGram = 9.0;
constexpr double kAlcoholKcalPerGram = 7.0;

// Each pair is inverse: 10 g of fat gives 90 kcal and 90 kcal gives back 10 g, so a box and its
// twin agree.
constexpr double CarbohydrateKcal(double grams) {
    return grams * kCarbohydrateKcalPerGram;
}
constexpr double CarbohydrateGrams(double kcal) {
    return kcal / kCarbohydrateKcalPerGram;
}
constexpr double ProteinKcal(double grams) {
    return grams * kProteinKcalPerGram;
}
constexpr double ProteinGrams(double kcal) {
    return kcal / kProteinKcalPerGram;
}
constexpr double FatKcal(double grams) {
    return grams * kFatKcalPerGram;
}
constexpr double FatGrams(double kcal) {
    return kcal / kFatKcalPerGram;
}
constexpr double AlcoholKcal(double grams) {
    return grams * kAlcoholKcalPerGram;
}
constexpr double AlcoholGrams(double kcal) {
    return kcal / kAlcoholKcalPerGram;
}

constexpr std::string_view kTwinFormat = "#.0#";
// The up step adds 50 only while the total is below this ten-digit value, which matches
// kTotalLength.
constexpr double kLargestTotal = 9999999999.0;
constexpr int kTotalLength = 10;

// A nutrient box: it steps by one short of 9999 and of -1, and its twin takes only a
// value of 0 or more.
constexpr FoodRow Nutrient(Field field, std::string_view name, std::string_view unit, Field twin,
                           controls::Conversion convert, std::string_view spin) {
    // Every nutrient change reruns Totals, so both total labels follow any edit, step or twin
    // write.
    return {.field = field,
            .name = name,
            .unit = unit,
            .length = controls::LengthRule{},
            .keys = controls::kDecimalNumber,
            .up = SpinStep(1, 9999),
            .down = SpinStep(-1, -1),
            .twin = Twin{twin, convert, kTwinFormat, TwinWhen::ZeroOrMore},
            .afterChange = &FoodModel::Totals,
            .spin = spin};
}

// The total row has no twin; its spin goes through TotalStep with Split named as the step that
// follows. Rows() asserts that the order matches FoodField.
constexpr std::array<FoodRow, 9> kRows{{
    {.field = Field::txt_tot_kcal,
     .name = "txt_tot_kcal",
     .unit = "kcal",
     .length = controls::LengthRule{kTotalLength},
     .keys = controls::kDecimalNumber,
     .afterStep = &FoodModel::Split,
     .modeStep = &FoodModel::TotalStep,
     .spin = "spn_total"},
    Nutrient(Field::txt_carb_g, "txt_carb_g", "g", Field::txt_carb_kcal, CarbohydrateKcal,
             "spn_carb_g"),
    Nutrient(Field::txt_protein_g, "txt_protein_g", "g", Field::txt_protein_kcal, ProteinKcal,
             "spn_protein_g"),
    Nutrient(Field::txt_fat_g, "txt_fat_g", "g", Field::txt_fat_kcal, FatKcal, "spn_fat_g"),
    Nutrient(Field::txt_alchol_g, "txt_alchol_g", "g", Field::txt_alchol_kcal, AlcoholKcal,
             "spn_alchol_g"),
    Nutrient(Field::txt_carb_kcal, "txt_carb_kcal", "kcal", Field::txt_carb_g, CarbohydrateGrams,
             "spn_carb_kcal"),
    Nutrient(Field::txt_protein_kcal, "txt_protein_kcal", "kcal", Field::txt_protein_g,
             ProteinGrams, "spn_protein_kcal"),
    Nutrient(Field::txt_fat_kcal, "txt_fat_kcal", "kcal", Field::txt_fat_g, FatGrams,
             "spn_fat_kcal"),
    Nutrient(Field::txt_alchol_kcal, "txt_alchol_kcal", "kcal", Field::txt_alchol_g, AlcoholGrams,
             "spn_alchol_kcal"),
}};

constexpr std::array<Field, 4> kGramFields{Field::txt_carb_g, Field::txt_protein_g,
                                           Field::txt_fat_g, Field::txt_alchol_g};
constexpr std::array<Field, 4> kKcalFields{Field::txt_carb_kcal, Field::txt_protein_kcal,
                                           Field::txt_fat_kcal, Field::txt_alchol_kcal};

}  // namespace

// Both splits' shares add up to 1 (0.55 + 0.15 + 0.3 and 0.62 + 0.15 + 0.23), so carbohydrate,
// protein and fat kcal together equal the total.
SplitShares SharesOf(SplitType type) {
    return type == SplitType::EndurenceAthlete ? SplitShares{0.62, 0.15, 0.23}
                                               : SplitShares{0.55, 0.15, 0.3};
}

FoodModel::FoodModel(const char& decimalSeparator) : FormModel(decimalSeparator) {}

std::span<const FoodRow> FoodModel::Rows() {
    static_assert(controls::IsInFieldOrder<FoodRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> FoodModel::NamedLabels() const {
    return {{"lbl_gtot", &lbl_gtot}, {"lbl_ktot", &lbl_ktot}};
}

// The caption's number is rewritten with the window's own separator, and the total is not split
// here, so both totals open at zero.
void FoodModel::Form_Load(std::string_view mainKcalCaption) {
    const char separator = DecimalSeparator();
    Assign(Field::txt_tot_kcal,
           core::NumberToText(core::nfnCleanDecimalString(mainKcalCaption), separator));
    for (Field field : {Field::txt_fat_kcal, Field::txt_carb_kcal, Field::txt_protein_kcal,
                        Field::txt_alchol_kcal, Field::txt_fat_g, Field::txt_carb_g,
                        Field::txt_protein_g, Field::txt_alchol_g}) {
        Assign(field, "0");
    }
    Totals();
    SizePicture();
}

void FoodModel::mnuArray_Click(SplitType type) {
    checked_ = type;
    Split();
}

// Sums the gram boxes and, separately, the kcal boxes; fat 66.67, carbohydrate 275, protein 75 and
// alcohol 0 g show as "416.7 g".
void FoodModel::Totals() {
    double grams = 0.0;
    for (Field field : kGramFields) {
        grams += core::nfnCleanDecimalString(Text(field));
    }
    double kcal = 0.0;
    for (Field field : kKcalFields) {
        kcal += core::nfnCleanDecimalString(Text(field));
    }
    lbl_gtot.caption = core::FormatPattern(grams, "0.0", DecimalSeparator()) + " g";
    lbl_ktot.caption = core::SignedNumberText(kcal) + " kcal";
}

// Going down slows near the bottom: from 120 one press gives 70, from 70 gives 65, from 11 gives
// 10, and at 1 or below the value stays. The box is rewritten even when unchanged, and true is
// always returned.
bool FoodModel::TotalStep(Field field, StepDirection direction) {
    double total = Number(Text(field));
    if (direction == StepDirection::Up) {
        if (total < kLargestTotal) {
            total += 50.0;
        }
    } else if (total > 101.0) {
        total -= 50.0;
    } else if (total > 11.0) {
        total -= 5.0;
    } else if (total > 1.0) {
        total -= 1.0;
    }
    Assign(field, core::NumberToText(total, DecimalSeparator()));
    return true;
}

// Each kcal part is written first and its grams follow by the twin; the grams are then
// worked out again from the kcal boxes as shown, in full, so the kcal boxes end in their
// twin form.
void FoodModel::Split() {
    const char separator = DecimalSeparator();
    const double total = Number(Text(Field::txt_tot_kcal));
    const SplitShares shares = SharesOf(checked_);
    // For 2000 kcal and the normal split this writes fat 600, carbohydrate 1100 and protein 300
    // kcal, whose twins give about 66.67, 275 and 75 g.
    Assign(Field::txt_fat_kcal, core::NumberToText(total * shares.fat, separator));
    Assign(Field::txt_carb_kcal, core::NumberToText(total * shares.carbohydrate, separator));
    Assign(Field::txt_protein_kcal, core::NumberToText(total * shares.protein, separator));
    // Neither split gives alcohol a share, so its kcal is zeroed and its grams follow.
    Assign(Field::txt_alchol_kcal, "0");
    for (const auto& [grams, kcal] : {std::pair{Field::txt_fat_g, Field::txt_fat_kcal},
                                      std::pair{Field::txt_carb_g, Field::txt_carb_kcal},
                                      std::pair{Field::txt_protein_g, Field::txt_protein_kcal},
                                      std::pair{Field::txt_alchol_g, Field::txt_alchol_kcal}}) {
        SetGramsFromKcal(grams, kcal);
    }
    Totals();
    SizePicture();
}

// The grams are written in full and their twin rule runs even when the text stays as it
// was (the twin then took the same grams before), so every kcal box ends in its twin form.
void FoodModel::SetGramsFromKcal(Field grams, Field kcal) {
    const char separator = DecimalSeparator();
    Assign(grams, core::NumberToText(RowOf(kcal).twin->convert(Number(Text(kcal))), separator));
    const double gramsValue = Number(Text(grams));
    // A negative gram value leaves the kcal box as Split wrote it, in step with the twin rule that
    // takes only values of 0 or more.
    if (gramsValue < 0.0) {
        return;
    }
    const Twin& rule = *RowOf(grams).twin;
    // Marked as the edited box, so that the kcal box's own twin does not write back.
    Box(grams).changed = true;
    Assign(kcal, core::FormatPattern(rule.convert(gramsValue), rule.format, separator));
    // Both flags are cleared afterwards so neither box stays marked as edited for the next change.
    Box(grams).changed = false;
    Box(kcal).changed = false;
}

void FoodModel::SizePicture() {
    const double total = Number(Text(Field::txt_tot_kcal));
    if (total > 0.0) {
        // For 2000 kcal the height becomes 6000 twips; a total of 0 or less keeps the previous
        // height, which is the design 2415 at first.
        pictureHeightTwips_ = kPictureTwipsPerKcal * total;
    }
}

}  // namespace calculators::food
