/*
 * Computes resting energy for the window with no display. RestingKcalPerDay applies the
 * sex-specific Harris-Benedict formula in float, then scales the result by the chosen activity.
 * The model reads the rider's weight, height (metres in the profile, centimetres in the box), age
 * and sex from the shared rider profile. It recalculates on Load, Calculate, an activity, a sex
 * change and each step, keeping the per-minute figure for Use. Use returns that figure and writes
 * the boxes back to the profile.
 */
#include "calculators/resting/resting_energy_model.h"

#include <array>
#include <optional>
#include <utility>

#include "calculators/common/sex_symbol.h"
#include "calculators/common/step_within_range.h"
#include "core/number_text.h"

namespace calculators::resting {

namespace {

using Field = RestingField;

// Both ends of the range are allowed values for a step.
constexpr common::StepRange kStepRange{0.0, 999.0};
// Sitting and standing against lying still, as the double quotients 1.4 / 1.1 and
// 1.7 / 1.1.
constexpr double kSittingFactor = 1.2727272727272725;
constexpr double kStandingFactor = 1.5454545454545452;
constexpr double kCmPerMetre = 100.0;
constexpr float kHoursPerDay = 24.0f;
constexpr float kMinutesPerDay = 1440.0f;

}  // namespace

float RestingKcalPerDay(const RiderBody& rider, Activity activity) {
    // Worked example for a male rider of 70 kg, 175 cm and 30 years: 962.64 + 66.473 + 875.525 −
    // 202.65 = 1701.988 kcal/day lying still.
    float perDay =
        rider.isMale
            ? 13.752f * rider.weightKg + 66.473f + 5.003f * rider.heightCm - 6.755f * rider.ageYears
            : 9.563f * rider.weightKg + 655.096f + 1.85f * rider.heightCm - 4.676f * rider.ageYears;
    switch (activity) {
        // Sleeping keeps the base value unchanged.
        case Activity::Sleeping:
            break;
        case Activity::Sitting:
            // The product is taken in double and rounded back to float; for the example, 1701.988
            // × 14/11 ≈ 2166.17 kcal/day sitting.
            perDay = static_cast<float>(perDay * kSittingFactor);
            break;
        case Activity::Standing:
            perDay = static_cast<float>(perDay * kStandingFactor);
            break;
    }
    return perDay;
}

RestingEnergyModel::RestingEnergyModel(const char& decimalSeparator, storage::SettingsFiles mainIni)
    : FormModel(decimalSeparator), rider_(std::move(mainIni)) {}

std::span<const RestingRow> RestingEnergyModel::Rows() {
    using M = RestingEnergyModel;
    static constexpr auto kRows = std::to_array<RestingRow>({
        {.field = Field::txt_rider_kg,
         .name = "txt_rider_kg",
         .unit = "kg",
         .length = {6},
         .keys = controls::kDecimalNumber,
         .modeStep = &M::OwnStep,
         .spin = "spn_kg"},
        {.field = Field::txt_height_cm,
         .name = "txt_height_cm",
         .unit = "cm",
         .length = {6},
         .keys = controls::kDecimalNumber,
         .modeStep = &M::OwnStep,
         .spin = "spn_cm"},
        {.field = Field::txt_age,
         .name = "txt_age",
         .unit = "years",
         .length = {3},
         .keys = controls::kDecimalNumber,
         .modeStep = &M::OwnStep,
         .spin = "spn_age"},
    });
    // Checked at compile time: the rows must follow the order of RestingField.
    static_assert(controls::IsInFieldOrder<RestingRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> RestingEnergyModel::NamedLabels() const {
    return {{"lbl_kcal_day", &lbl_kcal_day},
            {"lbl_kcal_hour", &lbl_kcal_hour},
            {"lbl_kcal_min", &lbl_kcal_min},
            {"cmd_sex", &cmd_sex}};
}

void RestingEnergyModel::Form_Load() {
    const char separator = DecimalSeparator();
    Assign(Field::txt_rider_kg,
           core::NumberToText(rider_.Number(common::kRiderWeightKg), separator));
    Assign(Field::txt_height_cm,
           core::NumberToText(rider_.Number(common::kRiderHeightMetres) * kCmPerMetre, separator));
    Assign(Field::txt_age, core::NumberToText(rider_.Number(common::kRiderAgeYears), separator));
    cmd_sex.caption = rider_.Text(common::kRiderSex);
    // Calculating once here fills the labels as soon as the window opens.
    cmd_calc_Click();
}

void RestingEnergyModel::cmd_calc_Click() {
    RiderBody rider;
    rider.weightKg = Single(Text(Field::txt_rider_kg));
    rider.heightCm = Single(Text(Field::txt_height_cm));
    rider.ageYears = Single(Text(Field::txt_age));
    // Only a caption equal to kMale selects the male formula; every other caption, including an
    // empty one, uses the female formula.
    rider.isMale = cmd_sex.caption == common::kMale;
    const float perDay = RestingKcalPerDay(rider, activity_);
    const char separator = DecimalSeparator();
    constexpr core::Precision kSingle = core::Precision::Single;
    // For the sitting example, 2166.17 / 1440 ≈ 1.50 kcal/min and 2166.17 / 24 ≈ 90.3 kcal/hour.
    kcalPerMinute_ = perDay / kMinutesPerDay;
    lbl_kcal_day.caption = core::FormatPattern(perDay, "0", separator, kSingle) + " kcal/day";
    lbl_kcal_hour.caption =
        core::FormatPattern(perDay / kHoursPerDay, "0.0", separator, kSingle) + " kcal/hour";
    lbl_kcal_min.caption =
        core::FormatPattern(kcalPerMinute_, "0.00", separator, kSingle) + " kcal/min";
}

void RestingEnergyModel::opt_activity_Click(Activity activity) {
    activity_ = activity;
    cmd_calc_Click();
}

void RestingEnergyModel::cmd_sex_Click() {
    cmd_sex.caption = std::string(common::ToggledSex(cmd_sex.caption));
    cmd_calc_Click();
}

std::vector<controls::FieldResult> RestingEnergyModel::cmd_use_Click() {
    std::vector<controls::FieldResult> results{
        {"txt_resting_kcal",
         core::FormatPattern(kcalPerMinute_, "0.00", DecimalSeparator(), core::Precision::Single)}};
    // The profile receives the boxes' current text, cleaned to numbers, rather than the values
    // held by the last calculation.
    rider_.WriteNumber(common::kRiderWeightKg,
                       core::nfnCleanDecimalString(Text(Field::txt_rider_kg)));
    // The box's centimetres are stored back as metres, so 175 becomes 1.75.
    rider_.WriteNumber(common::kRiderHeightMetres,
                       core::nfnCleanDecimalString(Text(Field::txt_height_cm)) / kCmPerMetre);
    rider_.WriteNumber(common::kRiderAgeYears, core::nfnCleanDecimalString(Text(Field::txt_age)));
    rider_.Write(common::kRiderSex, cmd_sex.caption);
    return results;
}

// Every box steps by one within 0 to 999 and recalculates; a step out of that range beeps
// and changes nothing.
bool RestingEnergyModel::OwnStep(Field field, controls::StepDirection direction) {
    if (const std::optional<std::string> stepped =
            common::StepWithinRange(Text(field), direction, kStepRange, DecimalSeparator())) {
        Assign(field, *stepped);
        cmd_calc_Click();
    } else {
        Beep();
    }
    // Returns true in both cases, since the step has been handled here whether it moved the value
    // or beeped.
    return true;
}

}  // namespace calculators::resting
