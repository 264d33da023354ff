/*
 * Drives the body fat model from a script: construction loads it from the rider profile and keeps
 * its place, Click runs the buttons by name, and Close writes the measurements and place once.
 */
#include "calculators/bodyfat/body_fat_script.h"

#include "storage/stored_values.h"

namespace calculators::bodyfat {

BodyFatScript::BodyFatScript(BodyFatModel& model) : model_(model), placement_(model.Form_Load()) {}

bool BodyFatScript::Click(std::string_view name) {
    // Once closed, every click is refused.
    if (closed_) {
        return false;
    }
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
    } else if (name == "cmd_sex" || name == "picSex") {
        // The sex button and its picture run the same change of sex.
        model_.cmd_sex_Click();
    } else if (name == "cmd_exit") {
        Close();
    } else {
        return false;
    }
    return true;
}

void BodyFatScript::Close() {
    if (!closed_) {
        model_.Form_Unload(placement_);
        closed_ = true;
    }
}

std::vector<std::pair<std::string, std::string>> BodyFatScript::OtherTexts() const {
    return {{"picSex", model_.Sex()},
            {"txtHipINCH.Visible", std::string(storage::TrueOrFalse(model_.isHipShown()))}};
}

}  // namespace calculators::bodyfat
