/*
 * Holds the oxygen window's three boxes, the chosen equation and the result label. Form_Load fills
 * the boxes from OxygenStart and the rider's weight, reads the place from the window's own
 * settings file, and calculates. Form_Unload writes the place back there and the weight to the
 * rider profile. Calculate, a step through OwnStep and opt_method_Click all end in cmd_calc_Click,
 * which reads the boxes and calls OxygenUptakeMlPerMin with method_.
 */
#include "calculators/oxygen/oxygen_model.h"

#include <array>
#include <optional>
#include <utility>

#include "calculators/common/step_within_range.h"
#include "core/key_filter.h"
#include "core/number_text.h"

namespace calculators::oxygen {

namespace {

using Field = OxygenField;

constexpr std::string_view kPlaceSection = "Main";
constexpr common::StepRange kStepRange{0.0, 999.0};

}  // namespace

// Only the Berry equation uses rpm, which is why ShowCadenceInput hides the cadence row for the
// others.
float OxygenUptakeMlPerMin(OxygenMethod method, float watts, float rpm, float kg) {
    switch (method) {
        case OxygenMethod::Berry:
            return 10.9f * watts + 8.2f * rpm + 8.3f * kg - 559.6f;
        case OxygenMethod::Latin:
            return 1.98f * (6.0f * watts) + (3.5f * kg) / 260.0f;
        case OxygenMethod::AcsmCycle:
            return 2.0f * (6.0f * watts) + 3.5f * kg;
        case OxygenMethod::AcsmArm:
            return 3.0f * (6.0f * watts) + 3.5f * kg;
    }
    // Reached only for a value outside the four enumerators.
    return 0.0f;
}

OxygenModel::OxygenModel(const char& decimalSeparator, storage::SettingsFiles oxygenIni,
                         storage::SettingsFiles mainIni)
    : FormModel(decimalSeparator), oxygenIni_(std::move(oxygenIni)), rider_(std::move(mainIni)) {}

std::span<const OxygenRow> OxygenModel::Rows() {
    using M = OxygenModel;
    // No row has up or down steps; each names OwnStep instead. Only kg and rpm run a check after a
    // change, so a negative power stays as typed.
    static constexpr auto kRows = std::to_array<OxygenRow>({
        {.field = Field::txt_watts,
         .name = "txt_watts",
         .unit = "W",
         .length = {5},
         .keys = controls::kDecimalNumber,
         .modeStep = &M::OwnStep,
         .spin = "spn_watts"},
        {.field = Field::txt_kg,
         .name = "txt_kg",
         .unit = "kg",
         .length = {4},
         .keys = controls::kDecimalNumber,
         .afterChange = &M::KgChanged,
         .modeStep = &M::OwnStep,
         .spin = "spn_kg"},
        {.field = Field::txt_rpm,
         .name = "txt_rpm",
         .unit = "rpm",
         .length = {3},
         .keys = controls::kDecimalNumber,
         .afterChange = &M::RpmChanged,
         .modeStep = &M::OwnStep,
         .spin = "spn_rpm"},
    });
    static_assert(controls::IsInFieldOrder<OxygenRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> OxygenModel::NamedLabels() const {
    return {{"lbl_o2_ml_min", &lbl_o2_ml_min},
            {"lbl_cadence_3", &lbl_cadence_3},
            {"lbl_rpm", &lbl_rpm}};
}

storage::FormPlacement OxygenModel::Form_Load(const OxygenStart& start) {
    const char separator = DecimalSeparator();
    Assign(Field::txt_watts, core::FormatPattern(start.pedalWatts, "0.0", separator));
    Assign(Field::txt_kg, core::NumberToText(rider_.Number(common::kRiderWeightKg), separator));
    // The place comes from the window's own file, with fixed defaults when none is stored.
    const storage::FormPlacement placement =
        storage::ReadFormPlacement(oxygenIni_.toRead, kPlaceSection, "top", "left", "2040", "1230");
    // Cadence is shown with no decimals, while power has one.
    Assign(Field::txt_rpm, core::FormatPattern(start.cadenceRpm, "0", separator));
    // The cadence row is set for the current method_ before the first calculation; method_ starts
    // as Berry.
    ShowCadenceInput();
    cmd_calc_Click();
    return placement;
}

void OxygenModel::Form_Unload(const storage::FormPlacement& placement) {
    storage::WriteFormPlacement(oxygenIni_.toWrite, kPlaceSection, "top", "left", placement);
    // The weight goes to the shared profile with its separator passed through DecimalToDot.
    rider_.Write(common::kRiderWeightKg,
                 core::DecimalToDot(Text(Field::txt_kg), DecimalSeparator()));
}

void OxygenModel::cmd_calc_Click() {
    const float watts = Single(Text(Field::txt_watts));
    const float rpm = Single(Text(Field::txt_rpm));
    const float kg = Single(Text(Field::txt_kg));
    const float uptake = OxygenUptakeMlPerMin(method_, watts, rpm, kg);
    // Example: an uptake of 2500 gives "V02 = 2500 ml Oxygen / minute"; the pattern's trailing
    // space sits before the unit.
    lbl_o2_ml_min.caption =
        "V02 = " + core::FormatPattern(uptake, "0 ", DecimalSeparator(), core::Precision::Single) +
        "ml Oxygen / minute";
}

void OxygenModel::opt_method_Click(OxygenMethod method) {
    method_ = method;
    ShowCadenceInput();
    cmd_calc_Click();
}

void OxygenModel::ShowCadenceInput() {
    // The visibility is kept in the model, so both the window's ShowCadenceRow and the script's
    // OtherTexts read it from the box.
    const bool shown = method_ == OxygenMethod::Berry;
    Box(Field::txt_rpm).visible = shown;
    lbl_cadence_3.visible = shown;
    lbl_rpm.visible = shown;
}

// Every box steps by one within 0 to 999 and recalculates; a step out of that range beeps
// and changes nothing.
bool OxygenModel::OwnStep(Field field, controls::StepDirection direction) {
    if (const std::optional<std::string> stepped =
            common::StepWithinRange(Text(field), direction, kStepRange, DecimalSeparator())) {
        Assign(field, *stepped);
        cmd_calc_Click();
    } else {
        Beep();
    }
    // Returns true whether or not the step happened.
    return true;
}

void OxygenModel::MakeBoxPositive(Field field) {
    // When MakePositive returns a text, the model beeps and the box takes that text; with no value
    // the box is left as it is.
    if (const std::optional<std::string> positive =
            core::MakePositive(Text(field), DecimalSeparator())) {
        Beep();
        Assign(field, *positive);
    }
}

}  // namespace calculators::oxygen
