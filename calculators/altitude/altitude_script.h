#pragma once

// The atmospheric pressure window as a script drives it, without a display: its buttons
// (Calculate, Use, Exit) and the current-settings cube by name, the cubes' clock, and what
// Use hands back.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/altitude/altitude_model.h"
#include "controls/scripted_window.h"
#include "storage/form_placement.h"

namespace calculators::altitude {

class AltitudeScript final : public controls::ScriptedWindow {
public:
    // Opens the window as the main window does: loaded with its values and calculated.
    AltitudeScript(const char& decimalSeparator, storage::SettingsFiles mainIni,
                   const AltitudeOpening& opening);

    controls::FormModelBase& Form() override { return model_; }
    // cmd_calc, cmd_use, cmd_exit; ctlRotatingCuboid1 is a press of its left button and
    // ctlRotatingCuboid1_right one of its right button. Nothing is clicked once closed.
    bool Click(std::string_view name) override;
    void Wait(double seconds) override { model_.Wait(seconds); }
    bool isClosed() const override { return closed_; }
    void Close() override;
    std::vector<controls::FieldResult> HandedBack() const override;
    // The result flag, and each cube's size, colour scheme, angle and whether it turns.
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

    // What the main window remembers after a Use; none unless closed by Use.
    std::optional<AltitudeRemembered> Remembered() const;
    AltitudeModel& Model() { return model_; }

private:
    void Unload();

    AltitudeModel model_;
    storage::FormPlacement placement_;
    std::vector<controls::FieldResult> handedBack_;
    bool closed_ = false;
};

}  // namespace calculators::altitude
