/*
 * The crank window's model. The row table makes the inch and cm boxes twins of each other, and
 * LegChanged calculates once per edit. cmd_calc_Click reads only the cm box, sets the recommended
 * length with the label, and colours it by range. Form_Load clears the boxes, fills them from the
 * stored inches in the leg section of crank.ini and calculates. Form_Unload writes the inch box
 * with a full stop, and writes the place. cmdUse_Click hands a length back only when it is
 * positive.
 */
#include "calculators/crank/crank_length_model.h"

#include <array>
#include <string>
#include <utility>

#include "core/number_text.h"
#include "core/units.h"
#include "storage/ini_file.h"
#include "storage/stored_values.h"

namespace calculators::crank {

namespace {

using Field = CrankField;
using controls::SpinStep;
using Twin = controls::TwinRule<CrankField>;

constexpr std::string_view kLegSection = "leg";
constexpr std::string_view kPlaceSection = "crank";
// Both the top and left default to one twip when no place is stored.
constexpr std::string_view kDefaultPlaceTwips = "1";
// The inside legs, in cm, the rule of thumb holds for.
constexpr float kShortestLegCm = 72.0F;
// Both limits are inclusive in range: a leg of exactly 72 or 96 cm shows in the in-range colour.
constexpr float kLongestLegCm = 96.0F;

}  // namespace

float RecommendedCrankLengthMm(float insideLegCm) {
    // An 80 cm leg gives 1.25 × 80 + 65 = 165 mm.
    return 1.25F * insideLegCm + 65.0F;
}

CrankLengthModel::CrankLengthModel(const char& decimalSeparator, storage::SettingsFiles crankIni)
    : FormModel(decimalSeparator), crankIni_(std::move(crankIni)) {}

std::span<const CrankRow> CrankLengthModel::Rows() {
    using M = CrankLengthModel;
    // Each row names the other box as its twin, with the conversion and pattern used to fill it; a
    // step calculates directly, and a change goes through LegChanged.
    static constexpr std::array<CrankRow, 2> kRows{{
        {.field = Field::txtInch,
         .name = "txtInch",
         .unit = "inch",
         .length = {4},
         .keys = controls::kDecimalNumber,
         .up = SpinStep(1, 39),
         .down = SpinStep(-1, 27),
         .twin = Twin{Field::txtCm, core::InchesToCm, "0.0"},
         .afterStep = &M::cmd_calc_Click,
         .afterChange = &M::LegChanged,
         .spin = "spnInch"},
        {.field = Field::txtCm,
         .name = "txtCm",
         .unit = "cm",
         .length = {4},
         .keys = controls::kDecimalNumber,
         .up = SpinStep(1, 98),
         .down = SpinStep(-1, 70),
         .twin = Twin{Field::txtInch, core::CmToInches, "0.0"},
         .afterStep = &M::cmd_calc_Click,
         .afterChange = &M::LegChanged,
         .spin = "spnCm"},
    }};
    // The build fails if the rows stop matching CrankField's order.
    static_assert(controls::IsInFieldOrder<CrankRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> CrankLengthModel::NamedLabels() const {
    return {{"lblOutput", &lblOutput}};
}

storage::FormPlacement CrankLengthModel::Form_Load() {
    // The boxes and the output are emptied before the stored value goes in, so nothing from a
    // previous opening remains.
    Assign(Field::txtInch, "");
    Assign(Field::txtCm, "");
    lblOutput.caption.clear();
    const std::string inches = storage::ReadIniString(kLegSection, "inch", "33", crankIni_.toRead);
    // The stored text is kept with a full stop; it is cleaned and rewritten in the user's
    // separator, so "33" shows as 33.
    Assign(Field::txtInch,
           core::NumberToText(core::nfnCleanDecimalString(inches), DecimalSeparator()));
    const storage::FormPlacement placement = storage::ReadFormPlacement(
        crankIni_.toRead, kPlaceSection, "Top", "Left", kDefaultPlaceTwips, kDefaultPlaceTwips);
    // Calculating here fills the label as soon as the window opens.
    cmd_calc_Click();
    return placement;
}

void CrankLengthModel::Form_Unload(const storage::FormPlacement& placement) {
    // Dotted turns the box's separator into a full stop, so the file does not depend on the user's
    // notation.
    storage::WriteIniString(kLegSection, "inch",
                            storage::Dotted(Text(Field::txtInch), DecimalSeparator()),
                            crankIni_.toWrite);
    storage::WriteFormPlacement(crankIni_.toWrite, kPlaceSection, "Top", "Left", placement);
}

void CrankLengthModel::LegChanged() {
    // Without this check, the edited box and the twin it fills would each calculate.
    if (!isFollowingTwin()) {
        cmd_calc_Click();
    }
}

void CrankLengthModel::cmd_calc_Click() {
    const char separator = DecimalSeparator();
    // Only the cm box is read; an inch edit reaches it through the twin.
    const float legCm = Single(Text(Field::txtCm));
    crankLengthMm_ = RecommendedCrankLengthMm(legCm);
    lblOutput.caption =
        "Recommended crank length = " +
        core::FormatPattern(crankLengthMm_, "0", separator, core::Precision::Single) + "mm (" +
        core::FormatPattern(crankLengthMm_ / core::kMillimetresPerInch, "0.0", separator) +
        "inch).";
    outputColour_ =
        legCm > kLongestLegCm || legCm < kShortestLegCm ? kOutOfRangeColour : kInRangeColour;
}

std::vector<controls::FieldResult> CrankLengthModel::cmdUse_Click() {
    // Written as a negation, so zero, negative and NaN lengths are all refused.
    if (!(crankLengthMm_ > 0.0F)) {
        Beep();
        return {};
    }
    // Handed back rounded to whole millimetres, in the user's separator.
    return {{"txt_crank_length", core::FormatPattern(crankLengthMm_, "0", DecimalSeparator(),
                                                     core::Precision::Single)}};
}

}  // namespace calculators::crank
