#pragma once

// The body mass index window without a display: the rider's height (metres and inches)
// and weight (kg and pounds), each pair following each other, give the index with its
// grade and the weight range counted as ideal for the height. Height and weight are the
// rider's profile's, shared with the other body calculators, and the window's place is
// kept beside them in the main settings file. It hands nothing back.

#include <span>
#include <string_view>
#include <vector>

#include "calculators/common/rider_profile.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::bmi {

enum class BmiField { txt_metres, txt_in, txt_kg, txt_lbs };
class BmiModel;
using BmiRow = controls::FieldRow<BmiField, BmiModel>;

inline constexpr const char* kErrorText = "ERROR";

// The grade of a body mass index; a value on a boundary takes the lower grade.
std::string_view BmiGrade(float bmi);

class BmiModel : public controls::FormModel<BmiField, BmiModel> {
public:
    // mainIni holds the rider's profile and the window's place.
    BmiModel(const char& decimalSeparator, storage::SettingsFiles mainIni);

    static std::span<const BmiRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Starts from the rider's stored weight and height, calculates, and returns the
    // window's place.
    storage::FormPlacement Form_Load();
    // Stores the weight, the height and the place the window closes at.
    void Form_Unload(const storage::FormPlacement& placement);

    // The index, its grade and the ideal range; a height of 0 or less (or none) shows
    // "ERROR" in both labels, with a beep.
    void Calculate();
    void cmd_calc_Click() { Calculate(); }

    controls::Label lbl_ideal_weight;
    controls::Label lbl_bmi;

private:
    storage::SettingsFiles mainIni_;
    common::RiderProfile rider_;
    // Set while the stored values are put in, so that the half-filled window calculates
    // nothing (and does not beep for a missing height).
    bool loading_ = false;
};

}  // namespace calculators::bmi
