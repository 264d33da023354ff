#pragma once

// The ramp test window without a display. Over a number of minutes a target moves steadily
// from a start value to an end value: a heart rate, or a trainer power turned into the
// road speed at which the current calibration takes it. Every timer tick shows the target
// in five digit slots (the tenths small), counts the time down and announces each new
// whole value by a beep or by spoken numbers. The clock, the sounds and the screen saver
// are seams, so a whole test runs in tests without waiting or a sound.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/clock.h"
#include "controls/form_elements.h"
#include "controls/form_model.h"
#include "controls/screen_saver.h"
#include "controls/sound_player.h"
#include "core/turbo_calibration.h"
#include "storage/form_placement.h"

namespace calculators::ramp_test {

enum class RampField { txt_start_pulse, txt_end_pulse, txt_mins };
class RampModel;
using RampRow = controls::FieldRow<RampField, RampModel>;

// What the target is: a heart rate (opt_heart) or a speed from the trainer (opt_turbo).
enum class RampMode { Heart, Turbo };
// How a new whole value is announced: opt_soundcard, opt_bleeper, opt_silent.
enum class Announcement { SoundCard, Bleeper, Silent };
enum class SpeedUnit { Mph, Kmh };
enum class SlotHeight { Full, Half };

// One of the five slots of the target display: the character it shows ('0' to '9', the
// decimal separator, or nothing) and whether it is drawn full or half height.
struct TargetSlot {
    char glyph = '\0';
    SlotHeight height = SlotHeight::Full;
    friend bool operator==(const TargetSlot&, const TargetSlot&) = default;
};
inline constexpr int kTargetSlots = 5;

// The help topics of the window: set up, and a test running in either mode.
inline constexpr int kHelpSetUp = 56;
inline constexpr int kHelpHeartTest = 60;
inline constexpr int kHelpTurboTest = 61;

// The help page, with its part, of a help topic of the window.
std::string_view HelpPageOfTopic(int helpContextId);

// The timer's interval.
inline constexpr int kTickIntervalMs = 1;

inline constexpr const char* kCompleteSound = "complete.WAV";
inline constexpr const char* kQuickSound = "quick.WAV";

// "h:mm:ss" of a number of seconds, rounded to the nearest second (less than one is 0).
std::string FormatTimeRemaining(double seconds);

// The wave files, in order, that announce a whole number whose text (as the display shows
// it, one decimal) has these digits: hundreds, tens and units.
std::vector<std::string> AnnouncementFiles(int wholeValue, int hundreds, int tens, int units);

class RampModel : public controls::FormModel<RampField, RampModel> {
public:
    // mainIni is the main settings file ("Ramp" section); calibration is the program's,
    // read afresh at each activation and tick.
    RampModel(const char& decimalSeparator, storage::SettingsFiles mainIni,
              const core::TurboCalibration& calibration, controls::Clock& clock,
              controls::SoundPlayer& sounds, controls::ScreenSaver& screenSaver);

    static std::span<const RampRow> Rows();
    std::vector<controls::NamedLabel> NamedLabels() const override;

    // Fills the fields from the settings, the speed unit from the calibration, the mode
    // and the rate.
    void Form_Load();
    // The window became the active one: a calibration changed meanwhile ends a turbo test.
    void Form_Activate();
    // Stops the test, stores the fields and gives the screen saver back.
    void Form_Unload();

    // Start refuses, with a beep, a duration that is not above 0.
    void cmd_start_Click();
    void cmd_stop_Click();
    void opt_mode_Click(RampMode mode);
    void opt_announcement_Click(Announcement announcement) { announcement_ = announcement; }
    void cmdSpeed_Click();
    void Timer1_Timer();
    // Moves the clock's time on by ticking every interval while the timer runs; with a
    // clock of the caller's that it moves itself.
    void Wait(controls::ManualClock& clock, double seconds);

    void ShowRampRate();

    RampMode Mode() const { return mode_; }
    Announcement AnnouncementMode() const { return announcement_; }
    bool isTimerRunning() const { return timerRunning_; }
    bool isStartEnabled() const { return startEnabled_; }
    bool isStopEnabled() const { return stopEnabled_; }
    // Whether the target display (pic_frame) shows.
    bool isDisplayShown() const { return displayShown_; }
    bool isHeartShown() const { return mode_ == RampMode::Heart; }
    bool isSetupShown() const { return setupShown_; }
    // cmdSpeed's caption, "mph" or "kmh".
    std::string SpeedCaption() const { return speedUnit_ == SpeedUnit::Mph ? "mph" : "kmh"; }
    int HelpContextID() const { return helpContextId_; }
    const std::array<TargetSlot, kTargetSlots>& TargetSlots() const { return slots_; }

    controls::Label lbl_start_pulse{"Start Pulse"};
    controls::Label lbl_end_pulse{"End Pulse"};
    controls::Label lbl_test_duration{"Test Duration"};
    controls::Label Label1_0{"bpm"};
    controls::Label Label1_1{"bpm"};
    controls::Label Label1_2{"minutes"};
    controls::Label lbl_rate;
    controls::Label lbl_calib_range;
    controls::Label lbl_target_title{"Target Heart Rate "};
    controls::Label Label6{"="};
    controls::Label lbl_watts;
    controls::Label Label4{"Time Remaining ="};
    controls::Label lbl_time_remaining;
    // Said once while announcements by sound card cannot be heard.
    controls::Label lbl_sound;

private:
    void ShowRampSetup(bool shown);
    void SetRampButtons(bool running);
    void SetRampHelpTopic();
    void ClearTargetDigits();
    std::string CalibrationRangeText() const;
    void StopTimer();
    // A test ends: the screen saver may start again.
    void EndTest();
    // Stops a turbo test whose power is outside the calibration.
    void RefusePower(const char* message, RampField field);
    void ShowTarget(const std::string& text);
    void Announce(const std::string& text);
    void Finish();
    void PlaySounds(const std::vector<std::string>& files);

    storage::SettingsFiles mainIni_;
    const core::TurboCalibration& calibration_;
    controls::Clock& clock_;
    controls::SoundPlayer& sounds_;
    controls::ScreenSaver& screenSaver_;

    RampMode mode_ = RampMode::Heart;
    Announcement announcement_ = Announcement::Bleeper;
    SpeedUnit speedUnit_ = SpeedUnit::Mph;
    bool timerRunning_ = false;
    bool startEnabled_ = true;
    bool stopEnabled_ = false;
    bool displayShown_ = false;
    bool setupShown_ = true;
    bool loaded_ = false;
    int helpContextId_ = kHelpSetUp;
    std::array<TargetSlot, kTargetSlots> slots_{};

    double startTime_ = 0.0;
    double endTime_ = 0.0;
    double duration_ = 0.0;
    float startValue_ = 0.0F;
    float endValue_ = 0.0F;
    float range_ = 0.0F;
    // Entry 0 and entry count of the power table at the last activation.
    int rangeLowWatts_ = 0;
    int rangeHighWatts_ = 0;
    // Kept from test to test.
    int lastUnits_ = 0;
};

}  // namespace calculators::ramp_test
