/*
 * Drives the wind chill model from a script: construction loads it from the main window's values
 * and keeps the returned place for Close, and Click runs the Calculate and Exit buttons.
 */
#include "calculators/chill/chill_script.h"

#include "controls/colours.h"

namespace calculators::chill {

ChillScript::ChillScript(const char& decimalSeparator, storage::SettingsFiles chillIni,
                         const ChillStart& start)
    : ScriptedForm(decimalSeparator, std::move(chillIni)) {
    // The kept place is what Close writes back to Chill.ini.
    KeepPlacement(model_.Form_Load(start));
}

bool ChillScript::Click(std::string_view name) {
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
        return true;
    }
    if (name == "cmd_exit") {
        Close();
        return true;
    }
    // Any other name is refused.
    return false;
}

std::vector<std::pair<std::string, std::string>> ChillScript::OtherTexts() const {
    // The skin box colour is given as a colour name, the only result not held in a label.
    return {
        {"txtSkinCentigrade.ForeColor", controls::colours::ColourName(model_.SkinTextColour())}};
}

}  // namespace calculators::chill
