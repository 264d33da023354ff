#pragma once

// The ramp test window as a script drives it, without a display: its buttons and option
// buttons by name, a clock of its own that Wait moves on (the test's timer ticking every
// interval meanwhile), the sound files it played and whether it holds the screen saver off.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/ramp_test/ramp_model.h"
#include "controls/clock.h"
#include "controls/screen_saver.h"
#include "controls/scripted_window.h"
#include "controls/sound_player.h"

namespace calculators::ramp_test {

class RampScript final : public controls::ScriptedWindow {
public:
    // Opens the window as the main window does: loaded, then activated.
    RampScript(const char& decimalSeparator, storage::SettingsFiles mainIni,
               const core::TurboCalibration& calibration);

    controls::FormModelBase& Form() override { return model_; }
    // cmd_start, cmd_stop, cmd_exit, cmdSpeed, opt_heart, opt_turbo, opt_soundcard,
    // opt_bleeper, opt_silent. A disabled button does nothing; nothing is clicked once
    // closed.
    bool Click(std::string_view name) override;
    void Wait(double seconds) override;
    bool isClosed() const override { return closed_; }
    void Close() override;
    std::vector<std::string> SoundsPlayed() const override { return sounds_.Played(); }
    // The buttons' states, the display and its five slots, the speed unit, the options,
    // the help topic and the screen saver.
    std::vector<std::pair<std::string, std::string>> OtherTexts() const override;

    RampModel& Model() { return model_; }
    bool isScreenSaverHeld() const { return screenSaver_.isInhibited(); }

private:
    controls::ManualClock clock_;
    controls::RecordingSoundPlayer sounds_;
    controls::RecordingScreenSaver screenSaver_;
    RampModel model_;  // built after the seams it uses
    bool closed_ = false;
};

}  // namespace calculators::ramp_test
