#pragma once

// The oxygen requirement window without a display: the rider's power, weight and cadence
// in, the oxygen uptake in millilitres a minute out, by one of four equations. Typing
// changes nothing until Calculate, a step or a choice of equation. The window hands
// nothing back, but keeps the rider's weight in the shared rider profile.

#include <span>
#include <string>
#include <vector>

#include "calculators/common/rider_profile.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::oxygen {

enum class OxygenField { txt_watts, txt_kg, txt_rpm };
class OxygenModel;
using OxygenRow = controls::FieldRow<OxygenField, OxygenModel>;

// The equations, in the order the window's options stand.
enum class OxygenMethod { Berry, Latin, AcsmCycle, AcsmArm };

// Millilitres of oxygen a minute, in single precision, for power in watts, cadence in rpm
// and weight in kg.
float OxygenUptakeMlPerMin(OxygenMethod method, float watts, float rpm, float kg);

// What the window takes from the main window when it opens.
// The window's own settings file, in the settings folder.
inline constexpr const char* kSettingsFileName = "O2reqire.ini";

struct OxygenStart {
    double pedalWatts = 0.0;
    float cadenceRpm = 0.0f;
};

class OxygenModel : public controls::FormModel<OxygenField, OxygenModel> {
public:
    // oxygenIni keeps the window's place; mainIni the rider's weight.
    OxygenModel(const char& decimalSeparator, storage::SettingsFiles oxygenIni,
                storage::SettingsFiles mainIni);

    static std::span<const OxygenRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Fills the boxes from the main window's values and the rider's weight, calculates,
    // and returns the window's stored place.
    storage::FormPlacement Form_Load(const OxygenStart& start);
    // Writes the window's place and the rider's weight.
    void Form_Unload(const storage::FormPlacement& placement);

    void cmd_calc_Click();
    // A method option: the cadence shows for the Berry equation only; then Calculate.
    void opt_method_Click(OxygenMethod method);
    OxygenMethod Method() const { return method_; }

    controls::Label lbl_o2_ml_min;
    // The cadence row's captions, shown with the cadence box.
    controls::Label lbl_cadence_3{"Cadence"};
    controls::Label lbl_rpm{"rpm"};

private:
    bool OwnStep(OxygenField field, controls::StepDirection direction);
    void ShowCadenceInput();
    void KgChanged() { MakeBoxPositive(OxygenField::txt_kg); }
    void RpmChanged() { MakeBoxPositive(OxygenField::txt_rpm); }
    void MakeBoxPositive(OxygenField field);

    storage::SettingsFiles oxygenIni_;
    common::RiderProfile rider_;
    OxygenMethod method_ = OxygenMethod::Berry;
};

}  // namespace calculators::oxygen
