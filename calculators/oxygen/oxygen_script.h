#pragma once

// The oxygen requirement window driven by a script, without a display: opened as the main
// window opens it, its buttons and method options clicked by name, closed as Exit closes it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/oxygen/oxygen_model.h"
#include "controls/scripted_window.h"

namespace calculators::oxygen {

class OxygenScript : public controls::ScriptedWindow {
public:
    // Loads the window with the main window's values.
    OxygenScript(OxygenModel& model, const OxygenStart& start);

    controls::FormModelBase& Form() override { return model_; }
    // cmd_calc, cmd_exit and the method options opt_berry, opt_latin, opt_ascm_cycle and
    // opt_ascm_arm.
    bool Click(std::string_view name) override;
    bool isClosed() const override { return closed_; }
    void Close() override;
    // Each method option's value ("True" for the chosen one) and whether the cadence box
    // shows.
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

private:
    OxygenModel& model_;
    storage::FormPlacement placement_;
    bool closed_ = false;
};

}  // namespace calculators::oxygen
