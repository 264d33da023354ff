/*
 * Works out air pressure at a height from sea-level pressure and temperature with the barometric
 * formula, shows it in five units, and from it the molar volume of air at standard and current
 * conditions, two rotating cubes sized from those volumes, and the oxygen and nitrogen shares. The
 * row table ties each box to its unit, length, key filter, spin steps, twin box and the handler
 * run after a change. Form_Load fills the boxes with mbFormIsLoading set, so nothing is calculated
 * until its one explicit Calculate. Any unreadable box or out-of-range result ends in Fail, and
 * cmd_use_Click hands pressure and temperature back only after a calculation that reached its end.
 */
#include "calculators/altitude/altitude_model.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/key_filter.h"
#include "core/number_text.h"
#include "core/units.h"

namespace calculators::altitude {

namespace {

using Field = AltitudeField;
using controls::LengthRule;
using controls::SpinStep;
using Twin = controls::TwinRule<AltitudeField>;

// The window's place is read under this section and these keys in Form_Load and written back in
// Form_Unload, with "10" as the default for both top and left.
constexpr const char* kSection = "AltForm";
constexpr const char* kTopKey = "Top";
constexpr const char* kLeftKey = "Left";
constexpr const char* kDefaultPlaceTwips = "10";

// The barometric formula: molar mass of air (kg/mol), gravity, the gas constant.
constexpr double kAirMolarMassKg = 0.0288;
constexpr double kGasConstant = 8.315;
// One millibar is 100 Pa, which is 100000 mPa, so 1013.25 mb becomes 1.01325e8 mPa, exactly one
// atmosphere below.
constexpr double kMillipascalsPerMillibar = 100000.0;
constexpr double kMillipascalsPerAtmosphere = 1.01325e8;
// Standard conditions of the molar volume.
constexpr double kStandardKelvin = 273.15;
// 1013 mb, written in millipascals.
constexpr double kStandardMillipascals = 101300000.0;

// Each is the size of one atmosphere in a shown unit; Calculate multiplies the pressure in
// atmospheres by each one for its line.
constexpr double kMillibarsPerAtmosphere = 1013.25;
constexpr double kInchesHgPerAtmosphere = 29.9213;
constexpr double kMmHgPerAtmosphere = 760.0;
constexpr double kPsiPerAtmosphere = 14.696;

// A litre of air weighs 1.2 g and holds 21 % oxygen by volume, 28.8 g a mole.
constexpr double kAirGramsPerMole = 28.8;
constexpr double kOxygenShare = 0.21;
constexpr double kAirGramsPerLitre = 1.2;
constexpr double kLitresPerCubicMetre = 1000.0;

// CubeSide takes the side as 25 times the cube root of 25 times the molar volume.
constexpr float kCubeScale = 25.0F;
constexpr double kCubeRoot = 0.3333333;
// A click on the current-volume cube moves the altitude by 100 metres; 20000 is passed along with
// the upward step.
constexpr std::int16_t kCubeClimbM = 100;
constexpr std::int32_t kHighestCubeClimbM = 20000;

// This ends each of the five pressure lines that are joined into lbl_result's one caption.
constexpr char kLineEnd = '\r';

// How the window places its cubes: on the window's background, no border.
constexpr std::int16_t kTransparentBack = 0;
constexpr std::uint32_t kCubeFillColour = 6566500;

constexpr auto kRows = std::to_array<AltitudeRow>({
    {.field = Field::txt_altitude_meters,
     .name = "txt_altitude_meters",
     .unit = "m",
     .length = LengthRule{5},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(10, 9999),
     .down = SpinStep(-10, 10),
     .twin = Twin{Field::txt_altitude_feet, core::MetresToFeet, "0.0"},
     .afterChange = &AltitudeModel::txt_altitude_meters_Change,
     .spin = "spn_altitude_meters"},
    {.field = Field::txt_altitude_feet,
     .name = "txt_altitude_feet",
     .unit = "ft",
     .length = LengthRule{7},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(10, 99999),
     .down = SpinStep(-10, -10),
     .twin = Twin{Field::txt_altitude_meters, core::FeetToMetres, "0.00"},
     .afterChange = &AltitudeModel::BoxChanged,
     .spin = "spn_altitude_feet"},
    {.field = Field::txt_deg_c,
     .name = "txt_deg_c",
     .unit = "\u00B0C",
     .length = LengthRule{},
     .keys = controls::kSignedNumber,
     .up = SpinStep(1, 9999),
     .down = SpinStep(-1, -30),
     .twin = Twin{Field::txt_deg_K, core::CelsiusToKelvin, "0.0"},
     .afterChange = &AltitudeModel::BoxChanged,
     .spin = "spn_deg_c"},
    {.field = Field::txt_deg_K,
     .name = "txt_deg_K",
     .unit = "K",
     .length = LengthRule{},
     .keys = controls::kSignedNumber,
     .up = SpinStep(1, 9999),
     .down = SpinStep(-1, -1),
     .twin = Twin{Field::txt_deg_c, core::KelvinToCelsius, "0.0"},
     .afterChange = &AltitudeModel::BoxChanged,
     .spin = "spn_deg_k"},
    {.field = Field::txt_sealevel_mb,
     .name = "txt_sealevel_mb",
     .unit = "mb",
     .length = LengthRule{4},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(1, 9999),
     .down = SpinStep(-1, -1),
     .twin = Twin{Field::txt_sealevel_inchHG, core::MillibarsToInchesHg, "0.00"},
     .afterChange = &AltitudeModel::BoxChanged,
     .spin = "spn_sealevel_mb"},
    {.field = Field::txt_sealevel_inchHG,
     .name = "txt_sealevel_inchHG",
     .unit = "inHg",
     .length = LengthRule{5},
     .keys = controls::kDecimalNumber,
     .up = SpinStep(1, 9999),
     .down = SpinStep(-1, -1),
     .twin = Twin{Field::txt_sealevel_mb, core::InchesHgToMillibars, "0"},
     .afterChange = &AltitudeModel::BoxChanged,
     .spin = "spn_sealevel_inchHG"},
});

// The value of a box for the calculation; none when its number is beyond range.
std::optional<double> Reading(std::string_view text) {
    const core::ParsedNumber parsed = core::nfnCleanDecimalStringChecked(text);
    if (parsed.error) {
        return std::nullopt;
    }
    return parsed.value;
}

}  // namespace

std::optional<AltitudePressure> PressureAtAltitude(double seaLevelMb, double altitudeM,
                                                   float kelvin) {
    // The test is written negated so that a NaN temperature fails along with zero or below zero
    // kelvin, which would divide by zero or reverse the exponent.
    if (!(kelvin > 0.0F)) {
        return std::nullopt;
    }
    // The factor is exp(-M g h / (R T)). At a height of 0 it is 1, so 1013.25 mb gives 1.01325e8
    // mPa and exactly 1 atmosphere.
    const double factor =
        std::exp(-kAirMolarMassKg * core::kNewtonsPerKg * altitudeM / (kGasConstant * kelvin));
    AltitudePressure pressure;
    pressure.millipascals = seaLevelMb * kMillipascalsPerMillibar * factor;
    pressure.atmospheres = pressure.millipascals / kMillipascalsPerAtmosphere;
    // A very deep negative height or a very small kelvin can push exp to infinity, and this check
    // catches that.
    if (!std::isfinite(pressure.atmospheres)) {
        return std::nullopt;
    }
    return pressure;
}

// For a volume of 0.0224 m³, 25 times that is 0.56 and its cube root is about 0.824, so the side
// is 20.6, which floors to 20.
std::optional<std::int16_t> CubeSide(float molarVolumeM3) {
    const float scaled = kCubeScale * molarVolumeM3;
    const auto side = static_cast<float>(kCubeScale * std::pow(scaled, kCubeRoot));
    const float whole = std::floor(side);
    // A NaN from a negative volume, or a side that int16 cannot hold, is refused before the cast.
    if (!std::isfinite(whole) || whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

// Both cubes get the same back, border and fill here, and ShowCube sets their size, colour and
// interval at every calculation.
AltitudeModel::AltitudeModel(const char& decimalSeparator, storage::SettingsFiles mainIni)
    : FormModel(decimalSeparator), mainIni_(std::move(mainIni)) {
    for (controls::RotatingCuboid* cube : {&ctlRotatingCuboid1, &ctlRotatingCuboid2}) {
        cube->SetBackStyle(kTransparentBack);
        cube->SetBorderStyle(0);
        cube->SetFillColor(kCubeFillColour);
        cube->SetFillStyle(controls::kTransparentFill);
    }
}

std::span<const AltitudeRow> AltitudeModel::Rows() {
    // Reordering kRows away from field order stops the build.
    static_assert(controls::IsInFieldOrder<AltitudeRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> AltitudeModel::NamedLabels() const {
    return {{"lbl_result", &lbl_result},
            {"lbl_litre_per_moleSTP", &lbl_litre_per_moleSTP},
            {"lbl_litre_per_mole_CURRENT", &lbl_litre_per_mole_CURRENT},
            {"lbl_grammesperlitreO2", &lbl_grammesperlitreO2},
            {"lbl_tent_oxygen", &lbl_tent_oxygen},
            {"lbl_tent_nitrogen", &lbl_tent_nitrogen}};
}

std::vector<controls::NamedPanel> AltitudeModel::NamedPanels() const {
    return {{"fra_result", &fra_result}, {"fra_air_volume", &fra_air_volume}};
}

storage::FormPlacement AltitudeModel::Form_Load(const AltitudeOpening& opening) {
    const char separator = DecimalSeparator();
    resultFlag_ = false;
    lbl_result.caption.clear();
    const storage::FormPlacement placement = storage::ReadFormPlacement(
        mainIni_.toRead, kSection, kTopKey, kLeftKey, kDefaultPlaceTwips, kDefaultPlaceTwips);
    loaded_ = true;
    mbFormIsLoading = true;
    Assign(Field::txt_altitude_meters,
           core::NumberToText(opening.altitudeM, separator, core::Precision::Single));
    Assign(Field::txt_sealevel_mb,
           core::NumberToText(opening.seaLevelMb, separator, core::Precision::Single));
    // The opening temperature is text: it is cleaned to a number and written back with the current
    // separator.
    Assign(Field::txt_deg_c,
           core::NumberToText(core::nfnCleanDecimalString(opening.temperatureC), separator));
    // While loading, this only corrects a negative opening altitude, because BoxChanged does
    // nothing then.
    txt_altitude_meters_Change();
    // The flag has to be cleared first, because Calculate returns at once while it is set.
    mbFormIsLoading = false;
    Calculate();
    return placement;
}

void AltitudeModel::Form_Unload(const storage::FormPlacement& placement) {
    // The place is written only if Form_Load ran, so a window that was never loaded leaves the
    // stored place alone.
    if (loaded_) {
        storage::WriteFormPlacement(mainIni_.toWrite, kSection, kTopKey, kLeftKey, placement);
    }
}

// A height is never below sea level: a negative one is made positive (with a beep) before
// anything follows it.
void AltitudeModel::txt_altitude_meters_Change() {
    const Field meters = Field::txt_altitude_meters;
    // On a correction it beeps, writes the positive text and returns without calling BoxChanged
    // itself.
    if (const std::optional<std::string> positive =
            core::MakePositive(Text(meters), DecimalSeparator())) {
        Beep();
        Assign(meters, *positive);
        return;
    }
    BoxChanged();
}

// The box followed by a twin leaves the calculation to the box that was edited.
void AltitudeModel::BoxChanged() {
    // During loading nothing is calculated; Form_Load calculates once at its end.
    if (!isFollowingTwin() && !mbFormIsLoading) {
        Calculate();
    }
}

void AltitudeModel::Calculate() {
    if (mbFormIsLoading) {
        return;
    }
    // This is cleared first, so any early Fail leaves cmd_use_Click refusing until a calculation
    // reaches its end.
    calculated_ = false;
    const char separator = DecimalSeparator();
    const std::optional<double> seaLevelMb = Reading(Text(Field::txt_sealevel_mb));
    const std::optional<double> altitudeM = Reading(Text(Field::txt_altitude_meters));
    const std::optional<double> celsius = Reading(Text(Field::txt_deg_c));
    // One unreadable box fails the whole calculation; the captions other than lbl_result keep what
    // they last showed.
    if (!seaLevelMb || !altitudeM || !celsius) {
        Fail();
        return;
    }
    const auto kelvin = static_cast<float>(core::CelsiusToKelvin(*celsius));
    const std::optional<AltitudePressure> pressure =
        PressureAtAltitude(*seaLevelMb, *altitudeM, kelvin);
    if (!pressure) {
        Fail();
        return;
    }
    const double atm = pressure->atmospheres;
    // Kept in mm Hg for cmd_use_Click, so 1 atmosphere is stored as 760.
    baro_ = static_cast<float>(atm * kMmHgPerAtmosphere);

    // The heading uses the altitude box's text exactly as typed.
    fra_result.caption =
        "Corrected Air Pressure at " + Text(Field::txt_altitude_meters) + " Metres Above Sea Level";
    const auto line = [separator](double value, const char* pattern, const char* unit) {
        return core::FormatPattern(value, pattern, separator) + unit + kLineEnd;
    };
    lbl_result.caption = line(atm, "0.000", " Atmospheres") +
                         line(atm * kMillibarsPerAtmosphere, "0", " millibars") +
                         line(atm * kInchesHgPerAtmosphere, "0.0", " inches Hg") +
                         line(atm * kMmHgPerAtmosphere, "0", " mm Hg") +
                         line(atm * kPsiPerAtmosphere, "0.0", " Pounds per sq inch");

    // Molar volumes in cubic metres per mole; the captions multiply them by 1000 to show litres.
    const float standardVolume = core::MolarVolume(kStandardKelvin, kStandardMillipascals);
    const float currentVolume = core::MolarVolume(kelvin, pressure->millipascals);
    // A pressure of zero or below, or a volume that is not finite, is refused before it is divided
    // into at the oxygen line.
    if (!(pressure->millipascals > 0.0) || !std::isfinite(currentVolume)) {
        Fail();
        return;
    }
    lbl_litre_per_moleSTP.caption =
        core::FormatPattern(standardVolume * kLitresPerCubicMetre, "0.00", separator,
                            core::Precision::Single) +
        " Litres at STP";
    const std::optional<std::int16_t> standardSide = CubeSide(standardVolume);
    if (!standardSide) {
        Fail();
        return;
    }
    ShowCube(ctlRotatingCuboid2, *standardSide, kStandardCubeColour);

    lbl_litre_per_mole_CURRENT.caption =
        core::FormatPattern(currentVolume * kLitresPerCubicMetre, "0.00", separator,
                            core::Precision::Single) +
        " Litres at current settings";
    const std::optional<std::int16_t> currentSide = CubeSide(currentVolume);
    if (!currentSide) {
        Fail();
        return;
    }
    ShowCube(ctlRotatingCuboid1, *currentSide, kCurrentCubeColour);

    // Grams of air per litre times the oxygen share. At 22.4 litres a mole, 28.8 / 22.4 is about
    // 1.286, so this is 0.270 g; the lines below show Oxygen = 22.5% and Nitrogen = 77.5% of 1.2
    // g.
    const double oxygenGrams =
        kAirGramsPerMole / (currentVolume * kLitresPerCubicMetre) * kOxygenShare;
    lbl_grammesperlitreO2.caption =
        core::FormatPattern(oxygenGrams, "0.000", separator) + " grammes per litre";
    lbl_tent_oxygen.caption =
        "Oxygen = " +
        core::FormatPattern(oxygenGrams / kAirGramsPerLitre * 100.0, "0.0", separator) + "%";
    lbl_tent_nitrogen.caption =
        "Nitrogen = " +
        core::FormatPattern((kAirGramsPerLitre - oxygenGrams) / kAirGramsPerLitre * 100.0, "0.0",
                            separator) +
        "%";
    // This is set only once every caption has been written.
    calculated_ = true;
}

void AltitudeModel::ShowCube(controls::RotatingCuboid& cube, std::int16_t side,
                             std::int32_t scheme) {
    // The same side is used for both dimensions.
    cube.SetCubeSize(side, side);
    cube.SetCubeColour(scheme);
    cube.SetEnabled(true);
    cube.SetInterval(kCubeIntervalMs);
}

void AltitudeModel::Fail() {
    resultFlag_ = false;
    // The beep is held back while loading, but the error caption is still shown.
    if (!mbFormIsLoading) {
        Beep();
    }
    lbl_result.caption = kErrorCaption;
}

std::optional<std::vector<controls::FieldResult>> AltitudeModel::cmd_use_Click() {
    // A pressure left from an earlier calculation belongs to other boxes than those shown.
    if (!(baro_ > 0.0F) || !calculated_) {
        Beep();
        return std::nullopt;
    }
    const char separator = DecimalSeparator();
    resultFlag_ = true;
    // The pressure is handed back as whole mm Hg, so 674.4 becomes "674", and the temperature is
    // the box's text, reformatted.
    return std::vector<controls::FieldResult>{
        {"txt_baro", core::FormatPattern(baro_, "0", separator, core::Precision::Single)},
        {"txt_temp",
         core::NumberToText(core::nfnCleanDecimalString(Text(Field::txt_deg_c)), separator)},
    };
}

void AltitudeModel::ctlRotatingCuboid1_MouseDown(CubeButton button) {
    if (button == CubeButton::Left) {
        SpinStepTextBox(Field::txt_altitude_meters, kCubeClimbM, kHighestCubeClimbM);
    } else {
        SpinStepTextBox(Field::txt_altitude_meters, -kCubeClimbM, -kCubeClimbM);
    }
}

void AltitudeModel::Wait(double seconds) {
    ctlRotatingCuboid1.Wait(seconds);
    ctlRotatingCuboid2.Wait(seconds);
}

AltitudeRemembered AltitudeModel::Remembered() const {
    // The current altitude and sea-level texts are read back as floats.
    return {static_cast<float>(core::nfnCleanDecimalString(Text(Field::txt_altitude_meters))),
            static_cast<float>(core::nfnCleanDecimalString(Text(Field::txt_sealevel_mb)))};
}

}  // namespace calculators::altitude
