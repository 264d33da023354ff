/*
 * Drives the speed-for-power window's model with each decimal separator in turn, starting from an
 * 80 kg rider on a flat, still-air ride of 10 km. Typing either watts or watts per kilogram
 * rewrites the other through the weight, and every change re-solves the speed, time, energy and
 * power breakdown. Use hands the speed to the main window's mph box. A power that gives no usable
 * speed fills the outcome caption instead and disables Use. The power is stored in the main
 * settings file with a full stop whatever the separator.
 */
#include "calculators/speed_for_power/speed_for_power_model.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/ini_file.h"
#include "tests/core/separators.h"
#include "tests/storage/temp_folder.h"

namespace calculators::speed_for_power {
namespace {

using Field = SpeedForPowerField;

// 80 kg on a flat road in still air, 10 km, energy by calorific efficiency.
SpeedForPowerOpening Flat() {
    SpeedForPowerOpening opening;
    opening.ride.massKg = 80.0;
    opening.ride.rollingCoefficient = 0.004;
    opening.ride.dragCoefficient = 0.5;
    opening.ride.frontalAreaM2 = 0.5;
    opening.ride.airDensity = 1.226;
    opening.distanceKm = 10.0;
    opening.calorificEfficiencyPercent = 25.0F;
    opening.restingKcalPerMinute = 1.4F;
    return opening;
}

// The test parameter is the decimal separator. Open rebuilds the model with it, and N rewrites an
// expected text with it.
class SpeedForPowerWindowModel : public ::testing::TestWithParam<char> {
protected:
    SpeedForPowerModel& Open(const SpeedForPowerOpening& opening = Flat()) {
        separator = GetParam();
        model = std::make_unique<SpeedForPowerModel>(separator, storage::SettingsFiles{ini, ini},
                                                     opening);
        model->Form_Load();
        return *model;
    }
    std::string N(const std::string& text) const { return core_test::Localised(text, separator); }

    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path ini = folder / "vantrx.ini";
    std::unique_ptr<SpeedForPowerModel> model;
};

// The default 200 W over 80 kg is 2.50 W/kg. Typing 3.5 W/kg gives 3.5 × 80 = 280.0 W, and typing
// 100 W gives 100 / 80 = 1.25 W/kg.
TEST_P(SpeedForPowerWindowModel, WattsAndWattsPerKgFollowEachOtherThroughTheWeight) {
    SpeedForPowerModel& window = Open();
    EXPECT_EQ(window.Text(Field::txt_watts), "200");
    EXPECT_EQ(window.Text(Field::txt_watts_per_kg), N("2.50"));
    EXPECT_EQ(window.lbl_weight.caption, "Weight of bike and rider: 80 kg");
    window.TextChanged(Field::txt_watts_per_kg, N("3.5"));
    EXPECT_EQ(window.Text(Field::txt_watts), N("280.0"));
    EXPECT_DOUBLE_EQ(window.Figures().targetWatts, 280.0);
    window.TextChanged(Field::txt_watts, N("100"));
    EXPECT_EQ(window.Text(Field::txt_watts_per_kg), N("1.25"));
    EXPECT_DOUBLE_EQ(window.Figures().targetWatts, 100.0);
}

// Captions are checked against the solved figures rather than fixed speeds. The time must be 10 km
// / speed × 3600 s and under an hour. On the flat, gravity takes 0.0 W.
TEST_P(SpeedForPowerWindowModel, ShowsTheSpeedTimeEnergyAndBreakdownOfTheSolvedRide) {
    SpeedForPowerModel& window = Open();
    window.TextChanged(Field::txt_watts, N("150.5"));
    const SpeedForPowerFigures& figures = window.Figures();
    ASSERT_TRUE(figures.hasSpeed());
    EXPECT_NEAR(figures.power.pedalWatts, 150.5, 0.05);
    EXPECT_EQ(window.lbl_speed_kmh.caption,
              core::FormatPattern(figures.speedKmh, "0.00", separator) + " km/h");
    EXPECT_EQ(window.lbl_speed_mph.caption,
              core::FormatPattern(figures.speedMph, "0.00", separator) + " mph");
    EXPECT_NEAR(figures.seconds, 10.0 / figures.speedKmh * 3600.0, 1e-9);
    EXPECT_TRUE(window.lbl_time.caption.starts_with(N("Time for 10.00 km: 0 h ")));
    EXPECT_EQ(window.lbl_kcal.caption, figures.energy.kcal);
    EXPECT_EQ(window.lbl_pedals_watts.caption, N("150.5 watts"));
    EXPECT_EQ(window.lbl_gravity_watts.caption, N("0.0 watts"));
    EXPECT_EQ(window.lbl_outcome.caption, "");
    EXPECT_TRUE(window.isUseEnabled());
}

// Fewer decimals are kept as the whole part grows: 20.12345 gives 20.123, 123.4567 gives 123.46,
// and 5.0 keeps three places as 5.000.
TEST_P(SpeedForPowerWindowModel, UseHandsTheSpeedToTheMphBoxWithAllTheDecimalsItHolds) {
    SpeedForPowerModel& window = Open();
    const auto results = window.cmdUse_Click();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].field, "txt_mph");
    EXPECT_EQ(results[0].text, MphBoxText(window.Figures().speedMph, separator));
    EXPECT_EQ(MphBoxText(20.12345, separator), N("20.123"));
    EXPECT_EQ(MphBoxText(123.4567, separator), N("123.46"));
    EXPECT_EQ(MphBoxText(5.0, separator), N("5.000"));
}

// On a 6 % descent, 0 W still moves the bike, so Use stays enabled. On the flat, 0 W stands still,
// shows no time, disables Use, and Use hands back nothing. At 90000 W no speed up to 200 km/h is
// found, so the speed and breakdown are blanked.
TEST_P(SpeedForPowerWindowModel, CoastingStandingStillAndOutOfReachSayWhy) {
    SpeedForPowerOpening descent = Flat();
    descent.ride.gradientPercent = -6.0;
    SpeedForPowerModel& downhill = Open(descent);
    downhill.TextChanged(Field::txt_watts, "0");
    EXPECT_EQ(downhill.lbl_outcome.caption, "Coasting: no pedalling needed");
    EXPECT_TRUE(downhill.isUseEnabled());

    SpeedForPowerModel& flat = Open();
    flat.TextChanged(Field::txt_watts, "0");
    EXPECT_EQ(flat.lbl_outcome.caption, "Standing still: no pedalling needed");
    EXPECT_EQ(flat.lbl_speed_kmh.caption, N("0.00 km/h"));
    EXPECT_EQ(flat.lbl_time.caption, "");
    EXPECT_FALSE(flat.isUseEnabled());
    EXPECT_TRUE(flat.cmdUse_Click().empty());

    flat.TextChanged(Field::txt_watts, "90000");
    EXPECT_EQ(flat.lbl_outcome.caption, "Out of reach: no speed up to 200 km/h");
    EXPECT_EQ(flat.lbl_speed_kmh.caption, "");
    EXPECT_EQ(flat.lbl_pedals_watts.caption, "");
    EXPECT_FALSE(flat.isUseEnabled());
}

TEST_P(SpeedForPowerWindowModel, RemembersItsPowerInTheMainSettingsFileWithAFullStop) {
    SpeedForPowerModel& window = Open();
    window.TextChanged(Field::txt_watts, N("212.5"));
    // The placement pair puts 3000 in left, as the stored value shows.
    window.Form_Unload({1500, 3000});
    EXPECT_EQ(storage::ReadIniString(kSection, "Watts", "", ini), "212.5");
    EXPECT_EQ(storage::ReadIniString(kSection, "left", "", ini), "3000");
    SpeedForPowerModel& again = Open();
    EXPECT_EQ(again.Text(Field::txt_watts), N("212.5"));
    // A stored text that is no number starts from the default power.
    storage::WriteIniString(kSection, "Watts", "lots", ini);
    EXPECT_EQ(Open().Text(Field::txt_watts), "200");
}

// The watts step by 5, so 200 becomes 205, and 3 stepped down stops at 0. W/kg steps by 0.1, and
// the watts follow: 2.6 × 80 = 208.0.
TEST_P(SpeedForPowerWindowModel, TheSpinButtonsStepThePowerAndNeverBelowZero) {
    SpeedForPowerModel& window = Open();
    window.StepUp(Field::txt_watts);
    EXPECT_EQ(window.Text(Field::txt_watts), "205");
    window.TextChanged(Field::txt_watts, "3");
    window.StepDown(Field::txt_watts);
    EXPECT_EQ(window.Text(Field::txt_watts), "0");
    window.TextChanged(Field::txt_watts_per_kg, N("2.5"));
    window.StepUp(Field::txt_watts_per_kg);
    EXPECT_EQ(window.Text(Field::txt_watts_per_kg), N("2.6"));
    EXPECT_EQ(window.Text(Field::txt_watts), N("208.0"));
}

// Each test runs once with '.' and once with ','.
INSTANTIATE_TEST_SUITE_P(Separators, SpeedForPowerWindowModel, ::testing::Values('.', ','));

}  // namespace
}  // namespace calculators::speed_for_power
