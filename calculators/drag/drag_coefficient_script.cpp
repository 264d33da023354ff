/*
 * Routes scripted button presses by name to the drag coefficient model and reports the result
 * label's colour and Use's enabled state as extra texts. The constructor loads the opening texts
 * and keeps the stored place.
 */
#include "calculators/drag/drag_coefficient_script.h"

#include "controls/colours.h"

namespace calculators::drag {

DragCoefficientScript::DragCoefficientScript(const char& decimalSeparator,
                                             storage::SettingsFiles mainIni,
                                             const DragOpening& opening)
    : ScriptedForm(decimalSeparator, std::move(mainIni)) {
    KeepPlacement(model_.Form_Load(opening));
}

bool DragCoefficientScript::Click(std::string_view name) {
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
        return true;
    }
    if (name == "cmdUse") {
        // A disabled Use still counts as a known name, but it leaves the window open and hands
        // nothing back.
        if (model_.isUseEnabled()) {
            handedBack_ = model_.cmdUse_Click();
            Close();
        }
        return true;
    }
    if (name == "cmd_exit") {
        Close();
        return true;
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> DragCoefficientScript::OtherTexts() const {
    return {{"lblDragCoefficient.ForeColor",
             controls::colours::ColourName(model_.DragCoefficientColour())},
            {"cmdUse.Enabled", model_.isUseEnabled() ? "true" : "false"}};
}

}  // namespace calculators::drag
