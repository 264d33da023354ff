/*
 * Drives an OxygenModel by control name. The constructor loads the model and keeps the returned
 * place. Click maps names to Calculate, Exit and the four method options. Close writes the place
 * and the weight once, and OtherTexts reports the options and the cadence box.
 */
#include "calculators/oxygen/oxygen_script.h"

#include "storage/stored_values.h"

namespace calculators::oxygen {

namespace {

struct MethodOption {
    std::string_view name;
    OxygenMethod method;
};

// Click and OtherTexts both walk this table, so the option names and their order are shared.
constexpr MethodOption kMethodOptions[] = {
    {"opt_berry", OxygenMethod::Berry},
    {"opt_latin", OxygenMethod::Latin},
    {"opt_ascm_cycle", OxygenMethod::AcsmCycle},
    {"opt_ascm_arm", OxygenMethod::AcsmArm},
};

}  // namespace

OxygenScript::OxygenScript(OxygenModel& model, const OxygenStart& start)
    : model_(model), placement_(model.Form_Load(start)) {}

bool OxygenScript::Click(std::string_view name) {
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
    for (const MethodOption& option : kMethodOptions) {
        if (name == option.name) {
            model_.opt_method_Click(option.method);
            return true;
        }
    }
    return false;
}

void OxygenScript::Close() {
    // closed_ makes Close run Form_Unload at most once; after that, Click refuses every name.
    if (!closed_) {
        model_.Form_Unload(placement_);
        closed_ = true;
    }
}

std::vector<std::pair<std::string, std::string>> OxygenScript::OtherTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const MethodOption& option : kMethodOptions) {
        texts.emplace_back(option.name, storage::TrueOrFalse(model_.Method() == option.method));
    }
    texts.emplace_back("txt_rpm.Visible",
                       storage::TrueOrFalse(model_.Box(OxygenField::txt_rpm).visible));
    return texts;
}

}  // namespace calculators::oxygen
