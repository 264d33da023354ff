#include "mainwindow/main_window_model.h"

namespace mainwindow {

calculators::altitude::AltitudeOpening MainWindowModel::AltitudeOpening() const {
    return {rememberedAltitudeM, rememberedSeaLevelMb, Text(Field::txt_temp)};
}

// The density button's calculate cycle runs only when the density could be worked out;
// the cycle after it runs whatever happened.
void MainWindowModel::UseAltitudeResults(
    std::span<const controls::FieldResult> results,
    const calculators::altitude::AltitudeRemembered& remembered) {
    for (const controls::FieldResult& result : results) {
        ApplyResult(result);
    }
    rememberedAltitudeM = remembered.altitudeM;
    rememberedSeaLevelMb = remembered.seaLevelMb;
    cmd_calc_density_Click();
    cmd_calc_Click();
}

}  // namespace mainwindow
