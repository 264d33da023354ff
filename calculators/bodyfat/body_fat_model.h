#pragma once

// The body fat window without a display: height and the neck and waist (and for a woman
// the hip) circumferences in, the body fat percentage by the circumference equations out.
// Every length is shown in inches and in centimetres, each box of a pair following the
// other; every change and every step recalculates. The window hands nothing back; it keeps
// the rider's measurements in the shared rider profile and its place in its own section.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculators/common/rider_profile.h"
#include "controls/colours.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::bodyfat {

enum class BodyFatField {
    txt_height_cm,
    txt_height_in,
    txtWaistCM,
    txtWaistINCH,
    txtNeckCM,
    txtNeckInch,
    txtHipCM,
    txtHipINCH,
};
class BodyFatModel;
using BodyFatRow = controls::FieldRow<BodyFatField, BodyFatModel>;

// Measurements in inches.
struct BodyMeasures {
    float heightInches = 0.0f;
    float waistInches = 0.0f;
    float neckInches = 0.0f;
    float hipInches = 0.0f;
    bool isMale = true;
};

// The body fat percentage, in single precision; none when the height, waist or neck (or
// for a woman the hip) is 0. A circumference sum of 0 or less counts as a logarithm of 0.
std::optional<float> BodyFatPercent(const BodyMeasures& measures);

inline constexpr const char* kBodyFatError = "ERROR!";
inline constexpr std::uint32_t kBodyFatColour = controls::colours::kBlue;

class BodyFatModel : public controls::FormModel<BodyFatField, BodyFatModel> {
public:
    // mainIni holds the rider profile and the window's place.
    BodyFatModel(const char& decimalSeparator, storage::SettingsFiles mainIni);

    static std::span<const BodyFatRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Fills the boxes and the sex from the rider profile, calculates, and returns the
    // window's stored place.
    storage::FormPlacement Form_Load();
    // Writes the rider's measurements and sex and the window's place.
    void Form_Unload(const storage::FormPlacement& placement);

    void cmd_calc_Click();
    // The sex button and its picture: "Female" becomes "Male", anything else "Female";
    // the hip row shows for anyone but "Male"; then Calculate.
    void cmd_sex_Click();
    const std::string& Sex() const { return cmd_sex.caption; }
    bool isHipShown() const { return Box(BodyFatField::txtHipINCH).visible; }

    controls::Label lblBodyFatPercentage;
    controls::Label cmd_sex{"Male"};
    // The hip row's captions: "Hip", "inches" and "cm".
    controls::Label Label2_4{"Hip"};
    controls::Label Label2_8{"inches"};
    controls::Label Label2_11{"cm"};

    // Every change of a box recalculates once its twin is in step.
    void FieldChanged();

private:
    void ShowHipRow();
    float InchValue(BodyFatField field);

    common::RiderProfile rider_;
    storage::SettingsFiles mainIni_;
    bool loading_ = false;
};

}  // namespace calculators::bodyfat
