#pragma once

// The wind chill window as a script drives it: opened from the main window's values, its
// Calculate and Exit buttons pressed by name, closed as Exit closes it (its place written
// to its settings file). It hands nothing back.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/chill/chill_model.h"
#include "controls/scripted_window.h"
#include "storage/form_placement.h"

namespace calculators::chill {

class ChillScript final : public controls::ScriptedWindow {
public:
    // Opens the window as its opener does: the boxes from start, the place from chillIni
    // (empty paths: no settings file is read or written).
    ChillScript(const char& decimalSeparator, storage::SettingsFiles chillIni,
                const ChillStart& start);

    controls::FormModelBase& Form() override { return model_; }
    bool Click(std::string_view name) override;
    bool isClosed() const override { return isClosed_; }
    void Close() override;
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

private:
    ChillModel model_;
    storage::FormPlacement placement_;
    bool isClosed_ = false;
};

}  // namespace calculators::chill
