// The main window's boxes, one row each: name, unit, MaxLength, keys, steps with their
// limits and formats, twin and conversion, clip, what a step or change runs, spin control, and
// the panels a box lives in.

#include <array>

#include "core/units.h"
#include "mainwindow/main_window_model.h"

namespace mainwindow {

namespace {

using controls::BelowZero;
using controls::ClipRule;
using controls::kDecimalNumber;
using controls::kSignedNumber;
using controls::kWholeNumber;
using controls::SpinStep;
using controls::StepReading;
using controls::StepWhileShortOf;
using controls::StepWithoutLimit;
using Twin = controls::TwinRule<Field>;

// The conversion the txt_baro row names in its Twin, paired with txt_inch_hg and the format "0.0".
// The mm Hg box accepts only whole numbers (kWholeNumber), while the inch Hg box accepts decimals.
constexpr double MillimetresToInches(double mm) {
    return mm * core::kInchesPerMillimetre;
}
// The reverse conversion, named by the txt_inch_hg row for its twin txt_baro. Its format "0" gives
// the mm Hg side without decimals, matching that box's whole-number keys.
constexpr double InchesToMillimetres(double inches) {
    return inches * core::kMillimetresPerInch;
}

}  // namespace

// Returns a span over a function-local static table, so the span stays valid for the whole run and
// every call sees the same rows. Members a row leaves out take MainFieldRow's defaults. Twin rows
// come in pairs that name each other with opposite conversions: mph and km/h for speed and for
// wind, miles and km, Celsius and Fahrenheit, mm Hg and inch Hg. txt_rolling_coefficient,
// txt_resting_kcal and txt_dynamo have no step rules and no afterStep. The hours, minutes and
// seconds boxes, txt_cal_efficiency, txt_farenheight and txt_inch_hg have step rules but name no
// spin control.
std::span<const MainFieldRow> MainWindowModel::Rows() {
    using M = MainWindowModel;
    // Three methods can run after a step. calculate serves most rows, and density serves the five
    // weather inputs: Celsius, Fahrenheit, mm Hg, inch Hg and humidity. thrust serves the four
    // gearing rows. txt_air_density sits in the weather panel but runs calculate, not density.
    constexpr auto calculate = &M::cmd_calc_Click;
    constexpr auto density = &M::cmd_calc_density_Click;
    constexpr auto thrust = &M::calc_thrust;
    // gearSet is given as modeStep only to txt_chainring and txt_freewheel, alongside their
    // afterStep of thrust.
    constexpr auto gearSet = &M::GearSetStep;
    // Each row lists up to two panels, and nullptr fills an unused second slot. Pointers to
    // members let the constant table name the panels of whichever model the rows are applied to.
    constexpr std::array<Panel M::*, 2> speed{&M::fra_speed, nullptr};
    constexpr std::array<Panel M::*, 2> distance{&M::fra_distance, nullptr};
    // Hours, minutes and seconds are the only rows that belong to two panels: the time panel and
    // the energy panel.
    constexpr std::array<Panel M::*, 2> time{&M::fra_time, &M::fra_energy};
    constexpr std::array<Panel M::*, 2> weather{&M::fra_atmospherics, nullptr};
    constexpr std::array<Panel M::*, 2> dynamo{&M::fra_dynamo, nullptr};
    constexpr std::array<Panel M::*, 2> gearing{&M::fra_thrust, nullptr};

    // One row per box reads best as a table.
    // clang-format off
    static constexpr auto kRows = std::to_array<MainFieldRow>({
        {.field = Field::txt_CD, .name = "txt_CD", .length = {6}, .keys = kDecimalNumber,
         .up = StepWhileShortOf(0.1, 2.0, ".0"), .down = StepWhileShortOf(-0.1, 0.1, ".0"),
         .afterStep = calculate, .spin = "spn_CD"},
        {.field = Field::txt_area, .name = "txt_area", .unit = "m²", .length = {8},
         .keys = kDecimalNumber, .up = StepWhileShortOf(0.01, 999.0, ".00"),
         .down = StepWhileShortOf(-0.01, 0.01, ".00"), .afterStep = calculate,
         .spin = "spn_area"},
        {.field = Field::txt_rolling_coefficient, .name = "txt_rolling_coefficient",
         .length = {8}, .keys = kDecimalNumber},
        {.field = Field::txt_vertical_load_kg, .name = "txt_vertical_load_kg", .unit = "kg",
         .length = {5}, .keys = kDecimalNumber, .up = SpinStep(1, 9999),
         .down = SpinStep(-1, 0), .afterStep = calculate, .spin = "spn_weight"},
        {.field = Field::txt_t_efficiency, .name = "txt_t_efficiency", .unit = "%",
         .length = {4}, .keys = kDecimalNumber, .up = SpinStep(1, 100), .down = SpinStep(-1, 0),
         .afterStep = calculate, .spin = "spn_transmission_efficiency"},
        {.field = Field::txt_mph, .name = "txt_mph", .unit = "mph", .length = {6},
         .keys = kDecimalNumber, .up = SpinStep(1, 100), .down = SpinStep(-1, -1),
         .twin = Twin{Field::txt_kmh, core::MilesToKm, "0.00"}, .afterStep = calculate,
         .spin = "spn_mph", .panels = speed},
        {.field = Field::txt_kmh, .name = "txt_kmh", .unit = "km/h", .length = {6},
         .keys = kDecimalNumber, .up = SpinStep(1, 100), .down = SpinStep(-1, -1),
         .twin = Twin{Field::txt_mph, core::KmToMiles, "0.00"}, .afterStep = calculate,
         .spin = "spn_kph", .panels = speed},
        {.field = Field::txt_dist_miles, .name = "txt_dist_miles", .unit = "miles",
         .length = {6}, .keys = kDecimalNumber, .up = SpinStep(1, 1000), .down = SpinStep(-1, 0),
         .twin = Twin{Field::txt_dist_km, core::MilesToKm, "0.00"}, .afterStep = calculate,
         .spin = "spn_dist_miles", .panels = distance},
        {.field = Field::txt_dist_km, .name = "txt_dist_km", .unit = "km", .length = {6},
         .keys = kDecimalNumber, .up = SpinStep(1, 2000), .down = SpinStep(-1, 0),
         .twin = Twin{Field::txt_dist_miles, core::KmToMiles, "0.00"}, .afterStep = calculate,
         .spin = "spn_dist_km", .panels = distance},
        {.field = Field::txt_hrs, .name = "txt_hrs", .unit = "h", .length = {2},
         .keys = kWholeNumber, .up = SpinStep(1, 100), .down = SpinStep(-1, -1),
         .afterStep = calculate, .panels = time},
        {.field = Field::txt_min, .name = "txt_min", .unit = "min", .length = {2},
         .keys = kWholeNumber, .up = SpinStep(1, 60), .down = SpinStep(-1, -1),
         .afterStep = calculate, .panels = time},
        {.field = Field::txt_sec, .name = "txt_sec", .unit = "s", .length = {2},
         .keys = kWholeNumber, .up = SpinStep(1, 60), .down = SpinStep(-1, -1),
         .afterStep = calculate, .panels = time},
        {.field = Field::txt_resting_kcal, .name = "txt_resting_kcal", .unit = "kcal/min",
         .length = {5}, .keys = kDecimalNumber},
        {.field = Field::txt_cal_efficiency, .name = "txt_cal_efficiency", .unit = "%",
         .length = {4}, .keys = kDecimalNumber, .up = SpinStep(1, 101), .down = SpinStep(-1, 0),
         .afterStep = calculate},
        // A minus sign costs no digit.
        {.field = Field::txt_gradient, .name = "txt_gradient", .unit = "%", .length = {4, 5},
         .keys = kSignedNumber, .up = SpinStep(1, 200), .down = SpinStep(-1, -200),
         .afterStep = calculate, .afterChange = &M::GradientChanged, .spin = "spn_gradient"},
        {.field = Field::txt_temp, .name = "txt_temp", .unit = "°C", .length = {4},
         .keys = kSignedNumber, .up = SpinStep(1, 100), .down = SpinStep(-1, -90),
         .twin = Twin{Field::txt_farenheight, core::CelsiusToFahrenheit, "#0.0"},
         .afterStep = density, .spin = "spn_tmp", .panels = weather},
        {.field = Field::txt_farenheight, .name = "txt_farenheight", .unit = "°F", .length = {4},
         .keys = kSignedNumber, .up = SpinStep(1, 999), .down = SpinStep(-1, -999),
         .twin = Twin{Field::txt_temp, core::FahrenheitToCelsius, "#0.0"},
         .afterStep = density, .panels = weather},
        {.field = Field::txt_baro, .name = "txt_baro", .unit = "mm Hg", .length = {4},
         .keys = kWholeNumber, .up = SpinStep(1, 2000), .down = SpinStep(-1, 0),
         .twin = Twin{Field::txt_inch_hg, MillimetresToInches, "0.0"}, .afterStep = density,
         .spin = "spn_baro", .panels = weather},
        {.field = Field::txt_inch_hg, .name = "txt_inch_hg", .unit = "inch Hg", .length = {4},
         .keys = kDecimalNumber, .up = SpinStep(1, 999), .down = SpinStep(-1, 0),
         .twin = Twin{Field::txt_baro, InchesToMillimetres, "0"}, .afterStep = density,
         .panels = weather},
        {.field = Field::txt_humid, .name = "txt_humid", .unit = "%", .length = {3},
         .keys = kDecimalNumber, .up = SpinStep(1, 200), .down = SpinStep(-1, 0),
         .afterStep = density, .spin = "spn_humid", .panels = weather},
        {.field = Field::txt_air_density, .name = "txt_air_density", .unit = "kg/m³",
         .length = {5}, .keys = kDecimalNumber, .up = StepWhileShortOf(0.001, 3.0, ".000"),
         .down = StepWhileShortOf(-0.001, 0.01, ".000"), .afterStep = calculate,
         .spin = "spn_air_density", .panels = weather},
        // The wind speed never goes below zero.
        {.field = Field::txt_windspeed_mph, .name = "txt_windspeed_mph", .unit = "mph",
         .length = {4}, .keys = kDecimalNumber, .up = SpinStep(1, 999),
         .down = SpinStep(-1, -1, BelowZero::BecomesZero),
         .twin = Twin{Field::txt_windspeed_kmh, core::MilesToKm, "0.00"}, .afterStep = calculate,
         .spin = "spn_windspeed_mph"},
        {.field = Field::txt_windspeed_kmh, .name = "txt_windspeed_kmh", .unit = "km/h",
         .length = {4}, .keys = kDecimalNumber, .up = SpinStep(1, 999),
         .down = SpinStep(-1, -1, BelowZero::BecomesZero),
         .twin = Twin{Field::txt_windspeed_mph, core::KmToMiles, "0.0"}, .afterStep = calculate,
         .spin = "spn_windspeed_kmh"},
        {.field = Field::txtWindAngleDegrees, .name = "txtWindAngleDegrees", .unit = "degrees",
         .length = {3}, .keys = kWholeNumber, .up = SpinStep(1, 181), .down = SpinStep(-1, -1),
         .clip = ClipRule{180.0, "180"}, .afterStep = calculate,
         .spin = "spnWindAngleDegrees"},
        {.field = Field::txt_dynamo, .name = "txt_dynamo", .unit = "watts per km/h",
         .length = {4}, .keys = kDecimalNumber, .panels = dynamo},
        {.field = Field::txt_chainring, .name = "txt_chainring", .unit = "teeth", .length = {3},
         .keys = kWholeNumber, .up = StepWithoutLimit(1, StepReading::LeadingValue),
         .down = StepWhileShortOf(-1, 6), .afterStep = thrust, .modeStep = gearSet,
         .spin = "spn_chainring", .panels = gearing},
        {.field = Field::txt_freewheel, .name = "txt_freewheel", .unit = "teeth", .length = {3},
         .keys = kWholeNumber, .up = StepWithoutLimit(1, StepReading::LeadingValue),
         .down = StepWhileShortOf(-1, 6, {}, StepReading::LeadingValue), .afterStep = thrust,
         .modeStep = gearSet, .spin = "spn_freewheel", .panels = gearing},
        {.field = Field::txt_tyre_circ, .name = "txt_tyre_circ", .unit = "cm", .length = {5},
         .keys = kDecimalNumber, .up = StepWithoutLimit(0.1), .down = StepWhileShortOf(-0.1, 20),
         .afterStep = thrust, .spin = "spn_tyre_circ", .panels = gearing},
        {.field = Field::txt_crank_length, .name = "txt_crank_length", .unit = "mm",
         .length = {}, .keys = kDecimalNumber, .up = StepWhileShortOf(1, 999),
         .down = StepWhileShortOf(-1, 20), .afterStep = thrust, .spin = "spn_crank_length",
         .panels = gearing},
    });
    // clang-format on
    static_assert(controls::IsInFieldOrder<MainFieldRow>(kRows));
    // The static_assert above checks at compile time, through controls::IsInFieldOrder, that the
    // rows keep the order of Field. A new box's row must therefore be placed in that order, or the
    // build fails.
    return kRows;
}

}  // namespace mainwindow
