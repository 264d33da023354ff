/*
 * Maps script clicks by control name onto the food model's split operations and Exit. It reports
 * the menu checks and the picture height, which the model's boxes and labels do not carry.
 */
#include "calculators/food/food_script.h"

#include "core/number_text.h"

namespace calculators::food {

FoodScript::FoodScript(const char& decimalSeparator, std::string_view mainKcalCaption)
    : model_(decimalSeparator) {
    model_.Form_Load(mainKcalCaption);
}

bool FoodScript::Click(std::string_view name) {
    // Once Exit has closed the window, every click is refused, even one with a known name.
    if (closed_) {
        return false;
    }
    if (name == "cmd_calc") {
        model_.cmd_calc_Click();
    } else if (name == "img_bun") {
        model_.img_bun_Click();
    } else if (name == "mnuArray_0") {
        model_.mnuArray_Click(SplitType::NormalHealthyAdult);
    } else if (name == "mnuArray_1") {
        model_.mnuArray_Click(SplitType::EndurenceAthlete);
    } else if (name == "Command1") {
        Close();
    } else {
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> FoodScript::OtherTexts() const {
    const bool isEndurance = model_.CheckedSplit() == SplitType::EndurenceAthlete;
    // Exactly one menu item reads True; the height always uses a '.' separator.
    return {{"mnuArray_0.Checked", isEndurance ? "False" : "True"},
            {"mnuArray_1.Checked", isEndurance ? "True" : "False"},
            {"img_bun.Height", core::NumberToText(model_.PictureHeightTwips(), '.')}};
}

}  // namespace calculators::food
