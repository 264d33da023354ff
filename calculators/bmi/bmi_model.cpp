/*
 * Works out the body mass index from the height and weight boxes. The row table pairs each metric
 * box with its twin in the other unit, which is filled through a converter and a format, and each
 * row recalculates after a change. Loading puts in the rider's stored weight and height with
 * calculation held off, then calculates once. Unloading writes both values back with the window's
 * place. The grade is then chosen from fixed thresholds on the index.
 */
#include "calculators/bmi/bmi_model.h"

#include <array>
#include <string>
#include <utility>

#include "core/number_text.h"
#include "core/units.h"
#include "storage/stored_values.h"

namespace calculators::bmi {

namespace {

using controls::SpinStep;
using Field = BmiField;
using Twin = controls::TwinRule<BmiField>;

// Section of the main settings file where the window's place is kept.
constexpr std::string_view kPlaceSection = "BMI";
// The profile's height, with this window's own default.
constexpr common::RiderSetting kHeight{common::kRiderHeightMetres.key, "1.7"};
// The ideal range is in index units; multiplying by the squared height gives kilograms. For
// example, 1.75 m gives 3.0625 m², so the range is 61.25 to 76.26 kg.
constexpr double kIdealLowBmi = 20.0;
constexpr double kIdealHighBmi = 24.9;
// Each upper bound is inclusive, but underweight stops strictly below 20. So 20.0 and 24.9 are
// both Normal, and 24.91 is Overweight.
constexpr float kUnderweightBelow = 20.0F;
constexpr float kNormalUpTo = 24.9F;
constexpr float kOverweightUpTo = 29.9F;
constexpr float kModeratelyObeseUpTo = 40.0F;

// Height and weight each have a metric box and an imperial box. Editing either box fills its twin
// through the converter and format given, then recalculates.
constexpr std::array<BmiRow, 4> kRows{{
    {.field = Field::txt_metres,
     .name = "txt_metres",
     .unit = "m",
     .length = controls::LengthRule{4},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(0.1, 5),
     .down = SpinStep(-0.1, 1),
     .twin = Twin{Field::txt_in, core::MetresToInches, "0.0"},
     .afterChange = &BmiModel::Calculate,
     .spin = "spnMetres"},
    {.field = Field::txt_in,
     .name = "txt_in",
     .unit = "inches",
     .length = controls::LengthRule{6},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(1, 100),
     .down = SpinStep(-1, 48),
     .twin = Twin{Field::txt_metres, core::InchesToMetres, "0.00"},
     .afterChange = &BmiModel::Calculate,
     .spin = "spnINCH"},
    {.field = Field::txt_kg,
     .name = "txt_kg",
     .unit = "kg",
     .length = controls::LengthRule{4},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(1, 200),
     .down = SpinStep(-1, 50),
     .twin = Twin{Field::txt_lbs, core::KgToPounds, "0.00"},
     .afterChange = &BmiModel::Calculate,
     .spin = "spnKG"},
    {.field = Field::txt_lbs,
     .name = "txt_lbs",
     .unit = "lbs",
     .length = controls::LengthRule{6},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(1, 300),
     .down = SpinStep(-1, 50),
     .twin = Twin{Field::txt_kg, core::PoundsToKg, "0.00"},
     .afterChange = &BmiModel::Calculate,
     .spin = "spnLBS"},
}};

}  // namespace

std::string_view BmiGrade(float bmi) {
    if (bmi < kUnderweightBelow) {
        return "Underweight";
    }
    if (bmi <= kNormalUpTo) {
        return "'Normal' weight (Grade 0)";
    }
    if (bmi <= kOverweightUpTo) {
        return "Overweight/'plump' (Grade I)";
    }
    if (bmi <= kModeratelyObeseUpTo) {
        return "Moderately obese (Grade II)";
    }
    return "Severely obese (Grade III)";
}

BmiModel::BmiModel(const char& decimalSeparator, storage::SettingsFiles mainIni)
    : FormModel(decimalSeparator), mainIni_(mainIni), rider_(std::move(mainIni)) {}

std::span<const BmiRow> BmiModel::Rows() {
    // The rows must follow the enum's order, and this is checked at compile time.
    static_assert(controls::IsInFieldOrder<BmiRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> BmiModel::NamedLabels() const {
    return {{"lbl_ideal_weight", &lbl_ideal_weight}, {"lbl_bmi", &lbl_bmi}};
}

storage::FormPlacement BmiModel::Form_Load() {
    // Stored numbers are shown with the user's decimal separator.
    const char separator = DecimalSeparator();
    // Weight goes in before height, so a calculation triggered by the first Assign would see no
    // height; the flag makes Calculate return at once.
    loading_ = true;
    Assign(Field::txt_kg, core::NumberToText(rider_.Number(common::kRiderWeightKg), separator));
    Assign(Field::txt_metres, core::NumberToText(rider_.Number(kHeight), separator));
    loading_ = false;
    const storage::FormPlacement placement =
        storage::ReadFormPlacement(mainIni_.toRead, kPlaceSection, "Top", "Left", "1515", "1080");
    // One calculation for the filled window, now that both values are present.
    Calculate();
    return placement;
}

void BmiModel::Form_Unload(const storage::FormPlacement& placement) {
    const char separator = DecimalSeparator();
    rider_.Write(common::kRiderWeightKg, storage::Dotted(Text(Field::txt_kg), separator));
    rider_.Write(kHeight, storage::Dotted(Text(Field::txt_metres), separator));
    storage::WriteFormPlacement(mainIni_.toWrite, kPlaceSection, "Top", "Left", placement);
}

// One calculation per change: a twin's change made while its box is followed waits for
// the edited box's own.
void BmiModel::Calculate() {
    if (loading_ || isFollowingTwin()) {
        return;
    }
    const char separator = DecimalSeparator();
    const double metres = Number(Text(Field::txt_metres));
    const double kg = Number(Text(Field::txt_kg));
    // Guards the division below; a zero or negative height gives no index.
    if (metres <= 0.0) {
        lbl_ideal_weight.caption = kErrorText;
        lbl_bmi.caption = kErrorText;
        Beep();
        return;
    }
    const double squareMetres = metres * metres;
    // For example, 70 kg at 1.75 m is 70 / 3.0625 = 22.857, shown as 22.9 and graded Normal.
    const float bmi = static_cast<float>(kg / squareMetres);
    const float lowKg = static_cast<float>(kIdealLowBmi * squareMetres);
    const float highKg = static_cast<float>(kIdealHighBmi * squareMetres);
    const float lowLbs = static_cast<float>(core::KgToPounds(lowKg));
    const float highLbs = static_cast<float>(core::KgToPounds(highKg));
    // Formats at single precision with the window's separator. The '#' patterns give whole
    // numbers, and '0.0 ' gives one decimal.
    const auto whole = [separator](float value, std::string_view pattern) {
        return core::FormatPattern(value, pattern, separator, core::Precision::Single);
    };
    lbl_ideal_weight.caption = "'Ideal' weight range = " + whole(lowKg, "#-") +
                               whole(highKg, "#kg  ") + " (" + whole(lowLbs, "#-") +
                               whole(highLbs, "#lbs)");
    // The grade uses the unrounded index, not its text. So 24.94 shows as 24.9 yet is graded
    // Overweight.
    lbl_bmi.caption = "BMI = " + whole(bmi, "0.0 ") + " " + std::string(BmiGrade(bmi));
}

}  // namespace calculators::bmi
