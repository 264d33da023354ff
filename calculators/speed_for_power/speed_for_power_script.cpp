/*
 * Drives the speed for power model by button names, with no display. The constructor loads the
 * model and keeps its place. cmdUse hands back the speed and closes only while Use is enabled.
 * Otherwise the click is accepted but the window stays open. OtherTexts reports whether Use is
 * enabled.
 */
#include "calculators/speed_for_power/speed_for_power_script.h"

namespace calculators::speed_for_power {

SpeedForPowerScript::SpeedForPowerScript(const char& decimalSeparator,
                                         storage::SettingsFiles mainIni,
                                         const SpeedForPowerOpening& opening)
    : ScriptedForm(decimalSeparator, std::move(mainIni), opening) {
    KeepPlacement(model_.Form_Load());
}

bool SpeedForPowerScript::Click(std::string_view name) {
    if (isClosed()) {
        return false;
    }
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
    } else if (name == "cmdUse") {
        // A disabled Use leaves the window open and hands back nothing, yet the click still counts
        // as handled.
        if (model_.isUseEnabled()) {
            handedBack_ = model_.cmdUse_Click();
            Close();
        }
    } else if (name == "cmd_exit") {
        Close();
    } else {
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> SpeedForPowerScript::OtherTexts() const {
    return {{"cmdUse.Enabled", model_.isUseEnabled() ? "true" : "false"}};
}

}  // namespace calculators::speed_for_power
