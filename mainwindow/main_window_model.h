#pragma once

// The main window's logic without a display. Field texts in, label texts out: the view
// copies a box's new text in with TextChanged, presses buttons and steps through the
// operations below, then shows the texts and plays the UiEvents (beeps, messages,
// focus). The model never draws; the view never computes.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/altitude/altitude_model.h"
#include "calculators/chill/chill_model.h"
#include "calculators/drag/drag_coefficient_model.h"
#include "calculators/speed_for_power/speed_for_power_model.h"
#include "calculators/tyre_table/tyre_table_model.h"
#include "controls/colours.h"
#include "controls/form_model.h"
#include "core/app_state.h"
#include "core/decimal_separator.h"
#include "core/energy.h"
#include "core/power_model.h"
#include "core/thrust.h"
#include "gearlink/exchange_buffer.h"
#include "gearlink/gear_set.h"
#include "gearlink/topic.h"
#include "graph/power_graph.h"
#include "mainwindow/main_window_hooks.h"
#include "mainwindow/program_paths.h"
#include "storage/form_placement.h"
#include "storage/ride_file.h"

namespace mainwindow {

using controls::kProgramTitle;
using controls::Label;
using controls::MessageIcon;
using controls::Panel;
using controls::TextBox;
using controls::UiEvent;
using controls::UiEvents;

// The base address of the maker's web site until the settings give another.
inline constexpr std::string_view kDefaultWebSite = "https://www.tolvane.example/";

// Every text box of the main window, in the order of its rows.
enum class Field {
    txt_CD,
    txt_area,
    txt_rolling_coefficient,
    txt_vertical_load_kg,
    txt_t_efficiency,
    txt_mph,
    txt_kmh,
    txt_dist_miles,
    txt_dist_km,
    txt_hrs,
    txt_min,
    txt_sec,
    txt_resting_kcal,
    txt_cal_efficiency,
    txt_gradient,
    txt_temp,
    txt_farenheight,
    txt_baro,
    txt_inch_hg,
    txt_humid,
    txt_air_density,
    txt_windspeed_mph,
    txt_windspeed_kmh,
    txtWindAngleDegrees,
    txt_dynamo,
    txt_chainring,
    txt_freewheel,
    txt_tyre_circ,
    txt_crank_length,
};

class MainWindowModel;
using MainFieldRow = controls::FieldRow<Field, MainWindowModel>;

enum class ComputedQuantity { Time, Speed, Distance };

inline constexpr const char* kShowGraph = "Show Graph";
inline constexpr const char* kHideGraph = "Hide Graph";

inline constexpr std::uint32_t kModeBlue = controls::colours::kBlue;
inline constexpr std::uint32_t kModeYellow = controls::colours::kYellow;

// The "Main" settings a start restores, as stored text; the defaults are a first start's.
struct StartValues {
    std::string baro = "760";
    std::string temp = "20";
    std::string humid = "50";
    std::string mph = "35";
    std::string airDensity = "1.225";
    std::string hrs = "1";
    std::string min = "0";
    std::string sec = "0";
    std::string chainring = "52";
    std::string freewheel = "14";
    bool airMethod1 = false;
    bool kcalMethod1 = true;
    std::string rideFilePath;
};

// A validation message that stopped an operation, and the box it is about.
struct ValidationError {
    std::string message;
    std::string field;
};

class MainWindowModel : public controls::FormModel<Field, MainWindowModel>,
                        public gearlink::GearPushReceiver {
public:
    explicit MainWindowModel(core::AppState& app, MainWindowHooks* hooks = nullptr);

    // The field table: one row per box.
    static std::span<const MainFieldRow> Rows();

    // ---- labels ------------------------------------------------------------------
    Label lbl_rolling_resistance_watt, lbl_rolling_resistance_hp, lbl_gravity_watts, lbl_gravity_hp,
        lbl_drag_watts, lbl_drag_horsepower, lbl_trans_watt, lbl_trans_hp;
    Label lbl_dynamo_watts, lbl_dynamo_hp;
    Label lbl_r_wheel_watts, lbl_r_wheel_hp, lbl_pedals_watts, lbl_pedals_hp;
    // The pedal power per kg of bike and rider; hidden while no power is needed.
    Label lbl_watts_per_kg;
    Label lbl_kcal_per_min, lbl_kj_per_min, lbl_kcal, lbl_kjoule, lbl_kcal_per_mile, lbl_kj_per_km;
    Label lbl_dist_km, lbl_dist_miles;
    Label lblBikeAirSpeed, lblCorrectedWindSpeed, lblChill;
    Label lbl_turbo_watts, lbl_turbo_hp;
    Label lbl_thrust_title, lbl_rpm, lbl_thrust_kg, lbl_thrust_lbs, lblPedalSpeedTitle,
        lblPedalSpeedImp, lblPedalSpeedmetric, lblRPMPedals, lblFreeWheelingIndicator;
    Label lbl_file, dde_trigger;
    // The gear calculator's items as the last pull received them (hidden).
    Label dde_num_fronts, dde_num_rears, dde_max_rpm, dde_min_rpm, dde_target_rpm;
    std::array<Label, gearlink::kMostChainrings> dde_front;
    std::array<Label, gearlink::kMostSprockets> dde_rear;
    // The Road/Turbo button; its caption follows the mode.
    Label cmd_calorie_source;
    // The button that shows or hides the power graph: "Show Graph" or "Hide Graph".
    Label cmd_graph;

    // ---- panels and options ------------------------------------------------------
    Panel fra_1, fra_speed, fra_distance, fra_time, fra_energy, fra_power, fra_turbo;
    Panel fra_losses, fra_thrust, fra_atmospherics, fra_dynamo;
    bool opt_method_0 = false;  // air density Method 1 selected (else Method 2)
    bool opt_calorie_0 = true;  // energy Method 1 selected (else Method 2)
    bool chk_dynamo = false;
    // The cadence's colour: the mode colour of the last thrust calculation.
    std::uint32_t rpmColour = kModeBlue;

    // ---- window state ------------------------------------------------------------
    bool pedalSpeedPerMinute = false;
    bool slopeRedrawFlag = false;
    bool graphVisible = false;
    float mApparentWindKMH = 0.0f;
    float rememberedAltitudeM = 0.0f;
    float rememberedSeaLevelMb = 1013.0f;
    int cadenceIntervalMs = 1000;
    int stillFrame = 2;

    std::vector<controls::NamedLabel> NamedLabels() const override;
    std::vector<controls::NamedPanel> NamedPanels() const override;

    // ---- the mode ----------------------------------------------------------------
    // Road or Turbo: the program-wide turbo mode decides; captions and colours follow.
    bool isTurbo() const { return app_.TurboMode; }
    std::uint32_t ModeColour() const { return isTurbo() ? kModeYellow : kModeBlue; }

    // ---- start-up and shut-down --------------------------------------------------
    // The window's load: the separator (with its warning), the window's remembered state
    // from the settings, the built-in then the default calibration, the default ride file,
    // then the first calculation. Returns where the window stands.
    storage::FormPlacement Form_Load(const ProgramPaths& paths,
                                     const core::DecimalSeparatorChoice& separator);
    // The window's unload: writes the "Main", "Graph" and "Web" settings; only after a load.
    void Form_Unload(const storage::FormPlacement& placement);
    const std::optional<ProgramPaths>& Paths() const { return paths_; }
    // The main settings file, which also keeps the companion windows' places; in the
    // working folder until a load has found the program's folders.
    storage::SettingsFiles MainIniFiles() const;
    // A companion window's own settings file, found as the main one is.
    storage::SettingsFiles CompanionIniFiles(const char* name) const;
    // The calibration file last chosen, offered first by the next search.
    const std::string& LastCalibrationFile() const { return lastCalibrationFile_; }
    void SetLastCalibrationFile(std::string path) { lastCalibrationFile_ = std::move(path); }
    // The base address of the maker's web site, ending with a slash: the settings' one
    // after a load.
    const std::string& WebSite() const { return webSite_; }
    // Fills every box as a start with these stored values does, before the first cycle.
    void ApplyStartValues(const StartValues& values);

    // ---- buttons, options and clicks ---------------------------------------------
    void cmd_calc_Click();
    bool ValidateInputs();
    bool CheckPositiveField(Field field);
    void ResolveTimeDistanceSpeed();
    bool CalculateAirDensity();
    void cmd_calc_density_Click();
    void opt_method_Click(int index);
    void opt_calorie_Click(int index);
    void chk_dynamo_Click(bool checked);
    void picWindVectors_MouseDown(double x, double y, double widthPx, double heightPx);
    void lblPedalSpeedTitle_Click();
    void calc_thrust();
    void ShowThrustError();
    void UpdateCadenceTimer();
    void cmd_calorie_source_Click();
    void swap_frames(Panel& a, Panel& b);
    void CycleComputedQuantity();
    void SetComputedQuantity(ComputedQuantity quantity);
    ComputedQuantity Computed() const;
    void SetDdeTrigger(std::string_view caption);
    // The window has become the active one: both exchange triggers read "0" again.
    void Form_Activate();

    // ---- the gear link (main_window_gears.cpp) ------------------------------------
    // Fetches the rider's gear set from the gear calculator, shows its last chainring and
    // sprocket and turns gear-set mode on; when the mode is on already, turns it off. A
    // pull that fails beeps and says why it may have failed.
    void PullGearSet(gearlink::TopicClient& gearCalculator);
    // The chainring's or the freewheel's step through the gear set while gear-set mode is
    // on; false otherwise, and the box counts teeth.
    bool GearSetStep(Field field, controls::StepDirection direction);
    // A gear and a road speed that a peer sent through the exchange window: into the boxes,
    // then one calculate cycle.
    void PushGear(const gearlink::GearPush& push) override;
    // The hidden exchange window: loaded at the end of the window's load, unloaded with the
    // other windows as the main window closes. None while unloaded.
    void LoadExchangeWindow();
    void UnloadExchangeWindow() { exchangeWindow_.reset(); }
    gearlink::ExchangeBuffer* frm_dde_buffer() { return exchangeWindow_.get(); }

    // ---- the power graph ----------------------------------------------------------
    // Shows the graph when hidden, drawn afresh for the boxes as they stand, and hides it
    // when shown; cmd_graph's caption then names what the next press does.
    void cmd_graph_click();
    // What the graph shows for the boxes as they stand, the graph settings and the
    // trainer calibration. Reads the boxes quietly.
    graph::PowerGraph PowerGraphNow();

    // ---- results of companion windows --------------------------------------------
    // A companion window's result goes into its box as a paste would, so the box's rules
    // (MaxLength, twin, clip) apply. False, and nothing changes, for a name that is no box.
    bool ApplyResult(const controls::FieldResult& result);
    // A window the main window recalculates after however it closes (the resting energy
    // window): what it handed back, if anything, goes into the boxes, then one calculate
    // cycle runs.
    void ApplyResultsThenCalculate(std::span<const controls::FieldResult> results);
    // What the Use of the drag coefficient or the crank length window hands back: into the
    // boxes, followed by one calculate cycle through the exchange trigger.
    void ApplyResultsAndTrigger(std::span<const controls::FieldResult> results);
    // What the wind chill window opens with (main_window_chill.cpp).
    calculators::chill::ChillStart ChillStart() const;
    // The drag coefficient window (main_window_drag.cpp): what it opens with, and its
    // results put into the boxes, followed by a calculate cycle through the exchange
    // trigger.
    calculators::drag::DragOpening DragOpening() const;
    void UseDragResults(std::span<const controls::FieldResult> results);
    // The atmospheric pressure window (main_window_altitude.cpp): what it opens with, and
    // what its Use hands back put into the boxes, with the altitude and sea-level pressure
    // remembered for the next opening; then the air density and the calculate cycle.
    calculators::altitude::AltitudeOpening AltitudeOpening() const;
    void UseAltitudeResults(std::span<const controls::FieldResult> results,
                            const calculators::altitude::AltitudeRemembered& remembered);
    // The tyre table (main_window_tyre.cpp): the files it reads and writes, and once it
    // has closed, by Use or by Exit, what Use handed back (the tyre's name and its
    // circumference) taken in, followed by a calculate cycle.
    calculators::tyre_table::TyreTableFiles TyreTableFiles() const;
    void AfterTyreTable(std::span<const controls::FieldResult> results);
    // The speed for power window (main_window_speed_for_power.cpp): the set-up it works
    // from, read quietly from the boxes, and the speed its Use hands back put into the
    // mph box, followed by a calculate cycle. A speed the cycle would work out from the
    // distance and time would be overwritten, so the distance is worked out instead.
    calculators::speed_for_power::SpeedForPowerOpening SpeedForPowerOpening();
    void UseSpeedForPower(std::span<const controls::FieldResult> results);
    // The ride as the power model reads it from the boxes now, quietly.
    core::RideInputs RideNow() { return ReadRideInputs(Reading::Quiet); }

    // ---- ride and calibration files ----------------------------------------------
    // The current ride file; lbl_file shows it.
    const std::string& RideFilePath() const { return lbl_file.caption; }
    void SetRideFilePath(std::string path) { lbl_file.caption = std::move(path); }
    // Reads a ride file into the boxes; true when it was read whole. A file that cannot be
    // read to its end shows "Error opening " + path and changes no box and no tyre name.
    bool ReadRideFile(const std::string& path);
    // The set-up a ride file stores, as the boxes show it.
    storage::RideTexts CurrentRideTexts() const;
    // Saves the set-up; a failure shows "Could not save " + path and the reason, and the
    // old file stays whole. True when saved.
    bool WriteRideFile(const std::string& path);
    // Replaces the turbo calibration and fra_turbo's caption with a calibration file's. A
    // failure keeps both and, when Shown, beeps and shows "Problem loading static bike
    // data " + path. An empty path does nothing.
    enum class Report { Silent, Shown };
    void LoadTurboCalibration(const std::string& path, Report report);

    // ---- outcomes ----------------------------------------------------------------
    const std::optional<ValidationError>& LastValidationError() const { return lastValidation_; }
    void ClearValidationError() { lastValidation_.reset(); }
    // The view that draws for the cycle; none draws nothing.
    void SetHooks(MainWindowHooks* hooks) { hooks_ = hooks != nullptr ? hooks : &noHooks_; }
    core::AppState& App() { return app_; }
    const core::AppState& App() const { return app_; }

private:
    // What a calculate cycle reads before it validates, as singles.
    struct CycleInputs {
        float efficiency = 0.0f;
        float turboWatts = 0.0f;
        float calorificEfficiency = 0.0f;
        float restingKcal = 0.0f;
        float mph = 0.0f;
        float kmh = 0.0f;
        float gradient = 0.0f;
    };
    CycleInputs ReadCycleInputs();
    void ShowTurboPower(const CycleInputs& in);
    // The losses, the rear wheel and the pedal power; returns the pedal power.
    double ShowPowers(const CycleInputs& in);
    void ShowWindOutputs(const core::ApparentWind& apparent);
    core::EnergyTexts ShowEnergy(const CycleInputs& in, double pedalWatts);
    void ShowPowerCaption(float mph);
    void ShowDistance(const core::EnergyTexts& energy, float turboWatts);
    // The riding time in seconds, from the time boxes' leading numbers.
    double TimeSeconds() const;
    void ShowMode();

    // Reported: a box whose number overflows shows its message; Quiet: it counts as 0 and
    // nothing shows (the cycle that read it first has reported it).
    enum class Reading { Reported, Quiet };
    core::RideInputs ReadRideInputs(Reading reading);
    void ShowThrust(const core::ThrustResult& result);
    void ShowPower(Label& watts, Label& hp, double value, const char* wattsFormat,
                   const char* hpFormat);
    void Reject(std::string message, std::optional<Field> field);
    void GradientChanged() { slopeRedrawFlag = true; }
    // The gear set's items, asked for one at a time into the hidden labels; none at the
    // first item that fails.
    std::optional<gearlink::GearSet> RequestGearSet(gearlink::TopicClient& gearCalculator);
    bool RequestInto(gearlink::TopicClient& gearCalculator, std::string_view item, Label& label);
    void SetGearBoxColour(std::uint32_t colour);
    // The cadence's colour: red outside the gear set's cadence range while the gear set is
    // in use, the mode colour otherwise.
    std::uint32_t CadenceColour() const;

    core::AppState& app_;
    MainWindowHooks* hooks_;
    MainWindowHooks noHooks_;
    std::optional<ValidationError> lastValidation_;
    std::optional<ProgramPaths> paths_;
    std::string lastCalibrationFile_;
    std::string webSite_{kDefaultWebSite};
    std::unique_ptr<gearlink::ExchangeBuffer> exchangeWindow_;
};

}  // namespace mainwindow
