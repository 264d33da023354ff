/*
 * Drives the body mass index model from a script by button name. Construction loads the model and
 * keeps the place it returns, which Close later hands to Form_Unload.
 */
#include "calculators/bmi/bmi_script.h"

#include <utility>

namespace calculators::bmi {

BmiScript::BmiScript(const char& decimalSeparator, storage::SettingsFiles mainIni)
    : model_(decimalSeparator, std::move(mainIni)), placement_(model_.Form_Load()) {}

// Returns false for any name but cmd_calc and cmd_exit, so the caller can tell an unknown button
// apart.
bool BmiScript::Click(std::string_view name) {
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
    } else if (name == "cmd_exit") {
        Close();
    } else {
        return false;
    }
    return true;
}

void BmiScript::Close() {
    // closed_ makes a second Close write nothing.
    if (!closed_) {
        model_.Form_Unload(placement_);
        closed_ = true;
    }
}

}  // namespace calculators::bmi
