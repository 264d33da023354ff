#pragma once

// The body mass index window as a script drives it: its boxes and labels are the model's;
// "&Calculate" (cmd_calc) recalculates and Exit (cmd_exit) closes it, storing the weight,
// the height and the window's place where it opened.

#include <string_view>

#include "calculators/bmi/bmi_model.h"
#include "controls/scripted_window.h"

namespace calculators::bmi {

class BmiScript final : public controls::ScriptedWindow {
public:
    BmiScript(const char& decimalSeparator, storage::SettingsFiles mainIni);

    controls::FormModelBase& Form() override { return model_; }
    bool Click(std::string_view name) override;
    bool isClosed() const override { return closed_; }
    void Close() override;

private:
    BmiModel model_;
    storage::FormPlacement placement_;
    bool closed_ = false;
};

}  // namespace calculators::bmi
