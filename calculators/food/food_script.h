#pragma once

// The food energy window as a script drives it: its boxes and totals are the model's;
// "&Calculate split" (cmd_calc), a click on the picture (img_bun) and the "Split Types"
// menu items (mnuArray_0, mnuArray_1) split the total; Exit (Command1) closes it. Its
// other texts are the checked menu item and the picture's height.

#include <string_view>

#include "calculators/food/food_model.h"
#include "controls/scripted_window.h"

namespace calculators::food {

class FoodScript final : public controls::ScriptedWindow {
public:
    // mainKcalCaption is the main window's energy label the window opens with.
    FoodScript(const char& decimalSeparator, std::string_view mainKcalCaption);

    controls::FormModelBase& Form() override { return model_; }
    bool Click(std::string_view name) override;
    bool isClosed() const override { return closed_; }
    void Close() override { closed_ = true; }
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

    FoodModel& Model() { return model_; }

private:
    FoodModel model_;
    bool closed_ = false;
};

}  // namespace calculators::food
