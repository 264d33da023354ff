#pragma once

// The main window's logic without a display. Field texts in, label texts out: the view
// copies a box's new text in with TextChanged, presses buttons and steps through the
// operations below, then shows the texts and plays the UiEvents (beeps, messages,
// focus). The model never draws; the view never computes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/key_filter.h"
#include "core/power_model.h"
#include "core/thrust.h"
#include "mainwindow/main_window_hooks.h"
#include "mainwindow/ui_event.h"
#include "storage/ride_file.h"

namespace mainwindow {

struct TextBox {
    std::string text;
    int maxLength = 0;  // 0: no limit
    bool visible = true;
    bool changed = false;  // set by every change of the text, cleared by the twin rule
};

struct Label {
    std::string caption;
    bool visible = true;
};

struct Panel {
    std::string caption;
    bool visible = true;
    bool enabled = true;
};

// Every text box of the main window.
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

// How a box takes typed keys.
struct KeyRules {
    core::DecimalKey decimal = core::DecimalKey::Refused;
    core::MinusKey minus = core::MinusKey::Refused;
    bool stripOnKeyUp = false;
};

enum class ComputedQuantity { Time, Speed, Distance };

// Colours as 0x00BBGGRR.
inline constexpr std::uint32_t kModeBlue = 0x00FF0000;
inline constexpr std::uint32_t kModeYellow = 0x0000FFFF;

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

class MainWindowModel {
public:
    explicit MainWindowModel(core::AppState& app, MainWindowHooks* hooks = nullptr);

    // ---- boxes -------------------------------------------------------------------
    TextBox txt_CD, txt_area, txt_rolling_coefficient, txt_vertical_load_kg, txt_t_efficiency;
    TextBox txt_mph, txt_kmh, txt_dist_miles, txt_dist_km, txt_hrs, txt_min, txt_sec;
    TextBox txt_resting_kcal, txt_cal_efficiency, txt_gradient;
    TextBox txt_temp, txt_farenheight, txt_baro, txt_inch_hg, txt_humid, txt_air_density;
    TextBox txt_windspeed_mph, txt_windspeed_kmh, txtWindAngleDegrees;
    TextBox txt_dynamo, txt_chainring, txt_freewheel, txt_tyre_circ, txt_crank_length;

    // ---- labels ------------------------------------------------------------------
    Label lbl_rolling_resistance_watt, lbl_rolling_resistance_hp, lbl_gravity_watts, lbl_gravity_hp,
        lbl_drag_watts, lbl_drag_horsepower, lbl_trans_watt, lbl_trans_hp;
    Label lbl_dynamo_watts, lbl_dynamo_hp;
    Label lbl_r_wheel_watts, lbl_r_wheel_hp, lbl_pedals_watts, lbl_pedals_hp;
    Label lbl_kcal_per_min, lbl_kj_per_min, lbl_kcal, lbl_kjoule, lbl_kcal_per_mile, lbl_kj_per_km;
    Label lbl_dist_km, lbl_dist_miles;
    Label lblBikeAirSpeed, lblCorrectedWindSpeed, lblChill;
    Label lbl_turbo_watts, lbl_turbo_hp;
    Label lbl_thrust_title, lbl_rpm, lbl_thrust_kg, lbl_thrust_lbs, lblPedalSpeedTitle,
        lblPedalSpeedImp, lblPedalSpeedmetric, lblRPMPedals, lblFreeWheelingIndicator;
    Label lbl_file, dde_trigger, cmd_calorie_source;

    // ---- panels and options ------------------------------------------------------
    Panel fra_1, fra_speed, fra_distance, fra_time, fra_energy, fra_power, fra_turbo;
    Panel fra_losses, fra_thrust, fra_atmospherics, fra_dynamo;
    bool opt_method_0 = false;  // air density Method 1 selected (else Method 2)
    bool opt_calorie_0 = true;  // energy Method 1 selected (else Method 2)
    bool chk_dynamo = false;
    std::uint32_t modeColour = kModeBlue;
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

    // ---- the field table ---------------------------------------------------------
    static const std::vector<Field>& AllFields();
    static std::string_view FieldName(Field field);
    static std::optional<Field> FindField(std::string_view name);
    static KeyRules KeyRulesOf(Field field);
    TextBox& Box(Field field);
    const TextBox& Box(Field field) const;
    // Every label and panel caption the window shows, by control name.
    std::vector<std::pair<std::string_view, const Label*>> NamedLabels() const;
    // Whether a box can take the focus now (visible, in a visible and enabled panel).
    bool CanTakeFocus(Field field) const;

    // ---- start-up ----------------------------------------------------------------
    // Fills every box as a start with these stored values does, before the first cycle.
    void ApplyStartValues(const StartValues& values);

    // ---- edits and steps ---------------------------------------------------------
    // A box's text has changed (typed, pasted or assigned): its change rule runs.
    void TextChanged(Field field, std::string_view text);
    // Text put in as a paste would: cut to the box's MaxLength, no key filter.
    void Paste(Field field, std::string_view text);
    // The up and down steps of a box (spin control halves and arrow keys), each followed
    // by the box's action (calculate, density and calculate, or thrust).
    void StepUp(Field field);
    void StepDown(Field field);
    void SpinStepTextBox(Field field, float step, std::int32_t limit);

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

    // ---- ride and calibration files ----------------------------------------------
    // The current ride file; lbl_file shows it.
    const std::string& RideFilePath() const { return lbl_file.caption; }
    void SetRideFilePath(std::string path) { lbl_file.caption = std::move(path); }
    // Reads a ride file into the boxes. A failure shows "Error opening " + path; the
    // fields read before it keep their new texts.
    void ReadRideFile(const std::string& path);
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
    UiEvents TakeEvents();
    const std::optional<ValidationError>& LastValidationError() const { return lastValidation_; }
    void ClearValidationError() { lastValidation_.reset(); }
    bool isCalculating() const { return calculating_; }
    // Sets the calculation-running guard and returns its old state. The view holds it while
    // a message box is open, so that nothing starts a cycle behind the box.
    bool SetCalculationGuard(bool running) { return std::exchange(calculating_, running); }
    // The view that draws for the cycle; none draws nothing.
    void SetHooks(MainWindowHooks* hooks) { hooks_ = hooks != nullptr ? hooks : &noHooks_; }
    core::AppState& App() { return app_; }
    const core::AppState& App() const { return app_; }

private:
    void Assign(Field field, std::string text);
    void RunChangeRule(Field field);
    void TwinRule(Field edited, Field twin, double (*convert)(double), const char* format);
    void AfterStep(Field field);
    void StepGearing(Field field, bool up);
    void StepWithin(Field field, double step, bool up, double bound, const char* format);
    double Number(std::string_view text);
    float Single(std::string_view text);
    core::RideInputs ReadRideInputs();
    void ShowThrust(const core::ThrustResult& result);
    void ShowPower(Label& watts, Label& hp, double value, const char* wattsFormat,
                   const char* hpFormat);
    void Beep();
    void Message(std::string text, MessageIcon icon = MessageIcon::None);
    void Focus(Field field);
    void SelectAll(Field field);
    void Reject(std::string message, std::optional<Field> field);

    core::AppState& app_;
    MainWindowHooks* hooks_;
    MainWindowHooks noHooks_;
    bool calculating_ = false;
    UiEvents events_;
    std::optional<ValidationError> lastValidation_;
};

}  // namespace mainwindow
