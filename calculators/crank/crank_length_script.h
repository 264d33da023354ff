#pragma once

// The crank length window as a script drives it: opened on the stored measurement, its
// buttons by name, Use handing the crank length back, and closed as Exit or Esc closes it.
// Every close writes the measurement and the window's place.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/crank/crank_length_model.h"
#include "controls/scripted_form.h"

namespace calculators::crank {

class CrankLengthScript : public controls::ScriptedForm<CrankLengthModel, storage::FormPlacement> {
public:
    // crankIni is the window's own settings file, as for the window on the screen.
    CrankLengthScript(const char& decimalSeparator, storage::SettingsFiles crankIni);

    // "cmd_calc", "cmdUse" (which closes the window when it has a length to hand back)
    // and "cmd_exit".
    bool Click(std::string_view name) override;
    // txt_crank_length after Use; the main window then recalculates.
    std::vector<controls::FieldResult> HandedBack() const override { return handedBack_; }
    // lblOutput's colour: "red" outside the range the rule holds for, "blue" within it.
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

private:
    std::vector<controls::FieldResult> handedBack_;
};

}  // namespace calculators::crank
