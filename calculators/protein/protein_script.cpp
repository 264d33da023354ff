/*
 * Drives a ProteinModel without a window: the model loads as the script opens, Click maps the two
 * button names to calculate and close, and Close stores the settings and the place once, however
 * often it is called.
 */
#include "calculators/protein/protein_script.h"

#include <utility>

namespace calculators::protein {

ProteinScript::ProteinScript(const char& decimalSeparator, storage::SettingsFiles mainIni,
                             storage::SettingsFiles proteinIni)
    : model_(decimalSeparator, std::move(mainIni), std::move(proteinIni)),
      placement_(model_.Form_Load()) {}

bool ProteinScript::Click(std::string_view name) {
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
    } else if (name == "cmd_exit") {
        Close();
    } else {
        return false;
    }
    return true;
}

void ProteinScript::Close() {
    if (!closed_) {
        model_.Form_Unload(placement_);
        closed_ = true;
    }
}

}  // namespace calculators::protein
