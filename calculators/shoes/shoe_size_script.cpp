#include "calculators/shoes/shoe_size_script.h"

#include <utility>

namespace calculators::shoes {

ShoeSizeScript::ShoeSizeScript(const char& decimalSeparator, storage::SettingsFiles shoesIni)
    : model_(decimalSeparator, std::move(shoesIni)), placement_(model_.Form_Load()) {}

bool ShoeSizeScript::Click(std::string_view name) {
    if (closed_) {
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

void ShoeSizeScript::Close() {
    if (!closed_) {
        model_.Form_Unload(placement_);
        closed_ = true;
    }
}

}  // namespace calculators::shoes
