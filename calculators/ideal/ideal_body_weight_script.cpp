/*
 * Drives the ideal body weight model by control name. The constructor loads the model and keeps
 * its place, Click runs Calculate or closes, and a click after closing or on any other name
 * returns false.
 */
#include "calculators/ideal/ideal_body_weight_script.h"

#include <utility>

namespace calculators::ideal {

IdealBodyWeightScript::IdealBodyWeightScript(const char& decimalSeparator,
                                             storage::SettingsFiles mainIni)
    : ScriptedForm(decimalSeparator, std::move(mainIni)) {
    KeepPlacement(model_.Form_Load());
}

bool IdealBodyWeightScript::Click(std::string_view name) {
    if (isClosed()) {
        return false;
    }
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
        return true;
    }
    if (name == "cmd_exit") {
        Close();
        return true;
    }
    return false;
}

}  // namespace calculators::ideal
