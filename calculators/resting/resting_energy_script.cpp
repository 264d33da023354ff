/*
 * Drives a RestingEnergyModel owned by the caller, by control name for scripts. The constructor
 * loads the model, which also calculates. Use keeps the model's handed-back results and closes the
 * script; Exit closes it with no results. One table of option names serves both the clicks and the
 * reported option states.
 */
#include "calculators/resting/resting_energy_script.h"

#include "storage/stored_values.h"

namespace calculators::resting {

namespace {

struct ActivityOption {
    std::string_view name;
    Activity activity;
};

// Click and OtherTexts both use this one table, so the reported options always match the clickable
// ones.
constexpr ActivityOption kActivityOptions[] = {
    {"opt_sleep", Activity::Sleeping},
    {"opt_sit", Activity::Sitting},
    {"opt_stand", Activity::Standing},
};

}  // namespace

RestingEnergyScript::RestingEnergyScript(RestingEnergyModel& model) : model_(model) {
    model_.Form_Load();
}

bool RestingEnergyScript::Click(std::string_view name) {
    if (closed_) {
        return false;
    }
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
    } else if (name == "cmd_sex" || name == "picSex") {
        model_.cmd_sex_Click();
    } else if (name == "cmd_use") {
        // Use keeps the results for the caller and marks the script closed, so no click is
        // accepted after it.
        handedBack_ = model_.cmd_use_Click();
        closed_ = true;
    } else if (name == "cmd_exit") {
        Close();
    } else {
        for (const ActivityOption& option : kActivityOptions) {
            if (name == option.name) {
                model_.opt_activity_Click(option.activity);
                return true;
            }
        }
        // A name that matches nothing, not even an option, returns false.
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> RestingEnergyScript::OtherTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const ActivityOption& option : kActivityOptions) {
        texts.emplace_back(option.name,
                           storage::TrueOrFalse(model_.CurrentActivity() == option.activity));
    }
    texts.emplace_back("picSex", model_.Sex());
    return texts;
}

}  // namespace calculators::resting
