/*
 * Drives the ramp model by control name for scripts. The model runs on seams owned here: a manual
 * clock, a sound player that records each file it plays, and a screen saver that records whether
 * it is held off. The constructor loads and then activates the model. Click maps each name to one
 * model operation, and Wait moves the clock on while the model ticks. Close unloads the model
 * once, and after that Click returns false and Wait does nothing. OtherTexts reports the state
 * that the model's fields do not cover.
 */
#include "calculators/ramp_test/ramp_script.h"

namespace calculators::ramp_test {

namespace {

// Gives the same "True"/"False" text for every flag reported in OtherTexts.
std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

RampScript::RampScript(const char& decimalSeparator, storage::SettingsFiles mainIni,
                       const core::TurboCalibration& calibration)
    : model_(decimalSeparator, std::move(mainIni), calibration, clock_, sounds_, screenSaver_) {
    model_.Form_Load();
    model_.Form_Activate();
}

bool RampScript::Click(std::string_view name) {
    if (closed_) {
        return false;
    }
    if (name == "cmd_start") {
        model_.cmd_start_Click();
    } else if (name == "cmd_stop") {
        // A click on Stop reaches the model only while the model enables it; otherwise the click
        // is accepted but changes nothing.
        if (model_.isStopEnabled()) {
            model_.cmd_stop_Click();
        }
    } else if (name == "cmd_exit") {
        Close();
    } else if (name == "cmdSpeed") {
        model_.cmdSpeed_Click();
    } else if (name == "opt_heart") {
        model_.opt_mode_Click(RampMode::Heart);
    } else if (name == "opt_turbo") {
        model_.opt_mode_Click(RampMode::Turbo);
    } else if (name == "opt_soundcard") {
        model_.opt_announcement_Click(Announcement::SoundCard);
    } else if (name == "opt_bleeper") {
        model_.opt_announcement_Click(Announcement::Bleeper);
    } else if (name == "opt_silent") {
        model_.opt_announcement_Click(Announcement::Silent);
    } else {
        // Only an unknown name returns false; a known name returns true even when the click had no
        // effect.
        return false;
    }
    return true;
}

void RampScript::Wait(double seconds) {
    if (!closed_) {
        // The script's own clock is passed in, so the model can move the time itself and tick at
        // each interval without real waiting.
        model_.Wait(clock_, seconds);
    }
}

void RampScript::Close() {
    if (!closed_) {
        // closed_ guards the unload, so a second Close, or cmd_exit after closing, does not unload
        // again.
        model_.Form_Unload();
        closed_ = true;
    }
}

std::vector<std::pair<std::string, std::string>> RampScript::OtherTexts() const {
    std::vector<std::pair<std::string, std::string>> texts{
        {"cmd_start.Enabled", TrueFalse(model_.isStartEnabled())},
        {"cmd_stop.Enabled", TrueFalse(model_.isStopEnabled())},
        {"cmdSpeed", model_.SpeedCaption()},
        {"opt_turbo", TrueFalse(model_.Mode() == RampMode::Turbo)},
        {"opt_soundcard", TrueFalse(model_.AnnouncementMode() == Announcement::SoundCard)},
        {"opt_silent", TrueFalse(model_.AnnouncementMode() == Announcement::Silent)},
        {"pic_frame.Visible", TrueFalse(model_.isDisplayShown())},
    };
    // Each slot as the character it shows, lower case "small" where it is drawn half height.
    for (int i = 0; i < kTargetSlots; ++i) {
        const TargetSlot& slot = model_.TargetSlots()[static_cast<std::size_t>(i)];
        // A slot with glyph '\0' is reported as empty text, and "small" is added only to a slot
        // that shows a character.
        std::string shown = slot.glyph == '\0' ? std::string() : std::string(1, slot.glyph);
        if (!shown.empty() && slot.height == SlotHeight::Half) {
            shown += " small";
        }
        texts.emplace_back("img_target_" + std::to_string(i), shown);
    }
    texts.emplace_back("HelpContextID", std::to_string(model_.HelpContextID()));
    // Reports "Off" while the model holds the screen saver inhibited during a test.
    texts.emplace_back("ScreenSaver", screenSaver_.isInhibited() ? "Off" : "On");
    return texts;
}

}  // namespace calculators::ramp_test
