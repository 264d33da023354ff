#pragma once

// The ideal body weight window without a display: the rider's weight (pounds and kg), the
// body fat he has and the body fat he wants, in; the weight he would have at the wanted
// body fat with the same lean mass, out. The weight and both percentages are the rider's
// profile in the main settings file, shared with the other body calculators. The window
// hands nothing back to the one that opened it.

#include <optional>
#include <span>
#include <vector>

#include "calculators/common/rider_profile.h"
#include "controls/form_elements.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::ideal {

enum class IdealWeightField { txt_lbs, txt_kg, txtCurrentBodyFatPercent, txtDesiredBodyFatPercent };
class IdealBodyWeightModel;
using IdealWeightRow = controls::FieldRow<IdealWeightField, IdealBodyWeightModel>;

inline constexpr const char* kIdealWeightError = "ERROR!";

// The weight in pounds whose lean part equals that of weightLbs at currentFatPercent, at
// desiredFatPercent; none unless the weight is above 0 and both percentages lie between
// 0 and 100 (a body of no lean mass or of nothing but fat has no such weight).
std::optional<double> IdealBodyWeightLbs(float weightLbs, float currentFatPercent,
                                         float desiredFatPercent);

class IdealBodyWeightModel : public controls::FormModel<IdealWeightField, IdealBodyWeightModel> {
public:
    // mainIni is the main settings file: the rider's profile and the window's place.
    IdealBodyWeightModel(const char& decimalSeparator, storage::SettingsFiles mainIni);

    static std::span<const IdealWeightRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Fills the boxes from the rider's profile, calculates, and returns the window's place.
    storage::FormPlacement Form_Load();
    // Writes the boxes back into the rider's profile, and the window's place.
    void Form_Unload(const storage::FormPlacement& placement);

    // The ideal weight into lblIBW, or "ERROR!" when there is none.
    void cmd_calc_Click();

    controls::Label lblIBW;

private:
    // A weight box changed: one calculation, once its twin is in step.
    void WeightChanged();

    storage::SettingsFiles mainIni_;
    common::RiderProfile rider_;
};

}  // namespace calculators::ideal
