/*
 * Gives the speed-for-power calculator the current ride, distance and energy settings, and takes
 * its results back into the model.
 */
#include "core/number_text.h"
#include "mainwindow/main_window_model.h"

namespace mainwindow {

calculators::speed_for_power::SpeedForPowerOpening MainWindowModel::SpeedForPowerOpening() {
    calculators::speed_for_power::SpeedForPowerOpening opening;
    opening.ride = RideNow();
    // Box texts are turned into numbers with nfnCleanDecimalString; the energy figures are then
    // narrowed to float.
    opening.distanceKm = core::nfnCleanDecimalString(Text(Field::txt_dist_km));
    opening.energyMethod =
        opt_calorie_0 ? core::EnergyMethod::CalorificEfficiency : core::EnergyMethod::FixedRate;
    opening.calorificEfficiencyPercent =
        static_cast<float>(core::nfnCleanDecimalString(Text(Field::txt_cal_efficiency)));
    opening.restingKcalPerMinute =
        static_cast<float>(core::nfnCleanDecimalString(Text(Field::txt_resting_kcal)));
    return opening;
}

void MainWindowModel::UseSpeedForPower(std::span<const controls::FieldResult> results) {
    if (results.empty()) {
        return;
    }
    // Empty results change nothing, not even the computed quantity. Otherwise, if speed is
    // computed, distance becomes the computed quantity before the results are applied and the
    // model recalculates.
    if (Computed() == ComputedQuantity::Speed) {
        SetComputedQuantity(ComputedQuantity::Distance);
    }
    ApplyResultsThenCalculate(results);
}

}  // namespace mainwindow
