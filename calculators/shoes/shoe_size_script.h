#pragma once

// The shoe size window as a script drives it: opened on its stored row, its tall spin
// control's two halves by the names of their events, and closed as Exit or Esc closes
// it, which writes the row and the window's place.

#include <string_view>

#include "calculators/shoes/shoe_size_model.h"
#include "controls/scripted_form.h"

namespace calculators::shoes {

class ShoeSizeScript : public controls::ScriptedForm<ShoeSizeModel, storage::FormPlacement> {
public:
    // shoesIni is the window's own settings file, as for the window on the screen.
    ShoeSizeScript(const char& decimalSeparator, storage::SettingsFiles shoesIni);

    // "Spin1_SpinUP" and "Spin1_SpinDOWN" (the spin control's halves), and the menu
    // entry "mnu_exit".
    bool Click(std::string_view name) override;
};

}  // namespace calculators::shoes
