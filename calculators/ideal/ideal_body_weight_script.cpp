#include "calculators/ideal/ideal_body_weight_script.h"

#include <utility>

namespace calculators::ideal {

IdealBodyWeightScript::IdealBodyWeightScript(const char& decimalSeparator,
                                             storage::SettingsFiles mainIni)
    : model_(decimalSeparator, std::move(mainIni)), placement_(model_.Form_Load()) {}

bool IdealBodyWeightScript::Click(std::string_view name) {
    if (closed_) {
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

void IdealBodyWeightScript::Close() {
    if (!closed_) {
        model_.Form_Unload(placement_);
        closed_ = true;
    }
}

}  // namespace calculators::ideal
