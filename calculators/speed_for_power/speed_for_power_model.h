#pragma once

// The speed for power window without a display: the rider names a power at the pedals,
// in watts or in watts per kg of bike and rider (the two boxes follow each other), and
// the window shows the road speed at which the main window's set-up needs that power, the
// time that speed takes over the main window's distance, the energy of that ride by the
// main window's energy method, and where the power goes at that speed. Use hands the
// speed back to the main window's mph box. The power and the window's place are kept in
// the main settings file.

#include <span>
#include <string>
#include <vector>

#include "controls/form_elements.h"
#include "controls/form_model.h"
#include "core/energy.h"
#include "core/power_model.h"
#include "core/speed_for_power.h"
#include "storage/form_placement.h"

namespace calculators::speed_for_power {

inline constexpr const char* kSection = "SpeedForPower";
inline constexpr const char* kDefaultWatts = "200";

// The main window's set-up the window works from.
struct SpeedForPowerOpening {
    core::RideInputs ride;
    double distanceKm = 0.0;
    core::EnergyMethod energyMethod = core::EnergyMethod::CalorificEfficiency;
    float calorificEfficiencyPercent = 0.0F;
    float restingKcalPerMinute = 0.0F;
};

// Every figure of the window for one target power, as numbers and as the texts shown.
struct SpeedForPowerFigures {
    double targetWatts = 0.0;
    core::SpeedForPowerResult result;  // in km/h
    double speedKmh = 0.0;
    double speedMph = 0.0;
    double wattsPerKg = 0.0;
    double seconds = 0.0;        // over the distance; 0 without a speed
    core::PowerBreakdown power;  // at the speed
    core::EnergyTexts energy;
    bool hasSpeed() const { return result.isReachable() && speedKmh > 0.0; }
};

// The figures for a target power on the set-up; texts in the user's notation.
SpeedForPowerFigures SolveSpeedForPower(const SpeedForPowerOpening& opening, double targetWatts,
                                        char decimalSeparator);

// The mph box's text for a speed: as many decimals as its six characters hold, at most three.
std::string MphBoxText(double mph, char decimalSeparator);

enum class SpeedForPowerField { txt_watts, txt_watts_per_kg };
class SpeedForPowerModel;
using SpeedForPowerRow = controls::FieldRow<SpeedForPowerField, SpeedForPowerModel>;

class SpeedForPowerModel : public controls::FormModel<SpeedForPowerField, SpeedForPowerModel> {
public:
    // mainIni is the main settings file, which keeps the window's power and place; opening
    // is the main window's set-up the window works from.
    SpeedForPowerModel(const char& decimalSeparator, storage::SettingsFiles mainIni,
                       const SpeedForPowerOpening& opening);

    static std::span<const SpeedForPowerRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Starts from the stored power, calculates, and returns the window's place.
    storage::FormPlacement Form_Load();
    // Stores the power and the place the window closes at.
    void Form_Unload(const storage::FormPlacement& placement);

    void cmd_calc_Click() { Calculate(); }
    // The speed for the main window's mph box; the main window then recalculates. Only
    // while there is a speed to hand back.
    std::vector<controls::FieldResult> cmdUse_Click() const;
    bool isUseEnabled() const { return figures_.hasSpeed(); }
    const SpeedForPowerFigures& Figures() const { return figures_; }

    controls::Label lbl_weight;
    controls::Label lbl_speed_kmh, lbl_speed_mph, lbl_outcome;
    controls::Label lbl_time, lbl_kcal, lbl_kjoule, lbl_kcal_per_min;
    controls::Label lbl_rolling_watts, lbl_gravity_watts, lbl_drag_watts, lbl_dynamo_watts,
        lbl_r_wheel_watts, lbl_trans_watts, lbl_pedals_watts;

    // What a change of either power box runs: the other box follows, then the figures.
    void WattsChanged();
    void WattsPerKgChanged();

private:
    void Calculate();
    void ShowFigures();
    void ShowSpeedAndPower();

    storage::SettingsFiles mainIni_;
    SpeedForPowerOpening opening_;
    SpeedForPowerFigures figures_;
    bool followingPower_ = false;
};

}  // namespace calculators::speed_for_power
