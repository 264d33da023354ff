#pragma once

// The atmospheric pressure window without a display. From a sea-level pressure, an
// altitude and an air temperature it works out the pressure at that altitude in five
// units, the volume of a mole of air at standard and at the current conditions (each also
// shown as a turning cube whose size stands for it) and the oxygen the air holds. Use hands
// the pressure at altitude and the temperature back to the main window.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls/form_elements.h"
#include "controls/form_model.h"
#include "controls/rotating_cuboid.h"
#include "storage/form_placement.h"

namespace calculators::altitude {

enum class AltitudeField {
    txt_altitude_meters,
    txt_altitude_feet,
    txt_deg_c,
    txt_deg_K,
    txt_sealevel_mb,
    txt_sealevel_inchHG,
};
class AltitudeModel;
using AltitudeRow = controls::FieldRow<AltitudeField, AltitudeModel>;

// The pressure at an altitude, from the barometric formula with a constant temperature.
struct AltitudePressure {
    double atmospheres = 0.0;
    double millipascals = 0.0;
};
// None when it cannot be worked out (a temperature at or below absolute zero, a value
// beyond range).
std::optional<AltitudePressure> PressureAtAltitude(double seaLevelMb, double altitudeM,
                                                   float kelvin);
// The side, in pixels, of the cube that stands for a molar volume in cubic metres; none
// when it would not fit a 16-bit size.
std::optional<std::int16_t> CubeSide(float molarVolumeM3);

// What the window opens with: the main window's remembered altitude and sea-level
// pressure, and its air temperature (deg C).
struct AltitudeOpening {
    float altitudeM = 0.0F;
    float seaLevelMb = 1013.0F;
    std::string temperatureC;
};

// What the main window remembers for the next opening after a Use.
struct AltitudeRemembered {
    float altitudeM = 0.0F;
    float seaLevelMb = 0.0F;
};

inline constexpr const char* kErrorCaption = "Error";
inline constexpr std::int32_t kStandardCubeColour = 4;
inline constexpr std::int32_t kCurrentCubeColour = 3;
inline constexpr std::int32_t kCubeIntervalMs = 50;

class AltitudeModel : public controls::FormModel<AltitudeField, AltitudeModel> {
public:
    // mainIni is the main settings file, which keeps the window's place.
    AltitudeModel(const char& decimalSeparator, storage::SettingsFiles mainIni);

    static std::span<const AltitudeRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;
    std::vector<controls::NamedPanel> NamedPanels() const override;

    // Fills the boxes from the main window's values with the calculation held off, then
    // calculates once; returns the window's stored place.
    storage::FormPlacement Form_Load(const AltitudeOpening& opening);
    // Stores the place the window closes at.
    void Form_Unload(const storage::FormPlacement& placement);
    // The window is drawn afresh: the results and the cubes with it.
    void Form_Paint() { Calculate(); }

    void Calculate();
    void cmd_calc_Click() { Calculate(); }
    // The pressure at altitude (mm Hg, whole) and the temperature for the main window's
    // boxes; none, with a beep, while there is no pressure worked out from the boxes as
    // they stand. The window then closes with its result flag set.
    std::optional<std::vector<controls::FieldResult>> cmd_use_Click();
    void cmd_exit_Click() { resultFlag_ = false; }
    // A press on the current-settings cube: the left button climbs 100 m, the right one
    // descends 100 m.
    enum class CubeButton { Left, Right };
    void ctlRotatingCuboid1_MouseDown(CubeButton button);
    // Moves both cubes' clock on.
    void Wait(double seconds);

    // The values the main window remembers after a Use.
    AltitudeRemembered Remembered() const;
    bool ResultFlag() const { return resultFlag_; }
    float baro() const { return baro_; }

    // While set, Calculate does nothing and the boxes' changes calculate nothing.
    bool mbFormIsLoading = false;

    controls::Panel fra_result;
    controls::Panel fra_air_volume{"Volume of 1 mole of air"};
    controls::Label lbl_result;
    controls::Label lbl_litre_per_moleSTP;
    controls::Label lbl_litre_per_mole_CURRENT;
    controls::Label lbl_grammesperlitreO2;
    controls::Label lbl_tent_oxygen;
    controls::Label lbl_tent_nitrogen;
    // The cube for the current settings, and the one for standard conditions.
    controls::RotatingCuboid ctlRotatingCuboid1;
    controls::RotatingCuboid ctlRotatingCuboid2;

    void txt_altitude_meters_Change();
    void BoxChanged();

private:
    void Fail();
    void ShowCube(controls::RotatingCuboid& cube, std::int16_t side, std::int32_t scheme);

    storage::SettingsFiles mainIni_;
    bool resultFlag_ = false;
    float baro_ = 0.0F;
    // Whether the results shown belong to the boxes as they stand.
    bool calculated_ = false;
    bool loaded_ = false;
};

}  // namespace calculators::altitude
