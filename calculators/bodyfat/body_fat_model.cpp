/*
 * Calculates body fat percentage from height and the neck, waist and, for a woman, hip girths,
 * each shown as an inch and centimetre pair of boxes. The row table gives each box its length,
 * keys, spin limits and twin; a step calls cmd_calc_Click, an edit calls FieldChanged. Form_Load
 * fills the boxes from the shared rider profile with loading_ set, so that no calculation runs
 * until all are filled, then calculates once. Form_Unload writes the values back and the window's
 * place into its own section.
 */
#include "calculators/bodyfat/body_fat_model.h"

#include <array>
#include <cmath>
#include <utility>

#include "calculators/common/sex_symbol.h"
#include "core/number_text.h"
#include "core/units.h"

namespace calculators::bodyfat {

namespace {

using Field = BodyFatField;
using Twin = controls::TwinRule<BodyFatField>;
using controls::SpinStep;

// Form_Load and Form_Unload both use this section, so the place read is the place written.
constexpr std::string_view kPlaceSection = "frmBodyFatPercentage";
// The profile keeps height in metres and the box shows centimetres: 1.8 m shows as 180.
constexpr double kCmPerMetre = 100.0;

// The inch and centimetre conversions the twins are worked out with.
constexpr double CmToInches(double cm) {
    // For example, 180 cm gives about 70.87 inches.
    return 0.39370079 * cm;
}
constexpr double InchesToCm(double inches) {
    return inches * 2.54;
}

// The logarithm of a sum that is 0 or less counts as 0.
double Log10OrZero(float value) {
    // The logarithm of 0 or a negative number is undefined, so such a girth adds nothing to the
    // sum instead of failing.
    return value > 0.0f ? std::log10(static_cast<double>(value)) : 0.0;
}

// Every length box gets decimal keys, a spin step of 1 up to upLimit and down to downLimit, and a
// twin written from its own value with convert and format.
constexpr BodyFatRow LengthRow(Field field, std::string_view name, std::string_view unit,
                               int length, Field twin, controls::Conversion convert,
                               std::string_view format, double upLimit, double downLimit,
                               std::string_view spin) {
    return {.field = field,
            .name = name,
            .unit = unit,
            .length = {length},
            .keys = controls::kDecimalNumber,
            .up = SpinStep(1, upLimit),
            .down = SpinStep(-1, downLimit),
            .twin = Twin{twin, convert, format},
            .afterStep = &BodyFatModel::cmd_calc_Click,
            .afterChange = &BodyFatModel::FieldChanged,
            .spin = spin};
}

}  // namespace

std::optional<float> BodyFatPercent(const BodyMeasures& measures) {
    const float height = measures.heightInches;
    const float waist = measures.waistInches;
    const float neck = measures.neckInches;
    // Only an exact 0 counts as missing; a negative measure still reaches the equation.
    if (height == 0.0f || waist == 0.0f || neck == 0.0f) {
        return std::nullopt;
    }
    if (measures.isMale) {
        // A neck at least as wide as the waist gives a girth of 0 or less, which the logarithm
        // counts as 0.
        const float girth = waist - neck;
        return static_cast<float>(86.01 * Log10OrZero(girth) - 70.041 * Log10OrZero(height) +
                                  36.76);
    }
    // The hip is checked only for a woman, because a man's equation does not use it.
    if (measures.hipInches == 0.0f) {
        return std::nullopt;
    }
    const float girth = waist + measures.hipInches - neck;
    return static_cast<float>(163.205 * Log10OrZero(girth) - 97.684 * Log10OrZero(height) - 78.387);
}

BodyFatModel::BodyFatModel(const char& decimalSeparator, storage::SettingsFiles mainIni)
    : FormModel(decimalSeparator), rider_(mainIni), mainIni_(std::move(mainIni)) {}

std::span<const BodyFatRow> BodyFatModel::Rows() {
    // The rows must stay in the order of BodyFatField; the static_assert stops a build that breaks
    // it.
    static constexpr auto kRows = std::to_array<BodyFatRow>({
        LengthRow(Field::txt_height_cm, "txt_height_cm", "cm", 5, Field::txt_height_in, CmToInches,
                  "0.0", 300, 0, "spnHeightCM"),
        LengthRow(Field::txt_height_in, "txt_height_in", "in", 6, Field::txt_height_cm, InchesToCm,
                  "0.00", 120, 1, "spnHeightINCH"),
        LengthRow(Field::txtWaistCM, "txtWaistCM", "cm", 4, Field::txtWaistINCH, CmToInches, "0.00",
                  280, 1, "spnWaistCM"),
        LengthRow(Field::txtWaistINCH, "txtWaistINCH", "in", 6, Field::txtWaistCM, InchesToCm,
                  "0.00", 80, 1, "spnWaistINCH"),
        LengthRow(Field::txtNeckCM, "txtNeckCM", "cm", 4, Field::txtNeckInch, CmToInches, "0.00",
                  100, 1, "spnNeckCM"),
        LengthRow(Field::txtNeckInch, "txtNeckInch", "in", 6, Field::txtNeckCM, InchesToCm, "0.00",
                  25, 1, "spnNeckInch"),
        LengthRow(Field::txtHipCM, "txtHipCM", "cm", 4, Field::txtHipINCH, CmToInches, "0.00", 290,
                  1, "spnHipCM"),
        LengthRow(Field::txtHipINCH, "txtHipINCH", "in", 6, Field::txtHipCM, InchesToCm, "0.00", 90,
                  1, "spnHipINCH"),
    });
    static_assert(controls::IsInFieldOrder<BodyFatRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> BodyFatModel::NamedLabels() const {
    return {{"lblBodyFatPercentage", &lblBodyFatPercentage},
            {"cmd_sex", &cmd_sex},
            {"Label2_4", &Label2_4},
            {"Label2_8", &Label2_8},
            {"Label2_11", &Label2_11}};
}

storage::FormPlacement BodyFatModel::Form_Load() {
    const char separator = DecimalSeparator();
    // loading_ makes every calculation set off while the boxes fill return at once.
    loading_ = true;
    // The hip row is shown for the caption the sex button has before the profile is read.
    ShowHipRow();
    // This call shows the hip row for the sex just read from the profile.
    cmd_sex.caption = rider_.Text(common::kRiderSex);
    // Height goes in through the centimetre box, the other lengths through the inch boxes; the
    // calculation reads only the inch boxes, so the height reaches it through its twin.
    Assign(Field::txt_height_cm,
           core::NumberToText(rider_.Number(common::kRiderHeightMetres) * kCmPerMetre, separator));
    Assign(Field::txtNeckInch,
           core::NumberToText(rider_.Number(common::kRiderNeckInches), separator));
    Assign(Field::txtWaistINCH,
           core::NumberToText(rider_.Number(common::kRiderWaistInches), separator));
    Assign(Field::txtHipINCH,
           core::NumberToText(rider_.Number(common::kRiderHipInches), separator));
    ShowHipRow();
    loading_ = false;
    // A single calculation, now that loading_ is cleared, shows the loaded result.
    cmd_calc_Click();
    // 151 and 108 are the top and left used when the section holds no place.
    return storage::ReadFormPlacement(mainIni_.toRead, kPlaceSection, "Top", "Left", "151", "108");
}

void BodyFatModel::Form_Unload(const storage::FormPlacement& placement) {
    // Each box is read with nfnCleanDecimalString, so whatever separator it was typed with is
    // accepted.
    const auto value = [this](Field field) { return core::nfnCleanDecimalString(Text(field)); };
    rider_.Write(common::kRiderSex, cmd_sex.caption);
    // The centimetre height goes back in metres: "180" is stored as 1.8.
    rider_.WriteNumber(common::kRiderHeightMetres, value(Field::txt_height_cm) / kCmPerMetre);
    rider_.WriteNumber(common::kRiderNeckInches, value(Field::txtNeckInch));
    rider_.WriteNumber(common::kRiderWaistInches, value(Field::txtWaistINCH));
    rider_.WriteNumber(common::kRiderHipInches, value(Field::txtHipINCH));
    storage::WriteFormPlacement(mainIni_.toWrite, kPlaceSection, "Top", "Left", placement);
}

// The inch boxes are read as every box is, with either decimal separator, so that a
// height the centimetre box filled in with the user's separator keeps its decimals.
float BodyFatModel::InchValue(Field field) {
    return Single(Text(field));
}

void BodyFatModel::cmd_calc_Click() {
    // Calls made while Form_Load fills the boxes do nothing.
    if (loading_) {
        return;
    }
    BodyMeasures measures;
    measures.heightInches = InchValue(Field::txt_height_in);
    measures.waistInches = InchValue(Field::txtWaistINCH);
    measures.neckInches = InchValue(Field::txtNeckInch);
    measures.hipInches = InchValue(Field::txtHipINCH);
    // Any caption other than exactly kMale counts as a woman.
    measures.isMale = cmd_sex.caption == common::kMale;
    const std::optional<float> percent = BodyFatPercent(measures);
    // A missing measure beeps and shows kBodyFatError in place of a number.
    if (!percent) {
        Beep();
        lblBodyFatPercentage.caption = kBodyFatError;
        return;
    }
    // A result of 17.51 shows as "Pecrentage Body Fat = 17.5%", with the user's decimal separator.
    lblBodyFatPercentage.caption =
        "Pecrentage Body Fat = " +
        core::FormatPattern(*percent, "0.0", DecimalSeparator(), core::Precision::Single) + "%";
}

void BodyFatModel::FieldChanged() {
    // While a box's twin is being brought into step its change is skipped, so one edit gives one
    // calculation.
    if (!isFollowingTwin()) {
        cmd_calc_Click();
    }
}

void BodyFatModel::cmd_sex_Click() {
    // The hip row is updated before calculating; the calculation itself reads the hip box whether
    // it is shown or not.
    cmd_sex.caption = std::string(common::ToggledSex(cmd_sex.caption));
    ShowHipRow();
    cmd_calc_Click();
}

void BodyFatModel::ShowHipRow() {
    // Only the exact kMale caption hides the hip boxes and their three labels.
    const bool shown = cmd_sex.caption != common::kMale;
    Box(Field::txtHipCM).visible = shown;
    Box(Field::txtHipINCH).visible = shown;
    Label2_4.visible = shown;
    Label2_8.visible = shown;
    Label2_11.visible = shown;
}

}  // namespace calculators::bodyfat
