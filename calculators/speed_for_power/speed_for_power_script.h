#pragma once

// The speed for power window as a script drives it: opened on the main window's set-up,
// its Calculate, Use and Exit buttons pressed by name. Use, while there is a speed, closes
// it with the speed handed back for the main window's mph box; every close stores the
// power and the place.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/speed_for_power/speed_for_power_model.h"
#include "controls/scripted_form.h"
#include "storage/form_placement.h"

namespace calculators::speed_for_power {

class SpeedForPowerScript final
    : public controls::ScriptedForm<SpeedForPowerModel, storage::FormPlacement> {
public:
    // Opens the window as its opener does (empty paths: no settings file is read or
    // written).
    SpeedForPowerScript(const char& decimalSeparator, storage::SettingsFiles mainIni,
                        const SpeedForPowerOpening& opening);

    // A press of a disabled Use does nothing, as on the screen.
    bool Click(std::string_view name) override;
    std::vector<controls::FieldResult> HandedBack() const override { return handedBack_; }
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

private:
    std::vector<controls::FieldResult> handedBack_;
};

}  // namespace calculators::speed_for_power
