/*
 * The drag coefficient window's model, worked from a freewheel descent test. Form_Load fills the
 * boxes and labels from the main window's values and reads the place. cmd_calc_Click builds a
 * FreewheelTest from the boxes and shows either the estimate or an error in red, enabling Use only
 * for a result. The road speed boxes twin each other through RoadSpeedChanged and its own guard,
 * while the wind boxes twin through the row table. Every step goes through OwnStep. cmdUse_Click
 * hands seven values back to the main window, with the gradient made negative.
 */
#include "calculators/drag/drag_coefficient_model.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/key_filter.h"
#include "core/number_text.h"
#include "core/power_model.h"
#include "core/units.h"

namespace calculators::drag {

namespace {

constexpr const char* kReadSection = "Dragform";
constexpr const char* kWriteSection = "DragForm";
constexpr const char* kTopKey = "Top";
constexpr const char* kLeftKey = "Left";

// A road speed box holds two digits, and two more once it holds a decimal separator.
constexpr int kRoadSpeedLength = 2;
// "12" allows 2 characters; once it is typed as "12.5", the box allows 4.
constexpr int kRoadSpeedLengthWithDecimals = 4;

// A whole-number step: the leading number of the text (a full stop its only decimal
// separator) moved by one and rounded down, taken only while the box's value is short of
// the limit.
struct WholeStep {
    double upLimit;
    double downLimit;
};

struct OwnStepRule {
    // Unbounded moves by one with no limit, Tenth moves by 0.1 within its limits, and Whole moves
    // to a whole number within its limits.
    enum class Kind { Unbounded, Tenth, Whole } kind;
    WholeStep limits{};
};

OwnStepRule StepRuleOf(DragField field) {
    using Kind = OwnStepRule::Kind;
    switch (field) {
        case DragField::txt_mph:
        case DragField::txt_kmh:
            return {Kind::Unbounded};
        case DragField::txt_area:
            // Area steps up while below 10 and down while above 0.
            return {Kind::Tenth, {10.0, 0.0}};
        case DragField::txt_gradient:
            return {Kind::Whole, {200.0, -200.0}};
        case DragField::txt_vertical_load_kg:
            return {Kind::Whole, {200.0, 0.0}};
        case DragField::txt_windspeed_mph:
        case DragField::txt_windspeed_kmh:
            return {Kind::Whole, {99.0, -99.0}};
    }
    // Every DragField returns inside the switch; this line is reached only for a value outside the
    // enum.
    return {Kind::Unbounded};
}

std::string PlainText(double value, char decimalSeparator) {
    // The value is narrowed to float first, so the text shows single-precision digits.
    return core::NumberToText(static_cast<float>(value), decimalSeparator, core::Precision::Single);
}

}  // namespace

std::optional<float> EstimateDragCoefficient(const FreewheelTest& test) {
    core::RideInputs ride;
    ride.massKg = test.weightKg;
    ride.rollingCoefficient = test.rollingCoefficient;
    // The test is a descent whichever sign the gradient was typed with.
    ride.gradientPercent = std::fabs(test.gradientPercent);
    const auto gravity =
        static_cast<float>(core::GravityWatts(ride, test.roadKmh, core::SpeedUnit::Kmh));
    const auto rolling =
        static_cast<float>(core::RollingResistanceWatts(ride, test.roadKmh, core::SpeedUnit::Kmh));
    const auto airMps = static_cast<float>(
        core::KmhToMetresPerSecond(static_cast<double>(test.roadKmh) + test.windKmh));
    // The air drag force for a coefficient of one: ½ρv²A.
    const float dragForce = 0.5F * test.airDensity * airMps * airMps * test.frontalAreaM2;
    // Zero air speed, for example a headwind typed as the negative of the road speed, or a zero
    // density or area, gives no estimate instead of a division by zero.
    if (airMps == 0.0F || dragForce == 0.0F) {
        return std::nullopt;
    }
    // Net power over speed gives a force; divided by the unit drag force, it gives the
    // coefficient. For example, 500 W gravity, 50 W rolling, 10 m/s, ρ 1.2 and A 0.5 give
    // (450/10)/30 = 1.5.
    const float coefficient = ((gravity - rolling) / airMps) / dragForce;
    // An infinity or NaN coming from the inputs gives no estimate.
    if (!std::isfinite(coefficient)) {
        return std::nullopt;
    }
    // A coefficient of nothing is shown as 0.0, never as -0.0.
    return coefficient == 0.0F ? 0.0F : coefficient;
}

DragCoefficientModel::DragCoefficientModel(const char& decimalSeparator,
                                           storage::SettingsFiles mainIni)
    : FormModel(decimalSeparator), mainIni_(std::move(mainIni)) {}

std::span<const DragRow> DragCoefficientModel::Rows() {
    using controls::kDecimalNumber;
    using controls::kSignedNumber;
    using M = DragCoefficientModel;
    using Twin = controls::TwinRule<DragField>;
    // These rules belong to the mph wind box: any keys, with decimal and minus allowed, and
    // stripped on key-up.
    constexpr controls::KeyRules kStrippedFreeText{
        controls::KeyFilter::Free, core::DecimalKey::Allowed, core::MinusKey::Allowed,
        controls::StripOnKeyUp::Yes};
    // The road speed rows have no twin or afterStep; their change handlers fill the other box and
    // calculate. Every row steps through OwnStep.
    static constexpr auto kRows = std::to_array<DragRow>({
        {.field = DragField::txt_mph,
         .name = "txt_mph",
         .unit = "mph",
         .length = {kRoadSpeedLength},
         .keys = kDecimalNumber,
         .afterChange = &M::MphChanged,
         .modeStep = &M::OwnStep,
         .spin = "spn_roadspeedmph"},
        {.field = DragField::txt_kmh,
         .name = "txt_kmh",
         .unit = "km/h",
         .length = {kRoadSpeedLength},
         .keys = kDecimalNumber,
         .afterChange = &M::KmhChanged,
         .modeStep = &M::OwnStep,
         .spin = "spn_roadspeedkmh"},
        {.field = DragField::txt_area,
         .name = "txt_area",
         .unit = "m2",
         .length = {8},
         .keys = kDecimalNumber,
         .afterStep = &M::cmd_calc_Click,
         .modeStep = &M::OwnStep,
         .spin = "spnArea"},
        {.field = DragField::txt_gradient,
         .name = "txt_gradient",
         .unit = "%",
         .length = {4, 5},
         .keys = kSignedNumber,
         .afterStep = &M::cmd_calc_Click,
         .modeStep = &M::OwnStep,
         .spin = "spn_gradient"},
        {.field = DragField::txt_vertical_load_kg,
         .name = "txt_vertical_load_kg",
         .unit = "kg",
         .length = {5},
         .keys = kDecimalNumber,
         .afterStep = &M::cmd_calc_Click,
         .modeStep = &M::OwnStep,
         .spin = "spnKg"},
        {.field = DragField::txt_windspeed_mph,
         .name = "txt_windspeed_mph",
         .unit = "mph",
         .length = {4},
         .keys = kStrippedFreeText,
         .twin = Twin{DragField::txt_windspeed_kmh, core::MilesToKm, "0.00"},
         .afterStep = &M::cmd_calc_Click,
         .modeStep = &M::OwnStep,
         .spin = "spn_windspeed_mph"},
        {.field = DragField::txt_windspeed_kmh,
         .name = "txt_windspeed_kmh",
         .unit = "km/h",
         .length = {4},
         .keys = kSignedNumber,
         .twin = Twin{DragField::txt_windspeed_mph, core::KmToMiles, "0.0"},
         .afterStep = &M::cmd_calc_Click,
         .modeStep = &M::OwnStep,
         .spin = "spn_windspeed_kmh"},
    });
    static_assert(controls::IsInFieldOrder<DragRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> DragCoefficientModel::NamedLabels() const {
    return {{"lbl_air_density", &airDensity_},
            {"lblRolling", &rolling_},
            {"lblDragCoefficient", &lblDragCoefficient_}};
}

storage::FormPlacement DragCoefficientModel::Form_Load(const DragOpening& opening) {
    const char separator = DecimalSeparator();
    // Air density lives only in this label's caption; calculate and Use both read it back from
    // there.
    airDensity_.caption = opening.airDensity;
    Assign(DragField::txt_area, opening.area);
    // The rolling coefficient is held as a float and shown with up to eight decimals.
    rollingCoefficient_ = Single(opening.rollingCoefficient);
    rolling_.caption =
        core::FormatPattern(rollingCoefficient_, "0.########", separator, core::Precision::Single);
    const float gradient = Single(opening.gradient);
    // A zero gradient opens as 5; any other gradient is shown in single-precision form.
    Assign(DragField::txt_gradient, gradient == 0.0F ? "5" : PlainText(gradient, separator));
    Assign(DragField::txt_vertical_load_kg, opening.weightKg);
    Assign(DragField::txt_windspeed_kmh, opening.windKmh);
    Assign(DragField::txt_kmh, opening.roadKmh);
    // loaded_ gates Form_Unload, so a window that never loaded writes no place.
    loaded_ = true;
    return storage::ReadFormPlacement(mainIni_.toRead, kReadSection, kTopKey, kLeftKey,
                                      kDefaultPlaceTwips, kDefaultPlaceTwips);
}

void DragCoefficientModel::Form_Unload(const storage::FormPlacement& placement) {
    if (loaded_) {
        storage::WriteFormPlacement(mainIni_.toWrite, kWriteSection, kTopKey, kLeftKey, placement);
    }
}

double DragCoefficientModel::Clean(DragField field) const {
    return core::nfnCleanDecimalString(Text(field));
}

void DragCoefficientModel::cmd_calc_Click() {
    FreewheelTest test;
    // All inputs are read in single precision, the air density from its label's caption.
    test.roadKmh = Single(Text(DragField::txt_kmh));
    test.airDensity = Single(airDensity_.caption);
    test.frontalAreaM2 = Single(Text(DragField::txt_area));
    test.windKmh = Single(Text(DragField::txt_windspeed_kmh));
    test.gradientPercent = Single(Text(DragField::txt_gradient));
    test.weightKg = Single(Text(DragField::txt_vertical_load_kg));
    test.rollingCoefficient = rollingCoefficient_;
    const std::optional<float> coefficient = EstimateDragCoefficient(test);
    // A negative coefficient, for example when rolling power exceeds gravity power, is shown as
    // the error, the same as no estimate.
    if (!coefficient || *coefficient < 0.0F) {
        lblDragCoefficient_.caption = kErrorText;
        resultColour_ = controls::colours::kRed;
        useEnabled_ = false;
        return;
    }
    lblDragCoefficient_.caption =
        core::FormatPattern(*coefficient, "0.0", DecimalSeparator(), core::Precision::Single);
    resultColour_ = controls::colours::kBlue;
    useEnabled_ = true;
}

std::vector<controls::FieldResult> DragCoefficientModel::cmdUse_Click() const {
    const char separator = DecimalSeparator();
    const auto plain = [this, separator](DragField field) {
        return PlainText(Clean(field), separator);
    };
    const double gradient = Clean(DragField::txt_gradient);
    // The test is a descent: the main window takes it as a negative gradient.
    const double handedGradient = gradient > 0.0 ? -gradient : gradient;
    return {
        {"txt_air_density", PlainText(core::nfnCleanDecimalString(airDensity_.caption), separator)},
        {"txt_area", plain(DragField::txt_area)},
        {"txt_gradient", PlainText(handedGradient, separator)},
        {"txt_vertical_load_kg", plain(DragField::txt_vertical_load_kg)},
        {"txt_CD", lblDragCoefficient_.caption},
        {"txt_windspeed_kmh", plain(DragField::txt_windspeed_kmh)},
        {"txt_kmh", plain(DragField::txt_kmh)},
    };
}

void DragCoefficientModel::RoadSpeedChanged(DragField field) {
    // The twin that follows another road speed box writes nothing back and leaves the
    // calculation to the box that was edited.
    if (followingRoadSpeed_) {
        return;
    }
    const char separator = DecimalSeparator();
    // A road speed is made positive before its twin sees it, so the twin never carries a
    // negative value back.
    if (const std::optional<std::string> positive = core::MakePositive(Text(field), separator)) {
        Beep();
        Assign(field, *positive);
        return;
    }
    // The length limit follows the current text, so adding or removing a separator widens or
    // narrows the box.
    Box(field).maxLength = Text(field).find(separator) == std::string::npos
                               ? kRoadSpeedLength
                               : kRoadSpeedLengthWithDecimals;
    // Only valid number text fills the twin; the calculation runs either way.
    if (core::IsNumberText(Text(field), separator)) {
        const bool isMph = field == DragField::txt_mph;
        const double value = core::nfnCleanDecimalString(Text(field));
        followingRoadSpeed_ = true;
        // 20 mph fills 32.19 km/h ("0.00"); 20 km/h fills 12.4 mph ("0.0").
        Assign(isMph ? DragField::txt_kmh : DragField::txt_mph,
               core::FormatPattern(isMph ? core::MilesToKm(value) : core::KmToMiles(value),
                                   isMph ? "0.00" : "0.0", separator));
        followingRoadSpeed_ = false;
    }
    cmd_calc_Click();
}

bool DragCoefficientModel::OwnStep(DragField field, controls::StepDirection direction) {
    using Kind = OwnStepRule::Kind;
    const OwnStepRule rule = StepRuleOf(field);
    const bool up = direction == controls::StepDirection::Up;
    const double value = Clean(field);
    const double sign = up ? 1.0 : -1.0;
    const char separator = DecimalSeparator();
    switch (rule.kind) {
        case Kind::Unbounded:
            // Road speeds step by one with no limit in either direction.
            Assign(field, PlainText(value + sign, separator));
            break;
        case Kind::Tenth:
            // Area 0.6 up gives 0.7; at 10 an up step is refused and the text is left as it is.
            if (up ? value < rule.limits.upLimit : value > rule.limits.downLimit) {
                Assign(field, PlainText(static_cast<float>(value) + static_cast<float>(sign) * 0.1F,
                                        separator));
            }
            break;
        case Kind::Whole:
            if (up ? value < rule.limits.upLimit : value > rule.limits.downLimit) {
                // The leading number is read with a full stop only and rounded down after the
                // step, so gradient "4.6" up gives 5 and down gives 3.
                const double next = std::floor(core::LeadingValue(Text(field)) + sign);
                Assign(field, PlainText(next, separator));
            }
            break;
    }
    // true is returned in every case, even when a limit refused the step and nothing changed.
    return true;
}

}  // namespace calculators::drag
