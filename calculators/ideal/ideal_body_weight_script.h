#pragma once

// The ideal body weight window as a script drives it: opened as the menu entry opens it
// (the rider's profile read, the first result shown), its buttons by name, and closed as
// Exit or Esc closes it, which writes the profile and the window's place.

#include <string_view>

#include "calculators/ideal/ideal_body_weight_model.h"
#include "controls/scripted_form.h"

namespace calculators::ideal {

class IdealBodyWeightScript
    : public controls::ScriptedForm<IdealBodyWeightModel, storage::FormPlacement> {
public:
    // mainIni is the main settings file, as for the window on the screen.
    IdealBodyWeightScript(const char& decimalSeparator, storage::SettingsFiles mainIni);

    // "cmd_calc" and "cmd_exit".
    bool Click(std::string_view name) override;
};

}  // namespace calculators::ideal
