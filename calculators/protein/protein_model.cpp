/*
 * Keeps the protein calculator's state: two weight boxes, kg and pounds, each naming the other as
 * its twin with a conversion and a two-decimal format, and three result labels that Calculate
 * rewrites from the kg box alone. Form_Load fills the kg box from the rider profile and reads the
 * window's place. Form_Unload writes both back, so a load must come before the unload that stores
 * them.
 */
#include "calculators/protein/protein_model.h"

#include <array>
#include <string>
#include <utility>

#include "core/number_text.h"
#include "core/units.h"
#include "storage/stored_values.h"

namespace calculators::protein {

namespace {

using controls::SpinStep;
using Field = ProteinField;
using Twin = controls::TwinRule<ProteinField>;

// The section of protein.ini that holds the window's top and left.
constexpr std::string_view kSection = "Main";
// Grams of protein a day per kg of body weight.
constexpr double kNormalAdult = 0.8;
// This is the lower bound of both athlete ranges; the endurance and sprinter lines differ only in
// their upper bound.
constexpr double kAthleteLow = 1.2;
constexpr double kEnduranceHigh = 1.4;
constexpr double kSprinterHigh = 1.7;

// Both rows end in Calculate, which reads only txt_kg.
constexpr std::array<ProteinRow, 2> kRows{{
    {.field = Field::txt_kg,
     .name = "txt_kg",
     .unit = "kg",
     .length = controls::LengthRule{4},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(1, 500),
     .down = SpinStep(-1, 18),
     .twin = Twin{Field::txt_lbs, core::KgToPounds, "0.00"},
     .afterChange = &ProteinModel::Calculate,
     .spin = "spnKG"},
    {.field = Field::txt_lbs,
     .name = "txt_lbs",
     .unit = "lbs",
     .length = controls::LengthRule{5},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(1, 900),
     .down = SpinStep(-1, 9),
     .twin = Twin{Field::txt_kg, core::PoundsToKg, "0.00"},
     .afterChange = &ProteinModel::Calculate,
     .spin = "spnLBS"},
}};

}  // namespace

ProteinModel::ProteinModel(const char& decimalSeparator, storage::SettingsFiles mainIni,
                           storage::SettingsFiles proteinIni)
    : FormModel(decimalSeparator), rider_(std::move(mainIni)), proteinIni_(std::move(proteinIni)) {}

std::span<const ProteinRow> ProteinModel::Rows() {
    // Rows must be listed in ProteinField order; a reordering fails to compile rather than pairing
    // a row with the wrong box.
    static_assert(controls::IsInFieldOrder<ProteinRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> ProteinModel::NamedLabels() const {
    return {{"lbl_protein", &lbl_protein},
            {"lbl_endurence", &lbl_endurence},
            {"lbl_sprinters", &lbl_sprinters}};
}

storage::FormPlacement ProteinModel::Form_Load() {
    Assign(Field::txt_kg,
           core::NumberToText(rider_.Number(common::kRiderWeightKg), DecimalSeparator()));
    const storage::FormPlacement placement =
        storage::ReadFormPlacement(proteinIni_.toRead, kSection, "top", "left", "2040", "1230");
    // Calculate runs after the weight is assigned, so the first captions already use the stored
    // weight.
    Calculate();
    return placement;
}

void ProteinModel::Form_Unload(const storage::FormPlacement& placement) {
    rider_.Write(common::kRiderWeightKg, storage::Dotted(Text(Field::txt_kg), DecimalSeparator()));
    storage::WriteFormPlacement(proteinIni_.toWrite, kSection, "top", "left", placement);
}

void ProteinModel::Calculate() {
    const float kg = Single(Text(Field::txt_kg));
    // Each figure is held in single precision and shown with a space after it.
    const auto grams = [this, kg](double perKg) {
        // For 70 kg the normal line is 0.8 × 70 = 56.0, giving "Normal healthy adult: 56.0
        // gram/day  (minimum)". The pattern's trailing space is why the endurance line reads "84.0
        // - 98.0 gram/day" with two spaces.
        return core::FormatPattern(static_cast<float>(perKg * kg), "0.0 ", DecimalSeparator(),
                                   core::Precision::Single);
    };
    lbl_protein.caption =
        "Normal healthy adult: " + grams(kNormalAdult) + "gram/day" + "  (minimum)";
    lbl_endurence.caption =
        "Endurance athletes: " + grams(kAthleteLow) + " - " + grams(kEnduranceHigh) + "gram/day";
    lbl_sprinters.caption = "Sprinters/body builders: " + grams(kAthleteLow) + " - " +
                            grams(kSprinterHigh) + "gram/day";
}

}  // namespace calculators::protein
