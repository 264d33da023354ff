#pragma once

// The resting energy window without a display: the rider's weight, height, age and sex in,
// the energy used at rest (Harris-Benedict) asleep, sitting or standing out, per day, hour
// and minute. Typing changes nothing until Calculate, a step, an activity or a change of
// sex. Use hands the per-minute figure to the main window's base load and keeps the rider
// in the shared rider profile; Exit writes nothing.

#include <span>
#include <string>
#include <vector>

#include "calculators/common/rider_profile.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::resting {

enum class RestingField { txt_rider_kg, txt_height_cm, txt_age };
class RestingEnergyModel;
using RestingRow = controls::FieldRow<RestingField, RestingEnergyModel>;

enum class Activity { Sleeping, Sitting, Standing };

struct RiderBody {
    float weightKg = 0.0f;
    float heightCm = 0.0f;
    float ageYears = 0.0f;
    bool isMale = true;
};

// Kilocalories a day at rest for that activity, in single precision.
float RestingKcalPerDay(const RiderBody& rider, Activity activity);

class RestingEnergyModel : public controls::FormModel<RestingField, RestingEnergyModel> {
public:
    // mainIni holds the rider profile.
    RestingEnergyModel(const char& decimalSeparator, storage::SettingsFiles mainIni);

    static std::span<const RestingRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Fills the boxes and the sex from the rider profile, then calculates.
    void Form_Load();

    void cmd_calc_Click();
    void opt_activity_Click(Activity activity);
    Activity CurrentActivity() const { return activity_; }
    // The sex button and its picture: "Female" becomes "Male", anything else "Female";
    // then Calculate.
    void cmd_sex_Click();
    // The per-minute result for the main window's base load, and the rider written to the
    // profile.
    std::vector<controls::FieldResult> cmd_use_Click();

    const std::string& Sex() const { return cmd_sex.caption; }
    float LastKcalPerMinute() const { return kcalPerMinute_; }

    controls::Label lbl_kcal_day;
    controls::Label lbl_kcal_hour;
    controls::Label lbl_kcal_min;
    controls::Label cmd_sex;

private:
    bool OwnStep(RestingField field, controls::StepDirection direction);

    common::RiderProfile rider_;
    Activity activity_ = Activity::Sitting;
    float kcalPerMinute_ = 0.0f;
};

}  // namespace calculators::resting
