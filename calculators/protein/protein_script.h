#pragma once

// The protein requirement window as a script drives it: its boxes and result lines are
// the model's; "&Calculate" (cmd_calc) recalculates and Exit (cmd_exit) closes it, storing
// the weight and the window's place where it opened.

#include <string_view>

#include "calculators/protein/protein_model.h"
#include "controls/scripted_window.h"

namespace calculators::protein {

class ProteinScript final : public controls::ScriptedWindow {
public:
    ProteinScript(const char& decimalSeparator, storage::SettingsFiles mainIni,
                  storage::SettingsFiles proteinIni);

    controls::FormModelBase& Form() override { return model_; }
    bool Click(std::string_view name) override;
    bool isClosed() const override { return closed_; }
    void Close() override;

private:
    ProteinModel model_;
    storage::FormPlacement placement_;
    bool closed_ = false;
};

}  // namespace calculators::protein
