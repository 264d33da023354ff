// The main window's boxes: their names, key rules, change rules (twins, clipping, the
// gradient's sign-dependent length) and up and down steps.

#include <algorithm>
#include <array>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/units.h"
#include "mainwindow/main_window_model.h"

namespace mainwindow {

namespace {

using core::DecimalKey;
using core::MinusKey;

// One row per box. It holds the Field value, the name the box is looked up by, a pointer to the
// model member that holds its TextBox (resolved against this in Box), and the key rules for typing
// into it.
struct FieldRow {
    Field field;
    std::string_view name;
    TextBox MainWindowModel::*box;
    KeyRules keys;
};

// Three shared key rule sets: decimals without a minus, whole numbers only, and decimals with a
// minus. The third member is true only in the signed set.
constexpr KeyRules kDecimal{DecimalKey::Allowed, MinusKey::Refused, false};
constexpr KeyRules kWhole{DecimalKey::Refused, MinusKey::Refused, false};
constexpr KeyRules kSigned{DecimalKey::Allowed, MinusKey::Allowed, true};

// RowOf indexes this array by the Field's numeric value, so the rows must stay in the Field enum's
// order with no gaps, and the size must match the number of fields. A row out of place makes Box,
// FieldName and KeyRulesOf answer for the wrong box.
const std::array<FieldRow, 29> kFieldRows{{
    {Field::txt_CD, "txt_CD", &MainWindowModel::txt_CD, kDecimal},
    {Field::txt_area, "txt_area", &MainWindowModel::txt_area, kDecimal},
    {Field::txt_rolling_coefficient, "txt_rolling_coefficient",
     &MainWindowModel::txt_rolling_coefficient, kDecimal},
    {Field::txt_vertical_load_kg, "txt_vertical_load_kg", &MainWindowModel::txt_vertical_load_kg,
     kDecimal},
    {Field::txt_t_efficiency, "txt_t_efficiency", &MainWindowModel::txt_t_efficiency, kDecimal},
    {Field::txt_mph, "txt_mph", &MainWindowModel::txt_mph, kDecimal},
    {Field::txt_kmh, "txt_kmh", &MainWindowModel::txt_kmh, kDecimal},
    {Field::txt_dist_miles, "txt_dist_miles", &MainWindowModel::txt_dist_miles, kDecimal},
    {Field::txt_dist_km, "txt_dist_km", &MainWindowModel::txt_dist_km, kDecimal},
    {Field::txt_hrs, "txt_hrs", &MainWindowModel::txt_hrs, kWhole},
    {Field::txt_min, "txt_min", &MainWindowModel::txt_min, kWhole},
    {Field::txt_sec, "txt_sec", &MainWindowModel::txt_sec, kWhole},
    {Field::txt_resting_kcal, "txt_resting_kcal", &MainWindowModel::txt_resting_kcal, kDecimal},
    {Field::txt_cal_efficiency, "txt_cal_efficiency", &MainWindowModel::txt_cal_efficiency,
     kDecimal},
    {Field::txt_gradient, "txt_gradient", &MainWindowModel::txt_gradient, kSigned},
    {Field::txt_temp, "txt_temp", &MainWindowModel::txt_temp, kSigned},
    {Field::txt_farenheight, "txt_farenheight", &MainWindowModel::txt_farenheight, kSigned},
    {Field::txt_baro, "txt_baro", &MainWindowModel::txt_baro, kWhole},
    {Field::txt_inch_hg, "txt_inch_hg", &MainWindowModel::txt_inch_hg, kDecimal},
    {Field::txt_humid, "txt_humid", &MainWindowModel::txt_humid, kDecimal},
    {Field::txt_air_density, "txt_air_density", &MainWindowModel::txt_air_density, kDecimal},
    {Field::txt_windspeed_mph, "txt_windspeed_mph", &MainWindowModel::txt_windspeed_mph, kDecimal},
    {Field::txt_windspeed_kmh, "txt_windspeed_kmh", &MainWindowModel::txt_windspeed_kmh, kDecimal},
    {Field::txtWindAngleDegrees, "txtWindAngleDegrees", &MainWindowModel::txtWindAngleDegrees,
     kWhole},
    {Field::txt_dynamo, "txt_dynamo", &MainWindowModel::txt_dynamo, kDecimal},
    {Field::txt_chainring, "txt_chainring", &MainWindowModel::txt_chainring, kWhole},
    {Field::txt_freewheel, "txt_freewheel", &MainWindowModel::txt_freewheel, kWhole},
    {Field::txt_tyre_circ, "txt_tyre_circ", &MainWindowModel::txt_tyre_circ, kDecimal},
    {Field::txt_crank_length, "txt_crank_length", &MainWindowModel::txt_crank_length, kDecimal},
}};

// Precondition: field must be one of the 29 values the table holds, since there is no range check.
const FieldRow& RowOf(Field field) {
    return kFieldRows[static_cast<std::size_t>(field)];
}

// What runs after a box is stepped.
enum class StepAction { None, Cycle, Density, Thrust };

// Chooses what follows a step. None also blocks stepping, because StepUp and StepDown return
// before touching the box. Every box not listed reruns the full calculation, including txt_CD,
// txt_area, txt_air_density and the speed, distance, time and wind boxes.
StepAction ActionOf(Field field) {
    switch (field) {
        case Field::txt_rolling_coefficient:
        case Field::txt_resting_kcal:
        case Field::txt_dynamo:
            return StepAction::None;
        case Field::txt_temp:
        case Field::txt_farenheight:
        case Field::txt_baro:
        case Field::txt_inch_hg:
        case Field::txt_humid:
            return StepAction::Density;
        case Field::txt_chainring:
        case Field::txt_freewheel:
        case Field::txt_tyre_circ:
        case Field::txt_crank_length:
            return StepAction::Thrust;
        default:
            return StepAction::Cycle;
    }
}

// The plain steps: step and limit for SpinStepTextBox, up and down.
struct PlainStep {
    Field field;
    std::int32_t upLimit;
    std::int32_t downLimit;
};

// The limits are exclusive, because SpinStepTextBox refuses a step whose result reaches them. For
// whole values, txt_min runs from 0 to 59: 59 + 1 = 60 is refused, and 0 - 1 = -1 is refused.
// Likewise txt_gradient runs from -199 to 199, and txt_cal_efficiency tops out at 100.
constexpr std::array<PlainStep, 18> kPlainSteps{{
    {Field::txt_vertical_load_kg, 9999, 0},
    {Field::txt_t_efficiency, 100, 0},
    {Field::txt_mph, 100, -1},
    {Field::txt_kmh, 100, -1},
    {Field::txt_dist_miles, 1000, 0},
    {Field::txt_dist_km, 2000, 0},
    {Field::txt_hrs, 100, -1},
    {Field::txt_min, 60, -1},
    {Field::txt_sec, 60, -1},
    {Field::txt_cal_efficiency, 101, 0},
    {Field::txt_gradient, 200, -200},
    {Field::txt_temp, 100, -90},
    {Field::txt_farenheight, 999, -999},
    {Field::txt_baro, 2000, 0},
    {Field::txt_inch_hg, 999, 0},
    {Field::txt_humid, 200, 0},
    {Field::txt_windspeed_mph, 999, -1},
    {Field::txt_windspeed_kmh, 999, -1},
}};

// A nullptr result means the box has no plain step, and StepUp and StepDown fall through to their
// other branches.
const PlainStep* PlainStepOf(Field field) {
    for (const PlainStep& step : kPlainSteps) {
        if (step.field == field) {
            return &step;
        }
    }
    return nullptr;
}

// Decimals of a step's own text (0.1 has one).
int DecimalsOf(std::string_view text, char decimalSeparator) {
    // For "12.25" with '.' as the separator, point is 2, so the count is 5 - 2 - 1 = 2. A trailing
    // separator, as in "12.", gives 0, as does text with no separator.
    const std::size_t point = text.find(decimalSeparator);
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

// Built once on the first call, in table order, and kept for the program's life. A static local's
// first initialisation is thread-safe from C++11 on.
const std::vector<Field>& MainWindowModel::AllFields() {
    static const std::vector<Field> fields = [] {
        std::vector<Field> all;
        for (const FieldRow& row : kFieldRows) {
            all.push_back(row.field);
        }
        return all;
    }();
    return fields;
}

std::string_view MainWindowModel::FieldName(Field field) {
    return RowOf(field).name;
}

// Walks the table for an exact, case-sensitive match, and an unknown name gives nullopt.
std::optional<Field> MainWindowModel::FindField(std::string_view name) {
    for (const FieldRow& row : kFieldRows) {
        if (row.name == name) {
            return row.field;
        }
    }
    return std::nullopt;
}

KeyRules MainWindowModel::KeyRulesOf(Field field) {
    return RowOf(field).keys;
}

// Resolves the row's pointer to member against this model, so the reference is to the model's own
// box.
TextBox& MainWindowModel::Box(Field field) {
    return this->*RowOf(field).box;
}

const TextBox& MainWindowModel::Box(Field field) const {
    return this->*RowOf(field).box;
}

// A hidden box never takes focus. A visible one also needs its panel to be visible and enabled,
// and the three time boxes need both the time and the energy panels. The drag, weight, efficiency,
// gradient and wind boxes need only be visible.
bool MainWindowModel::CanTakeFocus(Field field) const {
    if (!Box(field).visible) {
        return false;
    }
    auto inPanel = [](const Panel& panel) { return panel.visible && panel.enabled; };
    switch (field) {
        case Field::txt_mph:
        case Field::txt_kmh:
            return inPanel(fra_speed);
        case Field::txt_dist_miles:
        case Field::txt_dist_km:
            return inPanel(fra_distance);
        case Field::txt_hrs:
        case Field::txt_min:
        case Field::txt_sec:
            return inPanel(fra_time) && inPanel(fra_energy);
        case Field::txt_temp:
        case Field::txt_farenheight:
        case Field::txt_baro:
        case Field::txt_inch_hg:
        case Field::txt_humid:
        case Field::txt_air_density:
            return inPanel(fra_atmospherics);
        case Field::txt_dynamo:
            return inPanel(fra_dynamo);
        case Field::txt_chainring:
        case Field::txt_freewheel:
        case Field::txt_tyre_circ:
        case Field::txt_crank_length:
            return inPanel(fra_thrust);
        default:
            return true;
    }
}

// Unlike Paste, this does not cut the text to maxLength.
void MainWindowModel::TextChanged(Field field, std::string_view text) {
    Assign(field, std::string(text));
}

// A maxLength of zero or less means no limit. For the gradient the limit comes from the pasted
// text, not the box's current one. Pasting "-12.5" keeps all five characters, while "12.55" is cut
// to "12.5".
void MainWindowModel::Paste(Field field, std::string_view text) {
    int maxLength = Box(field).maxLength;
    if (field == Field::txt_gradient) {
        // The length the box has once the text is in, so a minus sign costs no digit.
        maxLength = core::nfnCleanDecimalString(text) < 0.0 ? 5 : 4;
    }
    std::string cut = maxLength > 0
                          ? core::FirstCharacters(text, static_cast<std::size_t>(maxLength))
                          : std::string(text);
    Assign(field, std::move(cut));
}

// Assigning text equal to what the box already holds does nothing: no flag is set and no rule
// runs, which ends the chains the twin rules start. Otherwise the box is flagged and its change
// rule runs at once, so one Assign can rewrite other boxes before it returns.
void MainWindowModel::Assign(Field field, std::string text) {
    TextBox& box = Box(field);
    if (box.text == text) {
        return;
    }
    box.text = std::move(text);
    box.changed = true;
    RunChangeRule(field);
}

// Trace of an mph edit. Assign(mph) flags mph and calls TwinRule(mph, kmh). Because kmh is
// unflagged, its converted text is assigned, which flags kmh and calls TwinRule(kmh, mph). There
// mph is still flagged, so nothing is written back, and both flags are cleared.
void MainWindowModel::TwinRule(Field edited, Field twin, double (*convert)(double),
                               const char* format) {
    TextBox& a = Box(edited);
    TextBox& b = Box(twin);
    // Text that IsNumberText rejects leaves the twin as it is, but both flags are still cleared
    // below.
    if (!b.changed && core::IsNumberText(a.text, app_.DecimalSeparator)) {
        Assign(twin, core::FormatPattern(convert(Number(a.text)), format, app_.DecimalSeparator));
    }
    b.changed = false;
    // The edited box has had its say; its next edit writes the twin again.
    a.changed = false;
}

// Speed, distance, wind speed, pressure and temperature each have a unit twin. The gradient sets
// its own length and the redraw flag, and the wind angle has a ceiling. The two directions can
// round differently: wind km/h to mph keeps one decimal, mph to km/h keeps two, and inches of
// mercury to millimetres keeps none.
void MainWindowModel::RunChangeRule(Field field) {
    using core::kInchesPerMillimetre;
    using core::kKmPerMile;
    using core::kMillimetresPerInch;
    auto toKm = [](double miles) { return miles * kKmPerMile; };
    auto toMiles = [](double km) { return km / kKmPerMile; };
    switch (field) {
        case Field::txt_mph:
            TwinRule(field, Field::txt_kmh, toKm, "0.00");
            break;
        case Field::txt_kmh:
            TwinRule(field, Field::txt_mph, toMiles, "0.00");
            break;
        case Field::txt_dist_miles:
            TwinRule(field, Field::txt_dist_km, toKm, "0.00");
            break;
        case Field::txt_dist_km:
            TwinRule(field, Field::txt_dist_miles, toMiles, "0.00");
            break;
        case Field::txt_windspeed_mph:
            TwinRule(field, Field::txt_windspeed_kmh, toKm, "0.00");
            break;
        case Field::txt_windspeed_kmh:
            TwinRule(field, Field::txt_windspeed_mph, toMiles, "0.0");
            break;
        case Field::txt_baro:
            TwinRule(
                field, Field::txt_inch_hg, [](double mm) { return mm * kInchesPerMillimetre; },
                "0.0");
            break;
        case Field::txt_inch_hg:
            TwinRule(
                field, Field::txt_baro, [](double inches) { return inches * kMillimetresPerInch; },
                "0");
            break;
        case Field::txt_temp:
            TwinRule(field, Field::txt_farenheight, core::CelsiusToFahrenheit, "#0.0");
            break;
        case Field::txt_farenheight:
            TwinRule(field, Field::txt_temp, core::FahrenheitToCelsius, "#0.0");
            break;
        case Field::txt_gradient:
            // A minus sign does not cost a digit.
            txt_gradient.maxLength = Number(txt_gradient.text) < 0.0 ? 5 : 4;
            slopeRedrawFlag = true;
            break;
        case Field::txtWindAngleDegrees:
            // Above 180 the box beeps and becomes "180". That Assign reruns this rule, which finds
            // 180 and stops.
            if (core::LeadingValue(txtWindAngleDegrees.text) > 180.0) {
                Beep();
                Assign(Field::txtWindAngleDegrees, "180");
            }
            break;
        default:
            break;
    }
}

// A refused step only beeps and leaves the text as it was. An accepted one writes next back,
// keeping the text's decimals.
void MainWindowModel::SpinStepTextBox(Field field, float step, std::int32_t limit) {
    TextBox& box = Box(field);
    const double value = Number(box.text);
    const double next = value + static_cast<double>(step);
    // For example, txt_temp at 99 stepping up gives 100, which is at least the limit of 100 and is
    // refused. At 98.5 the step gives 99.5 and passes.
    const bool refused = step < 0.0f ? next <= limit : next >= limit;
    if (refused) {
        Beep();
        return;
    }
    const char separator = app_.DecimalSeparator;
    std::string text = box.text;
    // A text such as "12." is first rewritten as "12" through Assign, so its change rule runs on
    // the trimmed text. next was computed already and is unaffected.
    if (!text.empty() && text.back() == separator) {
        text.pop_back();
        Assign(field, text);
    }
    const std::string stepText = core::NumberToText(step, separator, core::Precision::Single);
    int decimals = DecimalsOf(text, separator);
    const bool hasSeparator = text.find(separator) != std::string::npos;
    // An empty box stepped by a fractional step takes the step's own text. Otherwise next is
    // formatted: "12.5" stepped by 1 gives the format "0.0" and the text "13.5". "7" gives "0" and
    // "8". "12.", trimmed above and so without a separator, gives "13".
    if (text.empty() && DecimalsOf(stepText, separator) > 0) {
        Assign(field, stepText);
    } else {
        // Keep the text's own decimals; a step finer than the text widens them.
        decimals = std::max(decimals, DecimalsOf(stepText, separator));
        std::string format = hasSeparator || decimals > 0 ? "0." : "0";
        format.append(static_cast<std::size_t>(decimals), '0');
        Assign(field, core::FormatPattern(next, format, separator));
    }
    // A hidden box, or one in a disabled panel, is not focused.
    if (CanTakeFocus(field)) {
        Focus(field);
    }
}

// Unlike SpinStepTextBox, this tests the value before the step, and a refusal is silent. txt_CD at
// 1.9 steps up to 2.0, and at 2.0 it stays. txt_air_density stops going down once it is at or
// below 0.01.
void MainWindowModel::StepWithin(Field field, double step, bool up, double bound,
                                 const char* format) {
    const double value = Number(Box(field).text);
    if (up ? value < bound : value > bound) {
        Assign(field, core::FormatPattern(value + step, format, app_.DecimalSeparator));
    }
}

// Steps are one tooth or one millimetre, or 0.1 for the tyre circumference, and a refusal is
// silent. Chainring and freewheel stop at 6 going down: 7 becomes 6, and 6 stays. Tyre
// circumference and crank length go down only while above 20, and only crank length has a ceiling,
// 999.
void MainWindowModel::StepGearing(Field field, bool up) {
    const std::string& text = Box(field).text;
    switch (field) {
        case Field::txt_chainring: {
            // Going up, the chainring reads its value with LeadingValue, and going down with
            // Number. The freewheel below uses LeadingValue both ways.
            const double value = up ? core::LeadingValue(text) : Number(text);
            if (up) {
                Assign(field, core::NumberToText(value + 1.0, app_.DecimalSeparator));
            } else if (value > 6.0) {
                Assign(field, core::NumberToText(value - 1.0, app_.DecimalSeparator));
            }
            break;
        }
        case Field::txt_freewheel: {
            const double value = core::LeadingValue(text);
            if (up) {
                Assign(field, core::NumberToText(value + 1.0, app_.DecimalSeparator));
            } else if (value > 6.0) {
                Assign(field, core::NumberToText(value - 1.0, app_.DecimalSeparator));
            }
            break;
        }
        case Field::txt_tyre_circ: {
            const double value = Number(text);
            if (up) {
                Assign(field, core::NumberToText(value + 0.1, app_.DecimalSeparator));
            } else if (value > 20.0) {
                Assign(field, core::NumberToText(value - 0.1, app_.DecimalSeparator));
            }
            break;
        }
        case Field::txt_crank_length: {
            const double value = Number(text);
            if (up && value < 999.0) {
                Assign(field, core::NumberToText(value + 1.0, app_.DecimalSeparator));
            } else if (!up && value > 20.0) {
                Assign(field, core::NumberToText(value - 1.0, app_.DecimalSeparator));
            }
            break;
        }
        default:
            break;
    }
}

// Branch order matters. Plain steps come first, then the wind angle (0 to 180 through the limits
// 181 and -1), then the three fractional boxes through StepWithin. The four Thrust boxes go
// through StepGearing. Boxes whose action is None return early and never reach AfterStep.
void MainWindowModel::StepUp(Field field) {
    if (ActionOf(field) == StepAction::None) {
        return;
    }
    if (const PlainStep* plain = PlainStepOf(field)) {
        SpinStepTextBox(field, 1.0f, plain->upLimit);
    } else if (field == Field::txtWindAngleDegrees) {
        SpinStepTextBox(field, 1.0f, 181);
    } else if (field == Field::txt_CD) {
        StepWithin(field, 0.1, true, 2.0, ".0");
    } else if (field == Field::txt_area) {
        StepWithin(field, 0.01, true, 999.0, ".00");
    } else if (field == Field::txt_air_density) {
        StepWithin(field, 0.001, true, 3.0, ".000");
    } else {
        StepGearing(field, true);
    }
    AfterStep(field);
}

void MainWindowModel::StepDown(Field field) {
    if (ActionOf(field) == StepAction::None) {
        return;
    }
    if (const PlainStep* plain = PlainStepOf(field)) {
        SpinStepTextBox(field, -1.0f, plain->downLimit);
        // A wind speed of 0.5 steps to -0.5. That is above the -1 limit and so is allowed, and the
        // check below then sets it to "0".
        const bool isWind = field == Field::txt_windspeed_mph || field == Field::txt_windspeed_kmh;
        // The wind speed never goes below zero.
        if (isWind && Number(Box(field).text) < 0.0) {
            Assign(field, "0");
        }
    } else if (field == Field::txtWindAngleDegrees) {
        SpinStepTextBox(field, -1.0f, -1);
    } else if (field == Field::txt_CD) {
        StepWithin(field, -0.1, false, 0.1, ".0");
    } else if (field == Field::txt_area) {
        StepWithin(field, -0.01, false, 0.01, ".00");
    } else if (field == Field::txt_air_density) {
        StepWithin(field, -0.001, false, 0.01, ".000");
    } else {
        StepGearing(field, false);
    }
    AfterStep(field);
}

// Density boxes recompute the air density and run the full calculation only when that succeeds.
// Thrust boxes rerun only calc_thrust.
void MainWindowModel::AfterStep(Field field) {
    switch (ActionOf(field)) {
        case StepAction::Cycle:
            cmd_calc_Click();
            break;
        case StepAction::Density:
            if (CalculateAirDensity()) {
                cmd_calc_Click();
            }
            break;
        case StepAction::Thrust:
            calc_thrust();
            break;
        case StepAction::None:
            break;
    }
}

// Sets the boxes to their starting texts through Assign, so change rules fire along the way.
// txt_baro writes inches of mercury, txt_temp writes Fahrenheit, and the final windspeed_mph "0"
// writes its km/h twin. Stored values are reformatted with the current decimal separator, and the
// rest are fixed defaults.
void MainWindowModel::ApplyStartValues(const StartValues& values) {
    using core::NumberToText;
    auto userNumber = [this](const std::string& stored) {
        return NumberToText(Number(stored), app_.DecimalSeparator);
    };
    // The gear boxes take whole numbers: the stored text is cleaned, passed through RoundHalfEven
    // and formatted.
    auto wholeNumber = [this](const std::string& stored) {
        return NumberToText(core::RoundHalfEven(core::nfnCleanDecimalString(stored)),
                            app_.DecimalSeparator);
    };
    rememberedAltitudeM = 0.0f;
    rememberedSeaLevelMb = 1013.0f;

    Assign(Field::txt_dynamo, NumberToText(0.55, app_.DecimalSeparator));
    lbl_dynamo_watts.caption.clear();
    lbl_dynamo_hp.caption.clear();
    Assign(Field::txtWindAngleDegrees, "0");
    lbl_file.caption = values.rideFilePath;
    Assign(Field::txt_CD, "1");
    Assign(Field::txt_area, NumberToText(0.5, app_.DecimalSeparator));
    Assign(Field::txt_baro, userNumber(values.baro));
    Assign(Field::txt_temp, userNumber(values.temp));
    Assign(Field::txt_humid, userNumber(values.humid));
    Assign(Field::txt_mph, userNumber(values.mph));
    // Writes kmh from mph in the twin rule's own format, so kmh is set even where the twin rule
    // skipped it. Where the rule already wrote it, the texts match and this Assign does nothing.
    Assign(Field::txt_kmh, core::FormatPattern(Number(txt_mph.text) * core::kKmPerMile, "0.00",
                                               app_.DecimalSeparator));
    Assign(Field::txt_air_density, userNumber(values.airDensity));
    Assign(Field::txt_hrs, userNumber(values.hrs));
    Assign(Field::txt_min, userNumber(values.min));
    Assign(Field::txt_sec, userNumber(values.sec));
    Assign(Field::txt_rolling_coefficient, NumberToText(0.004, app_.DecimalSeparator));
    Assign(Field::txt_vertical_load_kg, "75");
    Assign(Field::txt_gradient, "0");
    Assign(Field::txt_resting_kcal, NumberToText(1.4, app_.DecimalSeparator));
    Assign(Field::txt_t_efficiency, NumberToText(98.5, app_.DecimalSeparator));
    Assign(Field::txt_cal_efficiency, "28");
    lbl_drag_watts.caption.clear();
    lbl_kcal.caption.clear();
    lbl_kjoule.caption.clear();
    Assign(Field::txt_chainring, wholeNumber(values.chainring));
    Assign(Field::txt_freewheel, wholeNumber(values.freewheel));
    Assign(Field::txt_tyre_circ, NumberToText(211.5, app_.DecimalSeparator));
    app_.CurrentTyreName = "700 x 25C";
    Assign(Field::txt_crank_length, "170");
    Assign(Field::txt_windspeed_mph, "0");

    // The method options decide visibility: humidity is shown only with the first air method, and
    // calorific efficiency only with the first calorie method.
    opt_method_0 = values.airMethod1;
    txt_humid.visible = opt_method_0;
    opt_calorie_0 = values.kcalMethod1;
    txt_cal_efficiency.visible = opt_calorie_0;
    slopeRedrawFlag = true;
}

}  // namespace mainwindow
