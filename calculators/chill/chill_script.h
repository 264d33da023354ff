#pragma once

// The wind chill window as a script drives it: opened from the main window's values, its
// Calculate and Exit buttons pressed by name, closed as Exit closes it (its place written
// to its settings file). It hands nothing back.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/chill/chill_model.h"
#include "controls/scripted_form.h"
#include "storage/form_placement.h"

namespace calculators::chill {

class ChillScript final : public controls::ScriptedForm<ChillModel, storage::FormPlacement> {
public:
    // Opens the window as its opener does: the boxes from start, the place from chillIni
    // (empty paths: no settings file is read or written).
    ChillScript(const char& decimalSeparator, storage::SettingsFiles chillIni,
                const ChillStart& start);

    bool Click(std::string_view name) override;
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;
};

}  // namespace calculators::chill
