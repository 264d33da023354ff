#pragma once

// The protein requirement window without a display: the rider's weight in kg and in
// pounds, following each other, and the daily protein need in grams for a normal healthy
// adult, an endurance athlete and a sprinter or body builder. The weight is the rider's
// profile's, shared with the other body calculators; the window's place is kept in its
// own settings file. It hands nothing back.

#include <span>
#include <vector>

#include "calculators/common/rider_profile.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::protein {

// The window's own settings file, in the settings folder: its place on the screen.
inline constexpr const char* kSettingsFileName = "protein.ini";

enum class ProteinField { txt_kg, txt_lbs };
class ProteinModel;
using ProteinRow = controls::FieldRow<ProteinField, ProteinModel>;

class ProteinModel : public controls::FormModel<ProteinField, ProteinModel> {
public:
    // mainIni holds the rider's profile; proteinIni the window's place.
    ProteinModel(const char& decimalSeparator, storage::SettingsFiles mainIni,
                 storage::SettingsFiles proteinIni);

    static std::span<const ProteinRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Starts from the rider's stored weight, calculates, and returns the window's place.
    storage::FormPlacement Form_Load();
    // Stores the weight and the place the window closes at.
    void Form_Unload(const storage::FormPlacement& placement);

    // The three result lines from the weight in kg.
    void Calculate();
    void cmd_calc_Click() { Calculate(); }

    controls::Label lbl_protein;
    controls::Label lbl_endurence;
    controls::Label lbl_sprinters;

private:
    common::RiderProfile rider_;
    storage::SettingsFiles proteinIni_;
};

}  // namespace calculators::protein
