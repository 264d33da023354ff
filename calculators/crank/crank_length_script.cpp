/*
 * Drives the crank model without a display. The model is loaded at construction and its place is
 * kept for the close to write. Click maps button names to the model, and Use closes the window
 * only when it has results. OtherTexts reports the output colour by name.
 */
#include "calculators/crank/crank_length_script.h"

namespace calculators::crank {

CrankLengthScript::CrankLengthScript(const char& decimalSeparator, storage::SettingsFiles crankIni)
    : ScriptedForm(decimalSeparator, std::move(crankIni)) {
    KeepPlacement(model_.Form_Load());
}

bool CrankLengthScript::Click(std::string_view name) {
    if (isClosed()) {
        return false;
    }
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
        return true;
    }
    if (name == "cmdUse") {
        std::vector<controls::FieldResult> results = model_.cmdUse_Click();
        if (!results.empty()) {
            // A refused Use has returned no results, so the window stays open and nothing is
            // handed back.
            Close();
            handedBack_ = std::move(results);
        }
        return true;
    }
    if (name == "cmd_exit") {
        Close();
        return true;
    }
    // Unknown names, and any click after the window has closed, report false.
    return false;
}

std::vector<std::pair<std::string, std::string>> CrankLengthScript::OtherTexts() const {
    return {{"lblOutput.ForeColor", model_.OutputColour() == kOutOfRangeColour ? "red" : "blue"}};
}

}  // namespace calculators::crank
