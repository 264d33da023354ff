#pragma once

// The wind chill window without a display: wind speed (mph and km/h), air temperature
// (deg C and deg F) and skin temperature in, the heat bare skin loses and the still-air
// temperature that chills as much out. The view copies box texts in, runs the operations,
// shows the labels and the skin box's text colour, and plays the beeps. The window hands
// nothing back to the one that opened it.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "controls/colours.h"
#include "controls/form_model.h"
#include "storage/form_placement.h"

namespace calculators::chill {

// The window's own settings file, beside the main one.
inline constexpr const char* kSettingsFileName = "Chill.ini";

// What the window takes from the main window when it opens.
struct ChillStart {
    std::string airTemperature;  // the main window's txt_temp, deg C
    float windKmh = 0.0f;        // its apparent wind or, with a turbo, its wind speed field
};

enum class ChillField { txt_mph, txt_kmh, txt_air_temp, txt_farenheight, txtSkinCentigrade };
class ChillModel;
using ChillRow = controls::FieldRow<ChillField, ChillModel>;

inline constexpr std::uint32_t kSkinTooWarmColour = controls::colours::kRed;
inline constexpr std::uint32_t kSkinTooColdColour = controls::colours::kCyan;
inline constexpr std::uint32_t kSkinNormalColour = controls::colours::kBlack;

class ChillModel : public controls::FormModel<ChillField, ChillModel> {
public:
    // chillIni is the window's own settings file (its place on the screen).
    ChillModel(const char& decimalSeparator, storage::SettingsFiles chillIni);

    static std::span<const ChillRow> Rows();

    // Fills the boxes from the main window's values, reads the window's place and
    // calculates.
    storage::FormPlacement Form_Load(const ChillStart& start);
    // Writes the window's place.
    void Form_Unload(const storage::FormPlacement& placement);

    // Heat loss and equivalent temperature from the boxes, into the result labels; the
    // skin temperature box is coloured (with a beep) when it lies outside 30 to 36 deg C.
    void Calculate();
    void cmd_calc_Click() { Calculate(); }

    std::uint32_t SkinTextColour() const { return skinColour_; }
    std::vector<controls::NamedLabel> NamedLabels() const override;

    controls::Label lbl_equiv_rate;
    controls::Label lbl_kj_m2_hour;
    controls::Label lbl_kcal_m2_hour;
    controls::Label lbl_equiv_temp;
    controls::Label Label1_3{"C"};
    controls::Label Label1_5{"F"};
    controls::Label Label1_8{"C"};

    // The change actions of the unit boxes: one calculation per change of a unit box,
    // once its twin is in step.
    void MphChanged() { UnitFieldChanged(Field::txt_mph); }
    void KmhChanged() { UnitFieldChanged(Field::txt_kmh); }
    void AirChanged() { UnitFieldChanged(Field::txt_air_temp); }
    void FahrenheitChanged() { UnitFieldChanged(Field::txt_farenheight); }

private:
    void UnitFieldChanged(Field field);

    // Set while a unit box's change is being handled, so that its twin's change made
    // meanwhile calculates nothing.
    bool isBusy() const { return isFollowingTwin(); }

    storage::SettingsFiles chillIni_;
    std::uint32_t skinColour_ = kSkinNormalColour;
};

}  // namespace calculators::chill
