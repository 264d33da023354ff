/*
 * Calculates wind chill from wind speed in mph or km/h, air temperature in deg C or deg F and skin
 * temperature. Form_Load sets the boxes from the main window's values and reads the window's
 * place; each edit of a unit box reaches Calculate through UnitFieldChanged, while the box's twin
 * change is skipped through isBusy. Calculate fills the heat loss, kJ, kcal and equivalent
 * temperature captions and chooses the skin box colour, beeping outside the normal range.
 */
#include "calculators/chill/chill_model.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/units.h"
#include "core/wind_chill.h"
#include "storage/form_placement.h"

namespace calculators::chill {

namespace {

using controls::KeyRules;
using controls::LengthRule;
using controls::NegativeWhen;
using controls::SpinStep;
using Twin = controls::TwinRule<ChillField>;
using Field = ChillField;

// The window's place is kept under this section in its own settings file, with lowercase top and
// left keys.
constexpr std::string_view kSection = "Main";
constexpr std::string_view kDegree = "\u00B0";
// The skin temperatures, deg C, outside which the skin box is coloured.
constexpr float kWarmestNormalSkin = 36.0f;
constexpr float kColdestNormalSkin = 30.0f;
// Watts are joules per second, so 500 W is 500 × 3600 / 1000 = 1800 kJ per hour.
constexpr double kSecondsPerHour = 3600.0;
constexpr double kJoulesPerKj = 1000.0;

constexpr LengthRule kSpeedLength{2, 0, 4};
// Both temperature rules count text that starts with a minus as negative.
constexpr LengthRule kCelsiusLength{2, 3, 0, NegativeWhen::TextStartsWithMinus};
constexpr LengthRule kFahrenheitLength{3, 4, 0, NegativeWhen::TextStartsWithMinus};
// The skin box takes whole numbers only.
constexpr KeyRules kSkinKeys = controls::kWholeNumber;

// Each speed and temperature box has its unit partner as twin and its own change action; the skin
// box has no twin and calculates directly.
constexpr std::array<ChillRow, 5> kRows{{
    {.field = Field::txt_mph,
     .name = "txt_mph",
     .unit = "mph",
     .length = kSpeedLength,
     .keys = controls::kDecimalNumber,
     .up = SpinStep(1, 999),
     .down = SpinStep(-1, -999),
     .twin = Twin{Field::txt_kmh, core::MilesToKm, "0.00"},
     .afterChange = &ChillModel::MphChanged,
     .spin = "spn_windspeed"},
    {.field = Field::txt_kmh,
     .name = "txt_kmh",
     .unit = "km/h",
     .length = kSpeedLength,
     .keys = controls::kDecimalNumber,
     .up = SpinStep(1, 999),
     .down = SpinStep(-1, -999),
     .twin = Twin{Field::txt_mph, core::KmToMiles, "0.0"},
     .afterChange = &ChillModel::KmhChanged,
     .spin = "spn_kmh"},
    {.field = Field::txt_air_temp,
     .name = "txt_air_temp",
     .unit = "\u00B0C",
     .length = kCelsiusLength,
     .keys = controls::kSignedNumber,
     .up = SpinStep(1, 999),
     .down = SpinStep(-1, -999),
     .twin = Twin{Field::txt_farenheight, core::CelsiusToFahrenheit, "0"},
     .afterChange = &ChillModel::AirChanged,
     .spin = "spn_air_temp"},
    // The Celsius twin is written in the general form, so that whole Fahrenheit degrees
    // keep their exact Celsius value.
    {.field = Field::txt_farenheight,
     .name = "txt_farenheight",
     .unit = "\u00B0F",
     .length = kFahrenheitLength,
     .keys = controls::kSignedNumber,
     .up = SpinStep(1, 999),
     .down = SpinStep(-1, -999),
     .twin = Twin{Field::txt_air_temp, core::FahrenheitToCelsius, ""},
     .afterChange = &ChillModel::FahrenheitChanged,
     .spin = "spn_farenheight"},
    {.field = Field::txtSkinCentigrade,
     .name = "txtSkinCentigrade",
     .unit = "\u00B0C",
     .length = LengthRule{2},
     .keys = kSkinKeys,
     .up = SpinStep(1, 39),
     .down = SpinStep(-1, -1),
     .afterChange = &ChillModel::Calculate,
     .spin = "spnSkinCentigrade"},
}};

}  // namespace

ChillModel::ChillModel(const char& decimalSeparator, storage::SettingsFiles chillIni)
    : FormModel(decimalSeparator), chillIni_(std::move(chillIni)) {}

std::span<const ChillRow> ChillModel::Rows() {
    static_assert(controls::IsInFieldOrder<ChillRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> ChillModel::NamedLabels() const {
    return {{"lbl_equiv_rate", &lbl_equiv_rate},
            {"lbl_kj_m2_hour", &lbl_kj_m2_hour},
            {"lbl_kcal_m2_hour", &lbl_kcal_m2_hour},
            {"lbl_equiv_temp", &lbl_equiv_temp},
            {"Label1_3", &Label1_3},
            {"Label1_5", &Label1_5},
            {"Label1_8", &Label1_8}};
}

storage::FormPlacement ChillModel::Form_Load(const ChillStart& start) {
    // Skin temperature starts at 33 each time the window loads.
    Assign(Field::txtSkinCentigrade, "33");
    Assign(
        Field::txt_air_temp,
        core::NumberToText(core::nfnCleanDecimalString(start.airTemperature), DecimalSeparator()));
    // The absolute value is taken, so a negative wind from the main window shows as a positive
    // speed with two decimals.
    Assign(Field::txt_kmh,
           core::FormatPattern(std::fabs(start.windKmh), "0.00", DecimalSeparator()));
    // The degree sign is put in front of the unit captions: "C" becomes "°C", and Label1_8 copies
    // that result.
    Label1_3.caption = std::string(kDegree) + Label1_3.caption;
    Label1_5.caption = std::string(kDegree) + Label1_5.caption;
    Label1_8.caption = Label1_3.caption;
    // 2040 and 1230 are the top and left used when Chill.ini holds no place.
    const storage::FormPlacement placement =
        storage::ReadFormPlacement(chillIni_.toRead, kSection, "top", "left", "2040", "1230");
    Calculate();
    return placement;
}

void ChillModel::Form_Unload(const storage::FormPlacement& placement) {
    storage::WriteFormPlacement(chillIni_.toWrite, kSection, "top", "left", placement);
}

void ChillModel::UnitFieldChanged(Field field) {
    // A box holding no number, such as a lone minus while typing, calculates nothing.
    if (core::IsNumberText(Text(field), DecimalSeparator())) {
        Calculate();
    }
}

void ChillModel::Calculate() {
    // While a twin is being brought into step, nothing is calculated.
    if (isBusy()) {
        return;
    }
    const char separator = DecimalSeparator();
    const float airTemp =
        static_cast<float>(core::nfnCleanDecimalString(Text(Field::txt_air_temp)));
    const float skinTemp =
        static_cast<float>(core::nfnCleanDecimalString(Text(Field::txtSkinCentigrade)));
    const float windMph = static_cast<float>(core::nfnCleanDecimalString(Text(Field::txt_mph)));

    const float heatLoss = core::WindChillHeatLoss(windMph, airTemp, skinTemp);
    const float equivalent = core::nfnCalcWindChillEquivTempCentigrade(windMph, airTemp, skinTemp);
    // The "#.0 " pattern gives one decimal and a trailing space before the unit.
    lbl_equiv_rate.caption = core::FormatPattern(heatLoss, "#.0 ", separator) + "Watts";
    const float kjPerHour = static_cast<float>(heatLoss / kJoulesPerKj * kSecondsPerHour);
    lbl_kj_m2_hour.caption = core::FormatPattern(kjPerHour, "#.0 ", separator) + "kj/hour";
    // The kcal figure is read back from the kJ caption, so it carries that rounding.
    const std::string& kjCaption = lbl_kj_m2_hour.caption;
    // The text up to the first space is read back: "1800.0 kj/hour" gives 1800, which is then
    // divided by kKjPerKcal.
    const double shownKj = core::nfnCleanDecimalString(kjCaption.substr(0, kjCaption.find(' ')));
    lbl_kcal_m2_hour.caption =
        core::FormatPattern(shownKj / core::kKjPerKcal, "#.0 ", separator) + "kcal/hour";
    // The equivalent temperature shows in whole degrees, Celsius first and its Fahrenheit
    // conversion after.
    lbl_equiv_temp.caption =
        core::FormatPattern(equivalent, "0 ", separator) + std::string(kDegree) + "C     " +
        core::FormatPattern(core::CelsiusToFahrenheit(equivalent), "0 ", separator) +
        std::string(kDegree) + "F";

    // Above 36 deg C the skin box turns red and below 30 cyan, each with a beep; in range it is
    // black and silent.
    if (skinTemp > kWarmestNormalSkin) {
        skinColour_ = kSkinTooWarmColour;
        Beep();
    } else if (skinTemp < kColdestNormalSkin) {
        skinColour_ = kSkinTooColdColour;
        Beep();
    } else {
        skinColour_ = kSkinNormalColour;
    }
}

}  // namespace calculators::chill
