#pragma once

// The resting energy window driven by a script, without a display: loaded as the main
// window loads it, its buttons, activity options and sex picture clicked by name; Use hands
// the base load back, Exit closes it writing nothing.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/resting/resting_energy_model.h"
#include "controls/scripted_window.h"

namespace calculators::resting {

class RestingEnergyScript : public controls::ScriptedWindow {
public:
    // Loads the window from the rider profile.
    explicit RestingEnergyScript(RestingEnergyModel& model);

    controls::FormModelBase& Form() override { return model_; }
    // cmd_calc, cmd_use, cmd_exit, cmd_sex and picSex (the same), and the activity options
    // opt_sleep, opt_sit and opt_stand.
    bool Click(std::string_view name) override;
    bool isClosed() const override { return closed_; }
    void Close() override { closed_ = true; }
    std::vector<controls::FieldResult> HandedBack() const override { return handedBack_; }
    // Each activity option's value ("True" for the chosen one) and the sex the picture
    // shows.
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

private:
    RestingEnergyModel& model_;
    std::vector<controls::FieldResult> handedBack_;
    bool closed_ = false;
};

}  // namespace calculators::resting
