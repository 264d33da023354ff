// The calculate cycle and the operations of the main window's buttons, options and
// panels. Every input is read from its box's text at the moment it is needed, every
// result is written as the text its label shows.

#include "mainwindow/main_window_model.h"

#include <cmath>

#include "core/air_density.h"
#include "core/energy.h"
#include "core/number_text.h"
#include "core/speed_for_power.h"
#include "core/thrust.h"
#include "core/units.h"
#include "core/wind_texts.h"

namespace mainwindow {

namespace {

// The messages that Reject shows and records.
constexpr const char* kNeedPositive = "Must enter a number larger than zero";
constexpr const char* kNeedTime = "Must enter a time!";
constexpr const char* kInvalidPressure = "Invalid Pressure";
constexpr const char* kInvalidHumidity = "Invalid Humidity (0 to 100%)";
constexpr const char* kDensityOutOfReach =
    "The air density cannot be worked out for this temperature and pressure";

}  // namespace

// With no hooks given, the do-nothing defaults are used, so hooks_ is never null. fra_distance
// starts disabled, which Computed reads as the distance being the worked-out quantity.
MainWindowModel::MainWindowModel(core::AppState& app, MainWindowHooks* hooks)
    : FormModel(app.DecimalSeparator), app_(app), hooks_(hooks != nullptr ? hooks : &noHooks_) {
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
    Box(Field::txt_humid).visible = false;
    lbl_dist_km.caption = "km";
    lbl_dist_miles.caption = "miles";
    cmd_graph.caption = kShowGraph;
    lblCorrectedWindSpeed.visible = false;
    lbl_watts_per_kg.visible = false;
    lblFreeWheelingIndicator.caption = "Coasting";
    lblFreeWheelingIndicator.visible = false;
    lbl_thrust_title.caption = "Mean Force on Pedal @ ";
    lblPedalSpeedTitle.caption = "Mean Pedal Speed @ ";
    // The trigger rests at "0"; SetDdeTrigger("1") runs a cycle and puts it back.
    dde_trigger.caption = "0";
    for (Label* hidden : {&dde_trigger, &dde_num_fronts, &dde_num_rears, &dde_max_rpm, &dde_min_rpm,
                          &dde_target_rpm}) {
        hidden->visible = false;
    }
    for (Label& hidden : dde_front) {
        hidden.visible = false;
    }
    for (Label& hidden : dde_rear) {
        hidden.visible = false;
    }
    // Called last, so the mode button's caption matches the TurboMode the app state already holds.
    ShowMode();
}

// Pairs each label with the name the view looks it up by.
std::vector<controls::NamedLabel> MainWindowModel::NamedLabels() const {
    static constexpr std::array<std::string_view, gearlink::kMostChainrings> kFrontNames{
        "dde_front_0", "dde_front_1", "dde_front_2"};
    static constexpr std::array<std::string_view, gearlink::kMostSprockets> kRearNames{
        "dde_rear_0", "dde_rear_1", "dde_rear_2", "dde_rear_3", "dde_rear_4", "dde_rear_5",
        "dde_rear_6", "dde_rear_7", "dde_rear_8", "dde_rear_9", "dde_rear_10"};
    std::vector<controls::NamedLabel> labels{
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
        {"lbl_watts_per_kg", &lbl_watts_per_kg},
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
        {"cmd_graph", &cmd_graph},
        {"lblFreeWheelingIndicator", &lblFreeWheelingIndicator},
        {"dde_trigger", &dde_trigger},
        {"dde_num_fronts", &dde_num_fronts},
        {"dde_num_rears", &dde_num_rears},
        {"dde_max_rpm", &dde_max_rpm},
        {"dde_min_rpm", &dde_min_rpm},
        {"dde_target_rpm", &dde_target_rpm},
    };
    // The name arrays are indexed by the sizes of dde_front and dde_rear, so those arrays must be
    // no longer than kMostChainrings and kMostSprockets.
    for (std::size_t i = 0; i < dde_front.size(); ++i) {
        labels.push_back({kFrontNames[i], &dde_front[i]});
    }
    for (std::size_t i = 0; i < dde_rear.size(); ++i) {
        labels.push_back({kRearNames[i], &dde_rear[i]});
    }
    return labels;
}

std::vector<controls::NamedPanel> MainWindowModel::NamedPanels() const {
    return {
        {"fra_1", &fra_1},
        {"fra_speed", &fra_speed},
        {"fra_distance", &fra_distance},
        {"fra_energy", &fra_energy},
        {"fra_time", &fra_time},
        {"fra_power", &fra_power},
        {"fra_turbo", &fra_turbo},
        {"fra_losses", &fra_losses},
        {"fra_atmospherics", &fra_atmospherics},
        {"fra_dynamo", &fra_dynamo},
        {"fra_thrust", &fra_thrust},
    };
}

// ---- outcomes -------------------------------------------------------------------

void MainWindowModel::Reject(std::string message, std::optional<Field> field) {
    // The message is shown and then recorded with the field's name, or an empty name when there is
    // no field. Focus moves only to a field that can take it, but the text is selected either way.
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

// ---- the calculate cycle ----------------------------------------------------------

core::RideInputs MainWindowModel::ReadRideInputs(Reading reading) {
    // Reported parses with the form's Number. Quiet cleans the text with nfnCleanDecimalString
    // instead, so the same boxes can be read without going through Number.
    auto number = [this, reading](Field field) {
        return reading == Reading::Reported ? Number(Text(field))
                                            : core::nfnCleanDecimalString(Text(field));
    };
    core::RideInputs ride;
    ride.massKg = number(Field::txt_vertical_load_kg);
    ride.rollingCoefficient = number(Field::txt_rolling_coefficient);
    ride.gradientPercent = number(Field::txt_gradient);
    ride.dragCoefficient = number(Field::txt_CD);
    ride.frontalAreaM2 = number(Field::txt_area);
    ride.airDensity = number(Field::txt_air_density);
    ride.windKmh = number(Field::txt_windspeed_kmh);
    ride.windAngleDegrees = number(Field::txtWindAngleDegrees);
    ride.dynamoWattsPerKmh = number(Field::txt_dynamo);
    ride.dynamoEngaged = chk_dynamo;
    ride.transmissionEfficiencyPercent = number(Field::txt_t_efficiency);
    return ride;
}

// The horsepower figure is converted from the same watts, and each figure has its own format.
void MainWindowModel::ShowPower(Label& watts, Label& hp, double value, const char* wattsFormat,
                                const char* hpFormat) {
    watts.caption = core::FormatPattern(value, wattsFormat, DecimalSeparator());
    hp.caption = core::FormatPattern(core::WattsToHorsepower(value), hpFormat, DecimalSeparator());
}

// The cycle: validate, resolve time, distance and speed, then the trainer power, the
// losses and the pedal power, the apparent wind, the energy, the caption and the distance.
// Every figure after the resolving step belongs to the speed and trainer power that this
// same cycle leaves on screen, so a second press changes nothing.
void MainWindowModel::cmd_calc_Click() {
    // A call made while a cycle is running returns at once, so no cycle nests in another. This
    // matters because the cycle writes boxes and calls hooks that can lead back here.
    if (calculating_) {
        return;
    }
    calculating_ = true;
    CycleInputs in = ReadCycleInputs();
    // This runs before validation, so the pedalling animation is updated even when a rejected
    // input ends the cycle.
    UpdateCadenceTimer();
    if (!ValidateInputs()) {
        // The flag is cleared on both exits, so a rejected cycle does not block the next one.
        calculating_ = false;
        return;
    }
    hooks_->ShowSlope(in.gradient);
    ResolveTimeDistanceSpeed();
    // The speeds are read again because ResolveTimeDistanceSpeed may have just assigned km/h, and
    // the mph box follows that assignment.
    in.mph = Single(Text(Field::txt_mph));
    in.kmh = Single(Text(Field::txt_kmh));
    ShowTurboPower(in);
    // The trainer power is read back as a single from the caption just written, so the energy and
    // distance use the figure on screen.
    in.turboWatts = Single(lbl_turbo_watts.caption);
    const double pedalWatts = ShowPowers(in);
    const core::EnergyTexts energy = ShowEnergy(in, pedalWatts);
    ShowPowerCaption(in.mph);
    ShowDistance(energy, in.turboWatts);
    if (graphVisible) {
        hooks_->RefreshGraph();
    }
    // Thrust comes last, since it reads the trainer or pedal watts captions written above.
    calc_thrust();
    calculating_ = false;
}

// Every value is parsed as a single from the box's text as it stands at the start of the cycle.
MainWindowModel::CycleInputs MainWindowModel::ReadCycleInputs() {
    CycleInputs in;
    in.efficiency = Single(Text(Field::txt_t_efficiency));
    in.calorificEfficiency = Single(Text(Field::txt_cal_efficiency));
    in.restingKcal = Single(Text(Field::txt_resting_kcal));
    in.mph = Single(Text(Field::txt_mph));
    in.kmh = Single(Text(Field::txt_kmh));
    in.gradient = Single(Text(Field::txt_gradient));
    return in;
}

void MainWindowModel::ShowTurboPower(const CycleInputs& in) {
    const core::TurboCalibration& calibration = app_.TurboCalibration;
    // The calibration's own unit decides whether the trainer curve gets km/h or mph.
    const core::TurboPowerTexts turbo = core::ShowTurboPower(
        calibration, calibration.isKmh() ? in.kmh : in.mph, DecimalSeparator());
    lbl_turbo_watts.caption = turbo.watts;
    lbl_turbo_hp.caption = turbo.horsepower;
}

// The efficiency read at the cycle's start replaces the one ReadRideInputs parsed, so the losses
// use the single-precision value.
double MainWindowModel::ShowPowers(const CycleInputs& in) {
    core::RideInputs ride = ReadRideInputs(Reading::Reported);
    ride.transmissionEfficiencyPercent = in.efficiency;
    const core::PowerBreakdown power =
        core::ComputePowerBreakdown(ride, in.mph, core::SpeedUnit::Mph);
    ShowPower(lbl_rolling_resistance_watt, lbl_rolling_resistance_hp, power.rollingWatts,
              "0.0 watts", "0.0000 hp");
    ShowPower(lbl_gravity_watts, lbl_gravity_hp, power.gravityWatts, "0.0 watts", "0.000 hp");
    ShowPower(lbl_dynamo_watts, lbl_dynamo_hp, power.dynamoWatts, "0.00 watts", "0.0000 hp");
    ShowPower(lbl_drag_watts, lbl_drag_horsepower, power.drag.watts, "#0.0 watts", "#0.000 hp");
    ShowWindOutputs(power.drag.apparent);
    ShowPower(lbl_r_wheel_watts, lbl_r_wheel_hp, power.rearWheelWatts, "#0.0 watts", "#0.000 hp");
    ShowPower(lbl_trans_watt, lbl_trans_hp, power.transmissionLossWatts, "#0.0 watts", "#0.000 hp");
    const double pedal = power.pedalWatts;
    app_.PedalWatts = pedal;
    lbl_watts_per_kg.visible = pedal > 0.0;
    // With zero or negative pedal power, "Not needed" is split across the two captions and watts
    // per kg is hidden. The stored PedalWatts keeps the raw figure.
    if (pedal <= 0.0) {
        lbl_pedals_watts.caption = "Not";
        lbl_pedals_hp.caption = "needed";
    } else {
        ShowPower(lbl_pedals_watts, lbl_pedals_hp, pedal, "#0.0 watts", "#0.000 hp");
        lbl_watts_per_kg.caption = core::WattsPerKgText(pedal, ride.massKg, DecimalSeparator());
    }
    return pedal;
}

void MainWindowModel::ShowWindOutputs(const core::ApparentWind& apparent) {
    const core::ApparentWindTexts wind =
        core::DescribeApparentWind(apparent, Number(Text(Field::txt_temp)), DecimalSeparator());
    lblBikeAirSpeed.caption = wind.angleCaption;
    mApparentWindKMH = wind.apparentKmh;
    lblCorrectedWindSpeed.visible = true;
    lblCorrectedWindSpeed.caption = wind.speedCaption;
    hooks_->DrawWindVectorDiagram(apparent);
    lblChill.caption = wind.chill;
}

core::EnergyTexts MainWindowModel::ShowEnergy(const CycleInputs& in, double pedalWatts) {
    core::EnergyInputs energyIn;
    // The pedal power goes in at full precision; only the trainer power was read as a single.
    energyIn.powerWatts = isTurbo() ? static_cast<double>(in.turboWatts) : pedalWatts;
    energyIn.calorificEfficiencyPercent = in.calorificEfficiency;
    energyIn.restingKcalPerMinute = in.restingKcal;
    // The time is rounded half to even before the energy is worked out: 2.5 s becomes 2 and 3.5 s
    // becomes 4.
    energyIn.seconds = core::RoundHalfEven(TimeSeconds());
    energyIn.speedMps = core::MphToMetresPerSecond(in.mph);
    // The first calorie option selects the calorific efficiency method; the other selects the
    // fixed rate.
    energyIn.method =
        opt_calorie_0 ? core::EnergyMethod::CalorificEfficiency : core::EnergyMethod::FixedRate;
    const core::EnergyTexts energy = core::ComputeEnergy(energyIn, DecimalSeparator());
    lbl_kcal_per_min.caption = energy.kcalPerMinute;
    lbl_kj_per_min.caption = energy.kjPerMinute;
    lbl_kcal.caption = energy.kcal;
    lbl_kjoule.caption = energy.kjoule;
    return energy;
}

void MainWindowModel::ShowPowerCaption(float mph) {
    const std::string speedText = core::DecimalToDot(
        core::NumberToText(mph, DecimalSeparator(), core::Precision::Single), DecimalSeparator());
    // A non-negative speed gets an extra space: 12.5 gives "Power Required @  12.5 mph", and -3
    // gives "Power Required @ -3 mph".
    fra_power.caption =
        "Power Required @ " + std::string(mph >= 0.0f ? " " : "") + speedText + " mph";
}

void MainWindowModel::ShowDistance(const core::EnergyTexts& energy, float turboWatts) {
    // The distance boxes are written only when distance is the worked-out quantity. changed is
    // then cleared, so the written text does not count as an edit of the user's.
    if (!fra_distance.enabled) {
        // Both boxes show the computed distance itself, not one converted from the other.
        Assign(Field::txt_dist_km,
               core::FormatPattern(energy.distanceKm, "0.00", DecimalSeparator()));
        Box(Field::txt_dist_miles).text =
            core::FormatPattern(energy.distanceMiles, "0.00", DecimalSeparator());
        Box(Field::txt_dist_km).changed = false;
        Box(Field::txt_dist_miles).changed = false;
        lbl_dist_km.caption = "km";
        lbl_dist_miles.caption = "miles";
    }
    lbl_kcal_per_mile.caption = energy.kcalPerMile;
    lbl_kj_per_km.caption = energy.kjPerKm;
    // In trainer mode with no positive trainer power, the per-distance energy captions are
    // replaced by the error texts.
    if (isTurbo() && turboWatts <= 0.0f) {
        lbl_kcal_per_mile.caption = core::kErrorKcalPerMile;
        lbl_kj_per_km.caption = core::kErrorKjPerKm;
    }
}

// Each box gives its leading value: 1 h, 30 min and 15 s add up to 3600 + 1800 + 15 = 5415 s.
double MainWindowModel::TimeSeconds() const {
    return core::LeadingValue(Text(Field::txt_hrs)) * 3600.0 +
           core::LeadingValue(Text(Field::txt_min)) * 60.0 +
           core::LeadingValue(Text(Field::txt_sec));
}

bool MainWindowModel::CheckPositiveField(Field field) {
    // Zero or a negative number fails, and the box is beeped, reported, focused and selected.
    if (Number(Box(field).text) > 0.0) {
        return true;
    }
    Reject(kNeedPositive, field);
    return false;
}

bool MainWindowModel::ValidateInputs() {
    // The fields are checked in this order and the check stops at the first failure, so only one
    // message is ever shown. Time is checked last and rejected at the seconds box when the three
    // boxes add to zero or less.
    for (Field field :
         {Field::txt_t_efficiency, Field::txt_CD, Field::txt_area, Field::txt_air_density,
          Field::txt_vertical_load_kg, Field::txt_cal_efficiency}) {
        if (!CheckPositiveField(field)) {
            return false;
        }
    }
    if (TimeSeconds() > 0.0) {
        return true;
    }
    Reject(kNeedTime, Field::txt_sec);
    return false;
}

void MainWindowModel::ResolveTimeDistanceSpeed() {
    const double kmh = Number(Text(Field::txt_kmh));
    const double hours = core::LeadingValue(Text(Field::txt_hrs));
    const double minutes = core::LeadingValue(Text(Field::txt_min));
    const double secs = core::LeadingValue(Text(Field::txt_sec));
    const double distance = Number(Text(Field::txt_dist_km));
    const double seconds = TimeSeconds();

    // With no speed, a time and a distance, the speed is worked out whichever quantity is
    // disabled: 20 km in 1 h 0 min 0 s gives 20 / (3600 / 3600) = 20.00.
    if (kmh == 0.0 && (hours > 0.0 || minutes > 0.0 || secs > 0.0) && distance > 0.0) {
        Assign(Field::txt_kmh,
               core::FormatPattern(distance / (seconds / 3600.0), "0.00", DecimalSeparator()));
        return;
    }
    if (fra_time.enabled) {
        // Time and speed are both entered, so distance is the worked-out quantity, and
        // ShowDistance writes it later in the cycle.
        if (fra_speed.enabled) {
            return;
        }
        if (seconds == 0.0) {
            Beep();
            Message("Division by zero");
            return;
        }
        Assign(Field::txt_kmh,
               core::FormatPattern(distance / (seconds / 3600.0), "0.00", DecimalSeparator()));
        return;
    }
    // From here on time is the worked-out quantity: for example, 30 km at 20 km/h gives 1.5 h,
    // which SplitHours divides into the three boxes.
    if (kmh == 0.0) {
        Beep();
        Message("Division by zero");
        return;
    }
    const core::TimeParts parts = core::SplitHours(distance / kmh);
    Assign(Field::txt_hrs, core::NumberToText(parts.hours, DecimalSeparator()));
    Assign(Field::txt_min, core::NumberToText(parts.minutes, DecimalSeparator()));
    Assign(Field::txt_sec, core::NumberToText(parts.seconds, DecimalSeparator()));
}

// ---- air density ----------------------------------------------------------------

bool MainWindowModel::CalculateAirDensity() {
    const double pressure = Number(Text(Field::txt_baro));
    // Written as a negation, so a NaN pressure is rejected too.
    if (!(pressure > 0.0)) {
        Reject(kInvalidPressure, Field::txt_baro);
        return false;
    }
    const double humidity = Number(Text(Field::txt_humid));
    // Humidity is checked whichever method is chosen, and only the range 0 to 100 passes.
    if (humidity > 100.0 || humidity < 0.0) {
        Reject(kInvalidHumidity, Field::txt_humid);
        return false;
    }
    const double temperature = Number(Text(Field::txt_temp));
    const std::optional<std::string> density =
        opt_method_0 ? core::AirDensityMethod1(pressure, temperature, humidity, DecimalSeparator())
                     : core::AirDensityMethod2(pressure, temperature, DecimalSeparator());
    // No density means the method could not give a value for these figures, so the temperature box
    // is the one selected.
    if (!density) {
        Reject(kDensityOutOfReach, Field::txt_temp);
        return false;
    }
    Assign(Field::txt_air_density, *density);
    return true;
}

void MainWindowModel::cmd_calc_density_Click() {
    // A cycle runs only when a density has been written.
    if (CalculateAirDensity()) {
        cmd_calc_Click();
    }
}

void MainWindowModel::opt_method_Click(int index) {
    opt_method_0 = index == 0;
    // The humidity box is shown only for the first method, the one that takes humidity.
    Box(Field::txt_humid).visible = opt_method_0;
    cmd_calc_density_Click();
}

void MainWindowModel::opt_calorie_Click(int index) {
    opt_calorie_0 = index == 0;
    Box(Field::txt_cal_efficiency).visible = opt_calorie_0;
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
    // The angle is taken from the click's place within the picture's pixel size, written to the
    // angle box, and a cycle then runs.
    const int angle = core::WindAngleFromClick(x, y, widthPx, heightPx);
    Assign(Field::txtWindAngleDegrees, core::NumberToText(angle, DecimalSeparator()));
    cmd_calc_Click();
}

// ---- thrust ----------------------------------------------------------------------

void MainWindowModel::lblPedalSpeedTitle_Click() {
    // Only the thrust panel is recomputed, because the pedal speed unit changes nothing else.
    pedalSpeedPerMinute = !pedalSpeedPerMinute;
    calc_thrust();
}

void MainWindowModel::calc_thrust() {
    // Cadence is reset first. ShowThrust sets it from the result, and on the error path it takes
    // whatever ThrustErrorResult carries.
    app_.CadenceRpm = 0.0f;
    core::ThrustInputs in;
    in.chainringTeeth = core::LeadingValue(Text(Field::txt_chainring));
    in.freewheelTeeth = core::LeadingValue(Text(Field::txt_freewheel));
    in.tyreCircumferenceCm = Number(Text(Field::txt_tyre_circ));
    in.crankLengthMm = Number(Text(Field::txt_crank_length));
    in.speedKmh = Number(Text(Field::txt_kmh));
    in.speedMph = Number(Text(Field::txt_mph));
    // The power comes from the caption of the mode in use, as the cycle last wrote it.
    in.powerWatts = Number(isTurbo() ? lbl_turbo_watts.caption : lbl_pedals_watts.caption);
    in.pedalSpeedPerMinute = pedalSpeedPerMinute;

    const core::ThrustResult result = core::ComputeThrust(in, DecimalSeparator());
    if (result.outcome == core::ThrustOutcome::Error) {
        ShowThrustError();
    } else {
        ShowThrust(result);
        // The coasting indicator is changed only on a result that is not an error, so an error
        // leaves it as it was.
        lblFreeWheelingIndicator.visible = result.outcome == core::ThrustOutcome::Coasting;
    }
    // The timer and the colour follow the thrust, since both depend on the CadenceRpm just set.
    UpdateCadenceTimer();
    rpmColour = CadenceColour();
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
    // A zero thrust caption forces the cadence to 0, which stops the animation.
    if (lbl_thrust_kg.caption == "0 Kg") {
        app_.CadenceRpm = 0.0f;
    }
    cadenceIntervalMs = core::CadenceTimerIntervalMs(app_.CadenceRpm);
    if (cadenceIntervalMs == 0) {
        // The last frame of the set in use: the trainer's set has no dynamo of its own, and
        // a road frame there would show a set built for another gradient, or none.
        stillFrame = isTurbo() ? 8 : (chk_dynamo ? 5 : 2);
    }
    hooks_->CadenceTimerChanged(cadenceIntervalMs, stillFrame);
}

// ---- panels and modes -----------------------------------------------------------

void MainWindowModel::swap_frames(Panel& a, Panel& b) {
    // b takes a's old visibility and a takes the reverse, so after the swap exactly one of the two
    // is visible: a visible and b anything gives a hidden and b shown.
    const bool aWasVisible = a.visible;
    a.visible = !aWasVisible;
    b.visible = aWasVisible;
}

void MainWindowModel::CycleComputedQuantity() {
    const bool t = fra_time.enabled;
    const bool s = fra_speed.enabled;
    const bool d = fra_distance.enabled;
    // The worked-out quantity turns from distance to time, from time to speed, and from speed to
    // distance. A state with nothing disabled is left unchanged.
    if (t && s && !d) {
        SetComputedQuantity(ComputedQuantity::Time);
    } else if (!t) {
        SetComputedQuantity(ComputedQuantity::Speed);
    } else if (!s) {
        SetComputedQuantity(ComputedQuantity::Distance);
    }
}

void MainWindowModel::SetComputedQuantity(ComputedQuantity quantity) {
    // Exactly one panel is disabled afterwards: the one whose quantity the cycle works out.
    fra_time.enabled = quantity != ComputedQuantity::Time;
    fra_speed.enabled = quantity != ComputedQuantity::Speed;
    fra_distance.enabled = quantity != ComputedQuantity::Distance;
}

ComputedQuantity MainWindowModel::Computed() const {
    // When no panel is disabled, the answer is Distance.
    if (!fra_time.enabled) {
        return ComputedQuantity::Time;
    }
    if (!fra_speed.enabled) {
        return ComputedQuantity::Speed;
    }
    return ComputedQuantity::Distance;
}

void MainWindowModel::cmd_calorie_source_Click() {
    app_.TurboMode = !isTurbo();
    // The trainer has no road losses to show: its thrust panel comes forward.
    if (isTurbo() && fra_losses.visible) {
        swap_frames(fra_thrust, fra_losses);
    }
    ShowMode();
    slopeRedrawFlag = true;
    cmd_calc_Click();
}

void MainWindowModel::ShowMode() {
    cmd_calorie_source.caption = isTurbo() ? "Turbo" : "Road";
}

bool MainWindowModel::ApplyResult(const controls::FieldResult& result) {
    // A result whose field name is not known is dropped and reported as false. A known one is
    // pasted, as a user's paste would be.
    const std::optional<Field> field = FindField(result.field);
    if (!field) {
        return false;
    }
    Paste(*field, result.text);
    return true;
}

void MainWindowModel::ApplyResultsThenCalculate(std::span<const controls::FieldResult> results) {
    // Rejected results are skipped one at a time, and a single cycle runs after all of them.
    for (const controls::FieldResult& result : results) {
        ApplyResult(result);
    }
    cmd_calc_Click();
}

void MainWindowModel::ApplyResultsAndTrigger(std::span<const controls::FieldResult> results) {
    for (const controls::FieldResult& result : results) {
        ApplyResult(result);
    }
    SetDdeTrigger("1");
}

void MainWindowModel::SetDdeTrigger(std::string_view caption) {
    dde_trigger.caption = std::string(caption);
    // Any caption other than "1" is only stored. "1" runs a cycle and sets the trigger back to "0"
    // afterwards.
    if (caption == "1") {
        cmd_calc_Click();
        dde_trigger.caption = "0";
        // A cut that changes the text is a change like any other: the mph box follows.
        Assign(Field::txt_kmh, core::FirstCharacters(Text(Field::txt_kmh), 6));
    }
}

storage::SettingsFiles MainWindowModel::MainIniFiles() const {
    return CompanionIniFiles(kMainIniName);
}

storage::SettingsFiles MainWindowModel::CompanionIniFiles(const char* name) const {
    // Before the program paths are known, the bare name stands for both settings files.
    return paths_ ? paths_->CompanionIni(name) : storage::SettingsFiles{name, name};
}

}  // namespace mainwindow
