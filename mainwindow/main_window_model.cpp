// The calculate cycle and the operations of the main window's buttons, options and
// panels. Every input is read from its box's text at the moment it is needed, every
// result is written as the text its label shows.

#include "mainwindow/main_window_model.h"

#include <cmath>

#include "core/air_density.h"
#include "core/energy.h"
#include "core/number_text.h"
#include "core/thrust.h"
#include "core/units.h"
#include "core/wind_texts.h"

namespace mainwindow {

namespace {

constexpr const char* kNeedPositive = "Must enter a number larger than zero";
constexpr const char* kNeedTime = "Must enter a time!";
constexpr const char* kInvalidPressure = "Invalid Pressure";
constexpr const char* kInvalidHumidity = "Invalid Humidity (0 to 100%)";
constexpr const char* kDensityOutOfReach =
    "The air density cannot be worked out for this temperature and pressure";

}  // namespace

MainWindowModel::MainWindowModel(core::AppState& app, MainWindowHooks* hooks)
    : app_(app), hooks_(hooks != nullptr ? hooks : &noHooks_) {
    const std::pair<Field, int> maxLengths[] = {
        {Field::txt_CD, 6},
        {Field::txt_area, 8},
        {Field::txt_rolling_coefficient, 8},
        {Field::txt_vertical_load_kg, 5},
        {Field::txt_t_efficiency, 4},
        {Field::txt_mph, 6},
        {Field::txt_kmh, 6},
        {Field::txt_dist_miles, 6},
        {Field::txt_dist_km, 6},
        {Field::txt_hrs, 2},
        {Field::txt_min, 2},
        {Field::txt_sec, 2},
        {Field::txt_resting_kcal, 5},
        {Field::txt_cal_efficiency, 4},
        {Field::txt_gradient, 4},
        {Field::txt_temp, 4},
        {Field::txt_farenheight, 4},
        {Field::txt_baro, 4},
        {Field::txt_inch_hg, 4},
        {Field::txt_humid, 3},
        {Field::txt_air_density, 5},
        {Field::txt_windspeed_mph, 4},
        {Field::txt_windspeed_kmh, 4},
        {Field::txtWindAngleDegrees, 3},
        {Field::txt_dynamo, 4},
        {Field::txt_chainring, 3},
        {Field::txt_freewheel, 3},
        {Field::txt_crank_length, 0},
        {Field::txt_tyre_circ, 5},
    };
    for (const auto& [field, length] : maxLengths) {
        Box(field).maxLength = length;
    }
    fra_1.caption = "Bike Classification";
    fra_speed.caption = "Road Speed";
    fra_distance.caption = "Distance";
    fra_distance.enabled = false;
    fra_time.caption = "Time";
    fra_energy.caption = "Energy Required";
    fra_power.caption = "Power Required @ ";
    fra_turbo.caption = app_.TurboCalibration.name;
    fra_losses.caption = "Power Losses";
    fra_thrust.caption = "Thrust Calculator";
    fra_thrust.visible = false;
    fra_atmospherics.caption = "Atmospheric Conditions";
    fra_dynamo.caption = "Dynamo";
    fra_dynamo.visible = false;
    txt_humid.visible = false;
    lbl_dist_km.caption = "km";
    lbl_dist_miles.caption = "miles";
    lblCorrectedWindSpeed.visible = false;
    lblFreeWheelingIndicator.caption = "Coasting";
    lblFreeWheelingIndicator.visible = false;
    lbl_thrust_title.caption = "Mean Force on Pedal @ ";
    lblPedalSpeedTitle.caption = "Mean Pedal Speed @ ";
    dde_trigger.caption = "0";
    dde_trigger.visible = false;
    cmd_calorie_source.caption = "Road";
}

std::vector<std::pair<std::string_view, const Label*>> MainWindowModel::NamedLabels() const {
    return {
        {"lbl_rolling_resistance_watt", &lbl_rolling_resistance_watt},
        {"lbl_rolling_resistance_hp", &lbl_rolling_resistance_hp},
        {"lbl_gravity_watts", &lbl_gravity_watts},
        {"lbl_gravity_hp", &lbl_gravity_hp},
        {"lbl_drag_watts", &lbl_drag_watts},
        {"lbl_drag_horsepower", &lbl_drag_horsepower},
        {"lbl_trans_watt", &lbl_trans_watt},
        {"lbl_trans_hp", &lbl_trans_hp},
        {"lbl_dynamo_watts", &lbl_dynamo_watts},
        {"lbl_dynamo_hp", &lbl_dynamo_hp},
        {"lbl_r_wheel_watts", &lbl_r_wheel_watts},
        {"lbl_r_wheel_hp", &lbl_r_wheel_hp},
        {"lbl_pedals_watts", &lbl_pedals_watts},
        {"lbl_pedals_hp", &lbl_pedals_hp},
        {"lbl_kcal_per_min", &lbl_kcal_per_min},
        {"lbl_kj_per_min", &lbl_kj_per_min},
        {"lbl_kcal", &lbl_kcal},
        {"lbl_kjoule", &lbl_kjoule},
        {"lbl_kcal_per_mile", &lbl_kcal_per_mile},
        {"lbl_kj_per_km", &lbl_kj_per_km},
        {"lbl_dist_km", &lbl_dist_km},
        {"lbl_dist_miles", &lbl_dist_miles},
        {"lblBikeAirSpeed", &lblBikeAirSpeed},
        {"lblCorrectedWindSpeed", &lblCorrectedWindSpeed},
        {"lblChill", &lblChill},
        {"lbl_turbo_watts", &lbl_turbo_watts},
        {"lbl_turbo_hp", &lbl_turbo_hp},
        {"lbl_thrust_title", &lbl_thrust_title},
        {"lbl_rpm", &lbl_rpm},
        {"lbl_thrust_kg", &lbl_thrust_kg},
        {"lbl_thrust_lbs", &lbl_thrust_lbs},
        {"lblPedalSpeedTitle", &lblPedalSpeedTitle},
        {"lblPedalSpeedImp", &lblPedalSpeedImp},
        {"lblPedalSpeedmetric", &lblPedalSpeedmetric},
        {"lblRPMPedals", &lblRPMPedals},
        {"lbl_file", &lbl_file},
        {"cmd_calorie_source", &cmd_calorie_source},
    };
}

// ---- outcomes -------------------------------------------------------------------

UiEvents MainWindowModel::TakeEvents() {
    UiEvents taken;
    taken.swap(events_);
    return taken;
}

void MainWindowModel::Beep() {
    events_.push_back({UiEvent::Kind::Beep, {}, {}, {}});
}

void MainWindowModel::Message(std::string text, MessageIcon icon) {
    events_.push_back({UiEvent::Kind::Message, std::move(text), icon, kProgramTitle});
}

void MainWindowModel::Focus(Field field) {
    events_.push_back({UiEvent::Kind::Focus, std::string(FieldName(field)), {}, {}});
}

void MainWindowModel::Reject(std::string message, std::optional<Field> field) {
    Beep();
    Message(message);
    lastValidation_ =
        ValidationError{std::move(message), field ? std::string(FieldName(*field)) : ""};
    if (field) {
        if (CanTakeFocus(*field)) {
            Focus(*field);
        }
        SelectAll(*field);
    }
}

void MainWindowModel::SelectAll(Field field) {
    events_.push_back({UiEvent::Kind::SelectAll, std::string(FieldName(field)), {}, {}});
}

double MainWindowModel::Number(std::string_view text) {
    core::ParsedNumber parsed = core::nfnCleanDecimalStringChecked(text);
    if (parsed.error) {
        Message(*parsed.error, MessageIcon::Critical);
    }
    return parsed.value;
}

float MainWindowModel::Single(std::string_view text) {
    // A value beyond single precision is held as the largest single.
    const double value = Number(text);
    constexpr double kLargest = 3.4028234663852886e38;
    return static_cast<float>(value > kLargest ? kLargest
                                               : (value < -kLargest ? -kLargest : value));
}

// ---- the calculate cycle ----------------------------------------------------------

core::RideInputs MainWindowModel::ReadRideInputs() {
    core::RideInputs ride;
    ride.massKg = Number(txt_vertical_load_kg.text);
    ride.rollingCoefficient = Number(txt_rolling_coefficient.text);
    ride.gradientPercent = Number(txt_gradient.text);
    ride.dragCoefficient = Number(txt_CD.text);
    ride.frontalAreaM2 = Number(txt_area.text);
    ride.airDensity = Number(txt_air_density.text);
    ride.windKmh = Number(txt_windspeed_kmh.text);
    ride.windAngleDegrees = Number(txtWindAngleDegrees.text);
    ride.dynamoWattsPerKmh = Number(txt_dynamo.text);
    ride.dynamoEngaged = chk_dynamo;
    ride.transmissionEfficiencyPercent = Number(txt_t_efficiency.text);
    return ride;
}

void MainWindowModel::ShowPower(Label& watts, Label& hp, double value, const char* wattsFormat,
                                const char* hpFormat) {
    watts.caption = core::FormatPattern(value, wattsFormat, app_.DecimalSeparator);
    hp.caption =
        core::FormatPattern(core::WattsToHorsepower(value), hpFormat, app_.DecimalSeparator);
}

void MainWindowModel::cmd_calc_Click() {
    if (calculating_) {
        return;
    }
    calculating_ = true;

    const float efficiency = Single(txt_t_efficiency.text);
    const float turboWatts = Single(lbl_turbo_watts.caption);
    const float calorificEfficiency = Single(txt_cal_efficiency.text);
    const float restingKcal = Single(txt_resting_kcal.text);
    const float mph = Single(txt_mph.text);
    const float kmh = Single(txt_kmh.text);
    const float gradient = Single(txt_gradient.text);

    UpdateCadenceTimer();
    if (!ValidateInputs()) {
        calculating_ = false;
        return;
    }
    hooks_->ShowSlope(gradient);
    ResolveTimeDistanceSpeed();

    const core::TurboCalibration& calibration = app_.TurboCalibration;
    const core::TurboPowerTexts turbo =
        core::ShowTurboPower(calibration, calibration.isKmh() ? kmh : mph, app_.DecimalSeparator);
    lbl_turbo_watts.caption = turbo.watts;
    lbl_turbo_hp.caption = turbo.horsepower;

    const core::RideInputs ride = ReadRideInputs();
    const double rolling = core::RollingResistanceWatts(ride, mph, core::SpeedUnit::Mph);
    ShowPower(lbl_rolling_resistance_watt, lbl_rolling_resistance_hp, rolling, "0.0 watts",
              "0.0000 hp");
    const double gravity = core::GravityWatts(ride, mph, core::SpeedUnit::Mph);
    ShowPower(lbl_gravity_watts, lbl_gravity_hp, gravity, "0.0 watts", "0.000 hp");
    const double dynamo = core::DynamoWatts(ride, mph, core::SpeedUnit::Mph);
    ShowPower(lbl_dynamo_watts, lbl_dynamo_hp, dynamo, "0.00 watts", "0.0000 hp");
    const core::DragPower drag = core::DragWatts(ride, mph, core::SpeedUnit::Mph);
    ShowPower(lbl_drag_watts, lbl_drag_horsepower, drag.watts, "#0.0 watts", "#0.000 hp");

    const core::ApparentWindTexts wind =
        core::DescribeApparentWind(drag.apparent, Number(txt_temp.text), app_.DecimalSeparator);
    lblBikeAirSpeed.caption = wind.angleCaption;
    mApparentWindKMH = wind.apparentKmh;
    lblCorrectedWindSpeed.visible = true;
    lblCorrectedWindSpeed.caption = wind.speedCaption;
    hooks_->DrawWindVectorDiagram(drag.apparent);
    lblChill.caption = wind.chill;

    const double rearWheel = gravity + rolling + drag.watts + dynamo;
    ShowPower(lbl_r_wheel_watts, lbl_r_wheel_hp, rearWheel, "#0.0 watts", "#0.000 hp");
    const double loss = core::TransmissionLossWatts(rearWheel, efficiency);
    ShowPower(lbl_trans_watt, lbl_trans_hp, loss, "#0.0 watts", "#0.000 hp");
    const double pedal = loss + rearWheel;
    app_.PedalWatts = pedal;

    // The pedal power goes in at full precision; only the trainer power was read as a single.
    const double energyWatts = app_.TurboMode ? static_cast<double>(turboWatts) : pedal;
    if (pedal <= 0.0) {
        lbl_pedals_watts.caption = "Not";
        lbl_pedals_hp.caption = "needed";
    } else {
        ShowPower(lbl_pedals_watts, lbl_pedals_hp, pedal, "#0.0 watts", "#0.000 hp");
    }

    const double seconds = core::RoundHalfEven(core::LeadingValue(txt_hrs.text) * 3600.0 +
                                               core::LeadingValue(txt_min.text) * 60.0 +
                                               core::LeadingValue(txt_sec.text));
    core::EnergyInputs energyIn;
    energyIn.powerWatts = energyWatts;
    energyIn.calorificEfficiencyPercent = calorificEfficiency;
    energyIn.restingKcalPerMinute = restingKcal;
    energyIn.seconds = seconds;
    energyIn.speedMps = core::MphToMetresPerSecond(mph);
    energyIn.method =
        opt_calorie_0 ? core::EnergyMethod::CalorificEfficiency : core::EnergyMethod::FixedRate;
    const core::EnergyTexts energy = core::ComputeEnergy(energyIn, app_.DecimalSeparator);
    lbl_kcal_per_min.caption = energy.kcalPerMinute;
    lbl_kj_per_min.caption = energy.kjPerMinute;
    lbl_kcal.caption = energy.kcal;
    lbl_kjoule.caption = energy.kjoule;

    const std::string speedText =
        core::DecimalToDot(core::NumberToText(mph, app_.DecimalSeparator, core::Precision::Single),
                           app_.DecimalSeparator);
    fra_power.caption =
        "Power Required @ " + std::string(mph >= 0.0f ? " " : "") + speedText + " mph";

    if (!fra_distance.enabled) {
        // Both boxes show the computed distance itself, not one converted from the other.
        Assign(Field::txt_dist_km,
               core::FormatPattern(energy.distanceKm, "0.00", app_.DecimalSeparator));
        txt_dist_miles.text =
            core::FormatPattern(energy.distanceMiles, "0.00", app_.DecimalSeparator);
        txt_dist_km.changed = false;
        txt_dist_miles.changed = false;
        lbl_dist_km.caption = "km";
        lbl_dist_miles.caption = "miles";
    }
    lbl_kcal_per_mile.caption = energy.kcalPerMile;
    lbl_kj_per_km.caption = energy.kjPerKm;
    if (app_.TurboMode && turboWatts <= 0.0f) {
        lbl_kcal_per_mile.caption = core::kErrorKcalPerMile;
        lbl_kj_per_km.caption = core::kErrorKjPerKm;
    }

    if (graphVisible) {
        hooks_->RefreshGraph();
    }
    calc_thrust();
    calculating_ = false;
}

bool MainWindowModel::CheckPositiveField(Field field) {
    if (Number(Box(field).text) > 0.0) {
        return true;
    }
    Reject(kNeedPositive, field);
    return false;
}

bool MainWindowModel::ValidateInputs() {
    for (Field field :
         {Field::txt_t_efficiency, Field::txt_CD, Field::txt_area, Field::txt_air_density,
          Field::txt_vertical_load_kg, Field::txt_cal_efficiency}) {
        if (!CheckPositiveField(field)) {
            return false;
        }
    }
    const double seconds = core::LeadingValue(txt_hrs.text) * 3600.0 +
                           core::LeadingValue(txt_min.text) * 60.0 +
                           core::LeadingValue(txt_sec.text);
    if (seconds > 0.0) {
        return true;
    }
    Reject(kNeedTime, Field::txt_sec);
    return false;
}

void MainWindowModel::ResolveTimeDistanceSpeed() {
    const double kmh = Number(txt_kmh.text);
    const double hours = core::LeadingValue(txt_hrs.text);
    const double minutes = core::LeadingValue(txt_min.text);
    const double secs = core::LeadingValue(txt_sec.text);
    const double distance = Number(txt_dist_km.text);
    const double seconds = hours * 3600.0 + minutes * 60.0 + secs;

    if (kmh == 0.0 && (hours > 0.0 || minutes > 0.0 || secs > 0.0) && distance > 0.0) {
        Assign(Field::txt_kmh,
               core::FormatPattern(distance / (seconds / 3600.0), "0.00", app_.DecimalSeparator));
        return;
    }
    if (fra_time.enabled) {
        if (fra_speed.enabled) {
            return;
        }
        if (seconds == 0.0) {
            Beep();
            Message("Division by zero");
            return;
        }
        Assign(Field::txt_kmh,
               core::FormatPattern(distance / (seconds / 3600.0), "0.00", app_.DecimalSeparator));
        return;
    }
    if (kmh == 0.0) {
        Beep();
        Message("Division by zero");
        return;
    }
    const core::TimeParts parts = core::SplitHours(distance / kmh);
    Assign(Field::txt_hrs, core::NumberToText(parts.hours, app_.DecimalSeparator));
    Assign(Field::txt_min, core::NumberToText(parts.minutes, app_.DecimalSeparator));
    Assign(Field::txt_sec, core::NumberToText(parts.seconds, app_.DecimalSeparator));
}

// ---- air density ----------------------------------------------------------------

bool MainWindowModel::CalculateAirDensity() {
    const double pressure = Number(txt_baro.text);
    if (!(pressure > 0.0)) {
        Reject(kInvalidPressure, Field::txt_baro);
        return false;
    }
    const double humidity = Number(txt_humid.text);
    if (humidity > 100.0 || humidity < 0.0) {
        Reject(kInvalidHumidity, Field::txt_humid);
        return false;
    }
    const double temperature = Number(txt_temp.text);
    const std::optional<std::string> density =
        opt_method_0
            ? core::AirDensityMethod1(pressure, temperature, humidity, app_.DecimalSeparator)
            : core::AirDensityMethod2(pressure, temperature, app_.DecimalSeparator);
    if (!density) {
        Reject(kDensityOutOfReach, Field::txt_temp);
        return false;
    }
    Assign(Field::txt_air_density, *density);
    return true;
}

void MainWindowModel::cmd_calc_density_Click() {
    if (CalculateAirDensity()) {
        cmd_calc_Click();
    }
}

void MainWindowModel::opt_method_Click(int index) {
    opt_method_0 = index == 0;
    txt_humid.visible = opt_method_0;
    cmd_calc_density_Click();
}

void MainWindowModel::opt_calorie_Click(int index) {
    opt_calorie_0 = index == 0;
    txt_cal_efficiency.visible = opt_calorie_0;
    cmd_calc_Click();
}

void MainWindowModel::chk_dynamo_Click(bool checked) {
    chk_dynamo = checked;
    slopeRedrawFlag = true;
    cmd_calc_Click();
}

// ---- wind ------------------------------------------------------------------------

void MainWindowModel::picWindVectors_MouseDown(double x, double y, double widthPx,
                                               double heightPx) {
    const int angle = core::WindAngleFromClick(x, y, widthPx, heightPx);
    Assign(Field::txtWindAngleDegrees, core::NumberToText(angle, app_.DecimalSeparator));
    cmd_calc_Click();
}

// ---- thrust ----------------------------------------------------------------------

void MainWindowModel::lblPedalSpeedTitle_Click() {
    pedalSpeedPerMinute = !pedalSpeedPerMinute;
    calc_thrust();
}

void MainWindowModel::calc_thrust() {
    app_.CadenceRpm = 0.0f;
    core::ThrustInputs in;
    in.chainringTeeth = core::LeadingValue(txt_chainring.text);
    in.freewheelTeeth = core::LeadingValue(txt_freewheel.text);
    in.tyreCircumferenceCm = Number(txt_tyre_circ.text);
    in.crankLengthMm = Number(txt_crank_length.text);
    in.speedKmh = Number(txt_kmh.text);
    in.speedMph = Number(txt_mph.text);
    in.powerWatts = Number(app_.TurboMode ? lbl_turbo_watts.caption : lbl_pedals_watts.caption);
    in.pedalSpeedPerMinute = pedalSpeedPerMinute;

    const core::ThrustResult result = core::ComputeThrust(in, app_.DecimalSeparator);
    if (result.outcome == core::ThrustOutcome::Error) {
        ShowThrustError();
    } else {
        ShowThrust(result);
        lblFreeWheelingIndicator.visible = result.outcome == core::ThrustOutcome::Coasting;
    }
    UpdateCadenceTimer();
    rpmColour = modeColour;
}

void MainWindowModel::ShowThrust(const core::ThrustResult& result) {
    app_.CadenceRpm = result.cadenceRpm;
    lbl_thrust_title.caption = result.thrustTitle;
    lbl_rpm.caption = result.rpm;
    lblRPMPedals.caption = result.rpm;
    lbl_thrust_kg.caption = result.thrustKg;
    lbl_thrust_lbs.caption = result.thrustLbs;
    lblPedalSpeedTitle.caption = result.pedalSpeedTitle;
    lblPedalSpeedmetric.caption = result.pedalSpeedMetric;
    lblPedalSpeedImp.caption = result.pedalSpeedImperial;
}

void MainWindowModel::ShowThrustError() {
    ShowThrust(core::ThrustErrorResult());
    Beep();
}

void MainWindowModel::UpdateCadenceTimer() {
    if (lbl_thrust_kg.caption == "0 Kg") {
        app_.CadenceRpm = 0.0f;
    }
    cadenceIntervalMs = core::CadenceTimerIntervalMs(app_.CadenceRpm);
    if (cadenceIntervalMs == 0) {
        // The last frame of the set in use: the trainer's set has no dynamo of its own, and
        // a road frame there would show a set built for another gradient, or none.
        stillFrame = app_.TurboMode ? 8 : (chk_dynamo ? 5 : 2);
    }
    hooks_->CadenceTimerChanged(cadenceIntervalMs, stillFrame);
}

// ---- panels and modes -----------------------------------------------------------

void MainWindowModel::swap_frames(Panel& a, Panel& b) {
    const bool aWasVisible = a.visible;
    a.visible = !aWasVisible;
    b.visible = aWasVisible;
}

void MainWindowModel::CycleComputedQuantity() {
    const bool t = fra_time.enabled;
    const bool s = fra_speed.enabled;
    const bool d = fra_distance.enabled;
    if (t && s && !d) {
        SetComputedQuantity(ComputedQuantity::Time);
    } else if (!t) {
        SetComputedQuantity(ComputedQuantity::Speed);
    } else if (!s) {
        SetComputedQuantity(ComputedQuantity::Distance);
    }
}

void MainWindowModel::SetComputedQuantity(ComputedQuantity quantity) {
    fra_time.enabled = quantity != ComputedQuantity::Time;
    fra_speed.enabled = quantity != ComputedQuantity::Speed;
    fra_distance.enabled = quantity != ComputedQuantity::Distance;
}

ComputedQuantity MainWindowModel::Computed() const {
    if (!fra_time.enabled) {
        return ComputedQuantity::Time;
    }
    if (!fra_speed.enabled) {
        return ComputedQuantity::Speed;
    }
    return ComputedQuantity::Distance;
}

void MainWindowModel::cmd_calorie_source_Click() {
    if (cmd_calorie_source.caption != "Road") {
        cmd_calorie_source.caption = "Road";
        modeColour = kModeBlue;
        app_.TurboMode = false;
    } else {
        cmd_calorie_source.caption = "Turbo";
        if (fra_losses.visible) {
            swap_frames(fra_thrust, fra_losses);
        }
        modeColour = kModeYellow;
        app_.TurboMode = true;
    }
    slopeRedrawFlag = true;
    cmd_calc_Click();
}

void MainWindowModel::SetDdeTrigger(std::string_view caption) {
    dde_trigger.caption = std::string(caption);
    if (caption == "1") {
        cmd_calc_Click();
        dde_trigger.caption = "0";
        // A cut that changes the text is a change like any other: the mph box follows.
        Assign(Field::txt_kmh, core::FirstCharacters(txt_kmh.text, 6));
    }
}

}  // namespace mainwindow
