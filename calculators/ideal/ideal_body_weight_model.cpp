/*
 * Computes the ideal body weight from the four boxes and keeps the rider's profile in the main
 * settings file. Rows() describes each box to the FormModel base: its keys, its steps, the lbs/kg
 * twin rule, and what runs after a change or a step. Form_Load fills the three profile boxes,
 * reads the window's place and calculates; Form_Unload writes the same boxes and the place back.
 * cmd_calc_Click reads the boxes, calls IdealBodyWeightLbs and writes the result or the error text
 * into lblIBW.
 */
#include "calculators/ideal/ideal_body_weight_model.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/number_text.h"
#include "core/units.h"
#include "storage/stored_values.h"

namespace calculators::ideal {

namespace {

using Field = IdealWeightField;
using controls::SpinStep;
using Twin = controls::TwinRule<IdealWeightField>;

constexpr std::string_view kPlaceSection = "frmIdealBodyWeight";
constexpr std::string_view kDefaultPlaceTwips = "100";
constexpr double kWholeBody = 100.0;

// The boxes the rider's profile fills, in the order they are read.
struct ProfileBox {
    common::RiderSetting setting;
    Field field;
};
constexpr std::array<ProfileBox, 3> kProfileBoxes{{
    {common::kRiderWeightKg, Field::txt_kg},
    {common::kRiderCurrentFatPercent, Field::txtCurrentBodyFatPercent},
    {common::kRiderTargetFatPercent, Field::txtDesiredBodyFatPercent},
}};

// The bounds are strict: a percentage of exactly 0 or 100 is refused.
bool IsPercentOfABody(float percent) {
    return percent > 0.0F && percent < kWholeBody;
}

}  // namespace

std::optional<double> IdealBodyWeightLbs(float weightLbs, float currentFatPercent,
                                         float desiredFatPercent) {
    // The negated comparison also refuses a NaN weight, because NaN fails every comparison.
    if (!(weightLbs > 0.0F) || !std::isfinite(weightLbs) || !IsPercentOfABody(currentFatPercent) ||
        !IsPercentOfABody(desiredFatPercent)) {
        return std::nullopt;
    }
    const double weight = weightLbs;
    // Example: 200 lbs at 25 % fat keeps 150 lbs lean; at a wanted 15 % that lean mass is 85 % of
    // the result, so 150 / 0.85 gives 176.47 lbs.
    const double leanLbs = weight - weight * currentFatPercent / kWholeBody;
    return leanLbs / ((kWholeBody - desiredFatPercent) / kWholeBody);
}

IdealBodyWeightModel::IdealBodyWeightModel(const char& decimalSeparator,
                                           storage::SettingsFiles mainIni)
    : FormModel(decimalSeparator), mainIni_(mainIni), rider_(std::move(mainIni)) {}

std::span<const IdealWeightRow> IdealBodyWeightModel::Rows() {
    using M = IdealBodyWeightModel;
    // The twin rules keep pounds and kg in step both ways at two decimals. Both weight rows run
    // WeightChanged after a change, while the percentage rows name cmd_calc_Click only for
    // afterStep.
    static constexpr std::array<IdealWeightRow, 4> kRows{{
        {.field = Field::txt_lbs,
         .name = "txt_lbs",
         .unit = "lbs",
         .length = {6},
         .keys = controls::kDecimalNumber,
         .up = SpinStep(1, 300),
         .down = SpinStep(-1, 50),
         .twin = Twin{Field::txt_kg, core::PoundsToKg, "0.00"},
         .afterChange = &M::WeightChanged,
         .spin = "spnLBS"},
        {.field = Field::txt_kg,
         .name = "txt_kg",
         .unit = "kg",
         .length = {4},
         .keys = controls::kDecimalNumber,
         .up = SpinStep(1, 200),
         .down = SpinStep(-1, 50),
         .twin = Twin{Field::txt_lbs, core::KgToPounds, "0.00"},
         .afterChange = &M::WeightChanged,
         .spin = "spnKG"},
        {.field = Field::txtCurrentBodyFatPercent,
         .name = "txtCurrentBodyFatPercent",
         .unit = "%",
         .length = {3},
         .keys = controls::kWholeNumber,
         .up = SpinStep(1, 100),
         .down = SpinStep(-1, 1),
         .afterStep = &M::cmd_calc_Click,
         .spin = "spnCurrentBodyFatPercent"},
        {.field = Field::txtDesiredBodyFatPercent,
         .name = "txtDesiredBodyFatPercent",
         .unit = "%",
         .length = {3},
         .keys = controls::kWholeNumber,
         .up = SpinStep(1, 100),
         .down = SpinStep(-1, 1),
         .afterStep = &M::cmd_calc_Click,
         .spin = "spnDesiredBodyFatPercent"},
    }};
    // Checked at compile time: the rows must stand in the order of the field enum.
    static_assert(controls::IsInFieldOrder<IdealWeightRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> IdealBodyWeightModel::NamedLabels() const {
    return {{"lblIBW", &lblIBW}};
}

storage::FormPlacement IdealBodyWeightModel::Form_Load() {
    // Each profile number is shown with the user's decimal separator.
    for (const ProfileBox& box : kProfileBoxes) {
        Assign(box.field, core::NumberToText(rider_.Number(box.setting), DecimalSeparator()));
    }
    const storage::FormPlacement placement = storage::ReadFormPlacement(
        mainIni_.toRead, kPlaceSection, "Top", "Left", kDefaultPlaceTwips, kDefaultPlaceTwips);
    // Calculating here gives the label its first result as the window loads.
    cmd_calc_Click();
    return placement;
}

void IdealBodyWeightModel::Form_Unload(const storage::FormPlacement& placement) {
    for (const ProfileBox& box : kProfileBoxes) {
        // Each box's text passes through storage::Dotted, given the user's separator, before it is
        // stored.
        rider_.Write(box.setting, storage::Dotted(Text(box.field), DecimalSeparator()));
    }
    storage::WriteFormPlacement(mainIni_.toWrite, kPlaceSection, "Top", "Left", placement);
}

void IdealBodyWeightModel::WeightChanged() {
    // When the change came from the twin rule, the calculation is skipped, so one typed weight
    // calculates once and not again for its twin.
    if (!isFollowingTwin()) {
        cmd_calc_Click();
    }
}

void IdealBodyWeightModel::cmd_calc_Click() {
    const char separator = DecimalSeparator();
    // Only the pound box is read; the kg box counts only through its twin.
    const float weightLbs = Single(Text(Field::txt_lbs));
    // The percentages are read as whole numbers are: the leading number, a full stop its
    // only separator.
    const auto current =
        static_cast<float>(core::LeadingValue(Text(Field::txtCurrentBodyFatPercent)));
    const auto desired =
        static_cast<float>(core::LeadingValue(Text(Field::txtDesiredBodyFatPercent)));
    const std::optional<double> idealLbs = IdealBodyWeightLbs(weightLbs, current, desired);
    // A weight at or below 0, or a percentage outside the open range 0 to 100, ends here with the
    // error text.
    if (!idealLbs) {
        lblIBW.caption = kIdealWeightError;
        return;
    }
    // The kg figure is cut to single precision before it is formatted as a single.
    const auto idealKg = static_cast<float>(*idealLbs * core::kKgPerPound);
    lblIBW.caption = core::FormatPattern(*idealLbs, "0.0", separator) + "lbs (" +
                     core::FormatPattern(idealKg, "0.0", separator, core::Precision::Single) +
                     "kg)";
}

}  // namespace calculators::ideal
