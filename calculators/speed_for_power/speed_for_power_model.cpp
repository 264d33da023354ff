/*
 * Finds the road speed at which the main window's set-up needs a chosen pedal power, and fills the
 * window's labels from it. The two power boxes, watts and watts per kg, follow each other through
 * the weight of bike and rider. followingPower_ stops them from rewriting each other. Every change
 * or Calculate reads the watts box and calls SolveSpeedForPower, which finds the speed, the power
 * breakdown at that speed, the time over the distance and the energy. ShowSpeedAndPower clears
 * every figure label, then fills in only what the result supports. Use hands the speed back as mph
 * text sized for the main window's box.
 */
#include "calculators/speed_for_power/speed_for_power_model.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/units.h"
#include "storage/ini_file.h"
#include "storage/stored_values.h"

namespace calculators::speed_for_power {

namespace {

using controls::BelowZero;
using controls::SpinStep;
using Field = SpeedForPowerField;

constexpr std::size_t kMphBoxLength = 6;

// The rows must stay in the order of the enum's fields; the static_assert in Rows checks this.
constexpr std::array<SpeedForPowerRow, 2> kRows{{
    {.field = Field::txt_watts,
     .name = "txt_watts",
     .unit = "W",
     .length = controls::LengthRule{6},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(5, 10000),
     .down = SpinStep(-5, -5, BelowZero::BecomesZero),
     .afterChange = &SpeedForPowerModel::WattsChanged,
     .spin = "spn_watts"},
    {.field = Field::txt_watts_per_kg,
     .name = "txt_watts_per_kg",
     .unit = "W/kg",
     .length = controls::LengthRule{5},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(0.1, 100),
     .down = SpinStep(-0.1, -1, BelowZero::BecomesZero),
     .afterChange = &SpeedForPowerModel::WattsPerKgChanged,
     .spin = "spn_watts_per_kg"},
}};

std::string Watts(double watts, char separator) {
    return core::FormatPattern(watts, "#0.0 watts", separator);
}

// Whole hours, minutes and seconds of a duration.
std::string DurationText(double seconds) {
    // Example: 3725.4 s rounds to 3725, which gives 1 h, 62 % 60 = 2 min and 5 s.
    const long whole = std::lround(seconds);
    return std::to_string(whole / 3600) + " h " + std::to_string(whole / 60 % 60) + " min " +
           std::to_string(whole % 60) + " s";
}

}  // namespace

SpeedForPowerFigures SolveSpeedForPower(const SpeedForPowerOpening& opening, double targetWatts,
                                        char decimalSeparator) {
    SpeedForPowerFigures figures;
    figures.targetWatts = targetWatts;
    figures.wattsPerKg = core::WattsPerKg(targetWatts, opening.ride.massKg);
    figures.result = core::SpeedForPower(opening.ride, targetWatts, core::SpeedUnit::Kmh);
    // When no speed is reachable, the speeds, the time and the energy are left at their defaults.
    if (!figures.result.isReachable()) {
        return figures;
    }
    figures.speedKmh = figures.result.speed;
    figures.speedMph = core::KmToMiles(figures.speedKmh);
    figures.power = core::ComputePowerBreakdown(opening.ride, static_cast<float>(figures.speedKmh),
                                                core::SpeedUnit::Kmh);
    if (figures.speedKmh > 0.0) {
        // Example: 40 km at 30 km/h gives 40 / 30 × 3600 = 4800 s. At a speed of zero the time
        // stays 0 rather than dividing by zero.
        figures.seconds = opening.distanceKm / figures.speedKmh * 3600.0;
    }
    core::EnergyInputs energy;
    // A negative pedal power, such as when coasting, is counted as zero for the energy.
    energy.powerWatts = figures.power.pedalWatts > 0.0 ? figures.power.pedalWatts : 0.0;
    energy.calorificEfficiencyPercent = opening.calorificEfficiencyPercent;
    energy.restingKcalPerMinute = opening.restingKcalPerMinute;
    energy.seconds = core::RoundHalfEven(figures.seconds);
    energy.speedMps = core::KmhToMetresPerSecond(figures.speedKmh);
    energy.method = opening.energyMethod;
    figures.energy = core::ComputeEnergy(energy, decimalSeparator);
    return figures;
}

std::string MphBoxText(double mph, char decimalSeparator) {
    // The patterns are tried from three decimals down to none, and the first that fits six
    // characters is used. Example: 25.1234 gives "25.123", and 123.456 gives "123.46".
    for (const char* pattern : {"0.000", "0.00", "0.0", "0"}) {
        std::string text = core::FormatPattern(mph, pattern, decimalSeparator);
        if (text.size() <= kMphBoxLength) {
            return text;
        }
    }
    // If even the whole number is longer than six characters, it is returned anyway.
    return core::FormatPattern(mph, "0", decimalSeparator);
}

SpeedForPowerModel::SpeedForPowerModel(const char& decimalSeparator, storage::SettingsFiles mainIni,
                                       const SpeedForPowerOpening& opening)
    : FormModel(decimalSeparator), mainIni_(std::move(mainIni)), opening_(opening) {}

std::span<const SpeedForPowerRow> SpeedForPowerModel::Rows() {
    static_assert(controls::IsInFieldOrder<SpeedForPowerRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> SpeedForPowerModel::NamedLabels() const {
    return {{"lbl_weight", &lbl_weight},
            {"lbl_speed_kmh", &lbl_speed_kmh},
            {"lbl_speed_mph", &lbl_speed_mph},
            {"lbl_outcome", &lbl_outcome},
            {"lbl_time", &lbl_time},
            {"lbl_kcal", &lbl_kcal},
            {"lbl_kjoule", &lbl_kjoule},
            {"lbl_kcal_per_min", &lbl_kcal_per_min},
            {"lbl_rolling_watts", &lbl_rolling_watts},
            {"lbl_gravity_watts", &lbl_gravity_watts},
            {"lbl_drag_watts", &lbl_drag_watts},
            {"lbl_dynamo_watts", &lbl_dynamo_watts},
            {"lbl_r_wheel_watts", &lbl_r_wheel_watts},
            {"lbl_trans_watts", &lbl_trans_watts},
            {"lbl_pedals_watts", &lbl_pedals_watts}};
}

storage::FormPlacement SpeedForPowerModel::Form_Load() {
    lbl_weight.caption = "Weight of bike and rider: " +
                         core::NumberToText(opening_.ride.massKg, DecimalSeparator()) + " kg";
    const std::string stored =
        storage::ReadIniString(kSection, "Watts", kDefaultWatts, mainIni_.toRead);
    // The stored power is written with a full stop. Text that is not a number falls back to the
    // default of 200 W.
    const double watts = core::IsNumberText(stored, '.')
                             ? core::nfnCleanDecimalString(stored)
                             : core::nfnCleanDecimalString(kDefaultWatts);
    // The box is filled in the user's notation, then the figures are calculated from it.
    Assign(Field::txt_watts, core::NumberToText(watts, DecimalSeparator()));
    Calculate();
    return storage::ReadFormPlacement(mainIni_.toRead, kSection, "top", "left", "1200", "1200");
}

void SpeedForPowerModel::Form_Unload(const storage::FormPlacement& placement) {
    // The box text is converted to the full-stop notation, so that Form_Load can read it back
    // whatever the user's separator.
    storage::WriteIniString(kSection, "Watts",
                            storage::Dotted(Text(Field::txt_watts), DecimalSeparator()),
                            mainIni_.toWrite);
    storage::WriteFormPlacement(mainIni_.toWrite, kSection, "top", "left", placement);
}

// Each box follows the other through the weight of bike and rider; the one typed in is
// the one the power is read from.
void SpeedForPowerModel::WattsChanged() {
    if (followingPower_) {
        return;
    }
    if (core::IsNumberText(Text(Field::txt_watts), DecimalSeparator())) {
        // The flag is set around Assign, so the per-kg handler returns at once if it is entered
        // from this change and does not write back into the watts box.
        followingPower_ = true;
        Assign(Field::txt_watts_per_kg,
               core::FormatPattern(
                   core::WattsPerKg(Number(Text(Field::txt_watts)), opening_.ride.massKg), "0.00",
                   DecimalSeparator()));
        followingPower_ = false;
    }
    // The figures are recalculated even when the watts text is not a number. The other box is then
    // left as it was.
    Calculate();
}

void SpeedForPowerModel::WattsPerKgChanged() {
    if (followingPower_) {
        return;
    }
    if (core::IsNumberText(Text(Field::txt_watts_per_kg), DecimalSeparator())) {
        followingPower_ = true;
        // Example: 3 W/kg with 80 kg of bike and rider gives 240, shown as "240.0".
        Assign(Field::txt_watts,
               core::FormatPattern(Number(Text(Field::txt_watts_per_kg)) * opening_.ride.massKg,
                                   "0.0", DecimalSeparator()));
        followingPower_ = false;
    }
    Calculate();
}

void SpeedForPowerModel::Calculate() {
    // The figures are always read from the watts box. A change in the per-kg box has already been
    // turned into watts above.
    figures_ = SolveSpeedForPower(opening_, Number(Text(Field::txt_watts)), DecimalSeparator());
    ShowFigures();
}

void SpeedForPowerModel::ShowFigures() {
    ShowSpeedAndPower();
    // The outcome line shows only when there is something to say.
    lbl_outcome.visible = !lbl_outcome.caption.empty();
}

void SpeedForPowerModel::ShowSpeedAndPower() {
    const char separator = DecimalSeparator();
    const SpeedForPowerFigures& f = figures_;
    for (controls::Label* label :
         {&lbl_speed_kmh, &lbl_speed_mph, &lbl_time, &lbl_kcal, &lbl_kjoule, &lbl_kcal_per_min,
          &lbl_rolling_watts, &lbl_gravity_watts, &lbl_drag_watts, &lbl_dynamo_watts,
          &lbl_r_wheel_watts, &lbl_trans_watts, &lbl_pedals_watts}) {
        // Every figure label is cleared first, so a failed or speedless result leaves no figures
        // from an earlier calculation.
        label->caption.clear();
    }
    if (!f.result.isReachable()) {
        // An unreachable result is out of reach when the target power is above zero; otherwise the
        // set-up coasts faster than the limit.
        lbl_outcome.caption = f.targetWatts > 0.0 ? "Out of reach: no speed up to 200 km/h"
                                                  : "Coasts faster than 200 km/h";
        return;
    }
    lbl_outcome.caption = f.result.isCoasting() ? "Coasting: no pedalling needed"
                          : f.speedKmh > 0.0    ? ""
                                                : "Standing still: no pedalling needed";
    lbl_speed_kmh.caption = core::FormatPattern(f.speedKmh, "0.00", separator) + " km/h";
    lbl_speed_mph.caption = core::FormatPattern(f.speedMph, "0.00", separator) + " mph";
    lbl_rolling_watts.caption = Watts(f.power.rollingWatts, separator);
    lbl_gravity_watts.caption = Watts(f.power.gravityWatts, separator);
    lbl_drag_watts.caption = Watts(f.power.drag.watts, separator);
    lbl_dynamo_watts.caption = core::FormatPattern(f.power.dynamoWatts, "0.00 watts", separator);
    lbl_r_wheel_watts.caption = Watts(f.power.rearWheelWatts, separator);
    lbl_trans_watts.caption = Watts(f.power.transmissionLossWatts, separator);
    lbl_pedals_watts.caption = Watts(f.power.pedalWatts, separator);
    // At a speed of zero, the power breakdown is shown, but the time and energy labels stay empty.
    if (!f.hasSpeed()) {
        return;
    }
    lbl_time.caption = "Time for " + core::FormatPattern(opening_.distanceKm, "0.00", separator) +
                       " km: " + DurationText(f.seconds);
    lbl_kcal.caption = f.energy.kcal;
    lbl_kjoule.caption = f.energy.kjoule;
    lbl_kcal_per_min.caption = f.energy.kcalPerMinute;
}

std::vector<controls::FieldResult> SpeedForPowerModel::cmdUse_Click() const {
    // Returns nothing unless there is a speed. The result is addressed to the main window's
    // "txt_mph" box.
    if (!isUseEnabled()) {
        return {};
    }
    return {{"txt_mph", MphBoxText(figures_.speedMph, DecimalSeparator())}};
}

}  // namespace calculators::speed_for_power
