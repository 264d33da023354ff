/*
 * Drives the shoe size model by the names of its controls, with no display. The constructor loads
 * the model and keeps the place it returns. Click runs a spin step or closes the window. It
 * returns false for an unknown name or once the window is closed.
 */
#include "calculators/shoes/shoe_size_script.h"

#include <utility>

namespace calculators::shoes {

ShoeSizeScript::ShoeSizeScript(const char& decimalSeparator, storage::SettingsFiles shoesIni)
    : ScriptedForm(decimalSeparator, std::move(shoesIni)) {
    KeepPlacement(model_.Form_Load());
}

bool ShoeSizeScript::Click(std::string_view name) {
    if (isClosed()) {
        return false;
    }
    if (name == "Spin1_SpinUP") {
        model_.Spin1_SpinUP();
        return true;
    }
    if (name == "Spin1_SpinDOWN") {
        model_.Spin1_SpinDOWN();
        return true;
    }
    if (name == "mnu_exit") {
        Close();
        return true;
    }
    return false;
}

}  // namespace calculators::shoes
