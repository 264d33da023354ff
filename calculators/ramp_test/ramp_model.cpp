/*
 * Runs a timed ramp test: a target rises in a straight line from a start value to an end value
 * over a set number of minutes. The target is a heart rate, or in turbo mode a power converted to
 * a speed through the calibration's power table. cmd_start_Click fixes the values and times, and
 * Timer1_Timer recomputes the target from the clock on each tick, fills the five display slots and
 * announces each new units digit. Finish, cmd_stop_Click or RefusePower end the test, and
 * timerRunning_ is the flag every step checks.
 */
#include "calculators/ramp_test/ramp_model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/number_text.h"
#include "core/units.h"
#include "storage/ini_file.h"

namespace calculators::ramp_test {

namespace {

using Field = RampField;
using controls::LengthRule;

constexpr const char* kSection = "Ramp";
// Key and default text of each stored box in the Ramp section; Form_Load reads and Form_Unload
// writes the same list.
constexpr std::pair<Field, std::pair<const char*, const char*>> kStoredFields[] = {
    {Field::txt_start_pulse, {"Start", "70"}},
    {Field::txt_end_pulse, {"End", "170"}},
    {Field::txt_mins, {"Min", "15"}},
};

// The end box takes three digits for a pulse and four for watts; opt_mode_Click switches its
// limit.
constexpr int kHeartEndLength = 3;
constexpr int kTurboEndLength = 4;
constexpr double kSecondsPerMinute = 60.0;
constexpr float kKmhToMph = 0.62137119F;
constexpr float kMphToKmh = 1.609344F;
// The display holds five characters: a target of 10000 or more cannot be shown.
constexpr std::size_t kLongestTargetText = 5;

constexpr auto kRows = std::to_array<RampRow>({
    {.field = Field::txt_start_pulse,
     .name = "txt_start_pulse",
     .length = LengthRule{3},
     .keys = controls::kWholeNumber,
     .afterChange = &RampModel::ShowRampRate},
    {.field = Field::txt_end_pulse,
     .name = "txt_end_pulse",
     .length = LengthRule{kHeartEndLength},
     .keys = controls::kWholeNumber,
     .afterChange = &RampModel::ShowRampRate},
    {.field = Field::txt_mins,
     .name = "txt_mins",
     .length = LengthRule{4},
     .keys = controls::kWholeNumber,
     .afterChange = &RampModel::ShowRampRate},
});

// fromEnd counts from the last character, 1 being the last: in "123.4" positions 3, 4 and 5 give
// 3, 2 and 1. A text too short, or a non-digit at that place, gives 0.
int DigitAt(const std::string& text, std::size_t fromEnd) {
    if (text.size() < fromEnd) {
        return 0;
    }
    const char c = text[text.size() - fromEnd];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Entry 0 and entry count of the power table; none for a table shorter than its range.
struct PowerRange {
    int lowWatts = 0;
    int highWatts = 0;
};
// count() is treated as the index of the last entry. A negative count, or one reaching past the
// table, yields nothing, and callers using value_or then see a range of 0 to 0.
std::optional<PowerRange> RangeOf(const core::TurboCalibration& calibration) {
    const int count = calibration.count();
    const auto& table = calibration.powerTable;
    if (count < 0 || static_cast<std::size_t>(count) >= table.size()) {
        return std::nullopt;
    }
    return PowerRange{table.front(), table[static_cast<std::size_t>(count)]};
}

std::string WaveFile(int number) {
    return std::to_string(number) + ".WAV";
}

}  // namespace

// Anything under one second, negatives included, shows 0:00:00. 3725.4 s rounds to 3725 and reads
// 1:02:05. Hours are not padded.
std::string FormatTimeRemaining(double seconds) {
    // Rounded once, before it is split: 3599.6 s is 1:00:00, not 0:00:00.
    const long whole = std::floor(seconds) <= 0.0 ? 0 : std::lround(seconds);
    const long hours = whole / 3600;
    const long minutes = whole % 3600 / 60;
    const long rest = whole % 60;
    std::string text = std::to_string(hours) + ":";
    text += (minutes < 10 ? "0" : "") + std::to_string(minutes) + ":";
    text += (rest < 10 ? "0" : "") + std::to_string(rest);
    return text;
}

std::string_view HelpPageOfTopic(int helpContextId) {
    switch (helpContextId) {
        case kHelpHeartTest:
            return "ramp.html#heart_rate_test";
        case kHelpTurboTest:
            return "ramp.html#turbo_test";
        default:
            return "ramp.html";
    }
}

// The caller gives the digits separately from the value, and the value alone picks the case: 15
// plays 15.WAV, 47 plays 40.WAV then 7.WAV, 112 plays 100.WAV then 12.WAV, and 147 plays 100.WAV,
// 40.WAV, 7.WAV.
std::vector<std::string> AnnouncementFiles(int wholeValue, int hundreds, int tens, int units) {
    const int n = wholeValue;
    if (n <= 19) {
        return {WaveFile(n)};
    }
    if (n <= 99) {
        if (n % 10 == 0) {
            return {WaveFile(n)};
        }
        return {WaveFile(tens * 10), WaveFile(units)};
    }
    if (n <= 119 || (n >= 201 && n <= 219)) {
        return {WaveFile(hundreds * 100), WaveFile(tens * 10 + units)};
    }
    return {WaveFile(hundreds * 100), WaveFile(tens * 10), WaveFile(units)};
}

RampModel::RampModel(const char& decimalSeparator, storage::SettingsFiles mainIni,
                     const core::TurboCalibration& calibration, controls::Clock& clock,
                     controls::SoundPlayer& sounds, controls::ScreenSaver& screenSaver)
    : FormModel(decimalSeparator),
      mainIni_(std::move(mainIni)),
      calibration_(calibration),
      clock_(clock),
      sounds_(sounds),
      screenSaver_(screenSaver) {
    lbl_sound.visible = false;
}

std::span<const RampRow> RampModel::Rows() {
    static_assert(controls::IsInFieldOrder<RampRow>(kRows));
    return kRows;
}

std::vector<controls::NamedLabel> RampModel::NamedLabels() const {
    return {{"lbl_start_pulse", &lbl_start_pulse},
            {"lbl_end_pulse", &lbl_end_pulse},
            {"lbl_test_duration", &lbl_test_duration},
            {"Label1_0", &Label1_0},
            {"Label1_1", &Label1_1},
            {"Label1_2", &Label1_2},
            {"lbl_rate", &lbl_rate},
            {"lbl_calib_range", &lbl_calib_range},
            {"lbl_target_title", &lbl_target_title},
            {"Label6", &Label6},
            {"lbl_watts", &lbl_watts},
            {"Label4", &Label4},
            {"lbl_time_remaining", &lbl_time_remaining},
            {"lbl_sound", &lbl_sound}};
}

void RampModel::Form_Load() {
    const char separator = DecimalSeparator();
    for (const auto& [field, key] : kStoredFields) {
        const std::string stored =
            storage::ReadIniString(kSection, key.first, key.second, mainIni_.toRead);
        // A stored value is cleaned to a number and rewritten with the local separator before it
        // reaches the box.
        Assign(field, core::NumberToText(core::nfnCleanDecimalString(stored), separator));
    }
    lbl_time_remaining.caption.clear();
    lbl_calib_range.caption.clear();
    lbl_watts.caption.clear();
    speedUnit_ = calibration_.isKmh() ? SpeedUnit::Kmh : SpeedUnit::Mph;
    loaded_ = true;
    opt_mode_Click(mode_);
}

void RampModel::Form_Activate() {
    const PowerRange range = RangeOf(calibration_).value_or(PowerRange{});
    const int low = range.lowWatts;
    const int high = range.highWatts;
    if (mode_ == RampMode::Turbo && (low != rangeLowWatts_ || high != rangeHighWatts_)) {
        // The flag is read before StopTimer clears it: only a test that was running releases the
        // screen saver here.
        const bool wasRunning = timerRunning_;
        StopTimer();
        ShowRampSetup(true);
        Beep();
        Message("Calibration has changed\rTest terminated", controls::MessageIcon::Warning);
        SetRampButtons(false);
        if (wasRunning) {
            EndTest();
        }
    }
    rangeLowWatts_ = low;
    rangeHighWatts_ = high;
    if (mode_ == RampMode::Turbo) {
        lbl_calib_range.caption = CalibrationRangeText();
        lbl_calib_range.visible = true;
    }
}

void RampModel::Form_Unload() {
    StopTimer();
    EndTest();
    // The timer is stopped and the screen saver released even without a load. The boxes are stored
    // only after Form_Load filled them, so the stored values are not replaced by blank boxes.
    if (!loaded_) {
        return;
    }
    for (const auto& [field, key] : kStoredFields) {
        storage::WriteIniString(kSection, key.first,
                                core::DecimalToDot(Text(field), DecimalSeparator()),
                                mainIni_.toWrite);
    }
}

void RampModel::ShowRampRate() {
    const double start = core::nfnCleanDecimalString(Text(Field::txt_start_pulse));
    const double end = core::nfnCleanDecimalString(Text(Field::txt_end_pulse));
    const double minutes = core::nfnCleanDecimalString(Text(Field::txt_mins));
    // Negative pulses or zero minutes leave the previous rate shown. With 70, 170 and 15 the
    // caption is "Rate = 6.67 bpm/min".
    if (end < 0.0 || start < 0.0 || minutes <= 0.0) {
        return;
    }
    lbl_rate.caption =
        "Rate = " + core::FormatPattern((end - start) / minutes, "0.00 ", DecimalSeparator()) +
        (mode_ == RampMode::Heart ? "bpm/min" : "Watts/min");
}

void RampModel::opt_mode_Click(RampMode mode) {
    mode_ = mode;
    ClearTargetDigits();
    const bool heart = mode_ == RampMode::Heart;
    lbl_start_pulse.caption = heart ? "Start Pulse" : "Start Power";
    lbl_end_pulse.caption = heart ? "End Pulse" : "End Power";
    Label1_0.caption = heart ? "bpm" : "Watts";
    Label1_1.caption = heart ? "bpm" : "Watts";
    lbl_target_title.caption = heart ? "Target Heart Rate " : "Target Speed ";
    Box(Field::txt_end_pulse).maxLength = heart ? kHeartEndLength : kTurboEndLength;
    // In heart mode the range label is hidden only while idle. In turbo mode it is refreshed and
    // shown only while idle, since ShowRampSetup hides it during a run.
    if (heart) {
        if (!timerRunning_) {
            lbl_calib_range.visible = false;
        }
    } else {
        lbl_calib_range.caption = CalibrationRangeText();
        lbl_calib_range.visible = !timerRunning_;
    }
    lbl_watts.visible = !heart;
    ShowRampRate();
    SetRampHelpTopic();
}

void RampModel::cmdSpeed_Click() {
    // Only the flag changes; a running test takes the new unit on its next tick, which reads
    // speedUnit_ afresh.
    speedUnit_ = speedUnit_ == SpeedUnit::Mph ? SpeedUnit::Kmh : SpeedUnit::Mph;
    SetRampHelpTopic();
    if (!timerRunning_) {
        displayShown_ = false;
    }
}

void RampModel::cmd_start_Click() {
    if (!startEnabled_) {
        return;
    }
    const double minutes = core::nfnCleanDecimalString(Text(Field::txt_mins));
    // A test needs time to run in: the rate would divide by nothing.
    if (!(minutes > 0.0)) {
        Beep();
        return;
    }
    screenSaver_.Inhibit();
    ShowRampSetup(false);
    ClearTargetDigits();
    SetRampButtons(true);
    displayShown_ = true;
    // Start and end are read once here; editing the boxes during the run does not change the
    // running ramp.
    startValue_ = static_cast<float>(core::nfnCleanDecimalString(Text(Field::txt_start_pulse)));
    endValue_ = static_cast<float>(core::nfnCleanDecimalString(Text(Field::txt_end_pulse)));
    range_ = endValue_ - startValue_;
    timerRunning_ = true;
    SetRampHelpTopic();
    startTime_ = clock_.Seconds();
    endTime_ = startTime_ + minutes * kSecondsPerMinute;
    duration_ = endTime_ - startTime_;
    if (announcement_ == Announcement::SoundCard && !sounds_.isAvailable()) {
        lbl_sound.caption = "No sound device: the test runs silently";
        lbl_sound.visible = true;
    }
}

void RampModel::cmd_stop_Click() {
    ShowRampSetup(true);
    SetRampButtons(false);
    const bool wasRunning = timerRunning_;
    StopTimer();
    SetRampHelpTopic();
    // ShowRampSetup(true) shows the range label in either mode, so heart mode hides it again.
    if (mode_ == RampMode::Heart) {
        lbl_calib_range.visible = false;
    }
    // The quick sound plays on every stop, running or not; the message and the screen-saver
    // release come only after a running test.
    if (announcement_ == Announcement::SoundCard) {
        PlaySounds({kQuickSound});
    }
    if (wasRunning) {
        Beep();
        Message("Ramp Test Terminated", controls::MessageIcon::Information);
        EndTest();
    }
}

void RampModel::Timer1_Timer() {
    if (!timerRunning_) {
        return;
    }
    const double t = clock_.Seconds();
    if (t >= endTime_) {
        Finish();
        return;
    }
    lbl_time_remaining.caption = FormatTimeRemaining(endTime_ - t);
    const auto rate = static_cast<float>(range_ / duration_);
    // Worked through: 70 to 170 over 900 s rises 0.111 per second, so at 450 s the target is 120,
    // shown as "120.0", with 0:07:30 remaining.
    auto target = static_cast<float>(startValue_ + rate * (t - startTime_));
    if (mode_ == RampMode::Turbo) {
        lbl_watts.caption =
            core::FormatPattern(target, "0", DecimalSeparator(), core::Precision::Single) +
            " Watts";
        // The range is checked on every tick, so a calibration whose table no longer covers the
        // start or end power stops the run at its next tick.
        const std::optional<PowerRange> range = RangeOf(calibration_);
        if (!range || startValue_ < static_cast<float>(range->lowWatts)) {
            RefusePower("Starting power value too low for current calibration",
                        Field::txt_start_pulse);
            return;
        }
        if (endValue_ > static_cast<float>(range->highWatts)) {
            RefusePower("End power value too high for current calibration", Field::txt_end_pulse);
            return;
        }
        target = core::SpeedForTurboPower(calibration_, target);
        // The speed comes in the calibration's unit; 30 km/h shown in mph becomes 18.6.
        if (calibration_.isKmh() && speedUnit_ == SpeedUnit::Mph) {
            target *= kKmhToMph;
        } else if (!calibration_.isKmh() && speedUnit_ == SpeedUnit::Kmh) {
            target *= kMphToKmh;
        }
    }
    const std::string text =
        core::FormatPattern(target, "0.0", DecimalSeparator(), core::Precision::Single);
    // A target too long for the five slots is dropped for this tick: neither the display nor the
    // announcement changes.
    if (core::CharacterCount(text) > kLongestTargetText) {
        return;
    }
    ShowTarget(text);
    Announce(text);
}

void RampModel::Wait(controls::ManualClock& clock, double seconds) {
    // Time advances in whole ticks of kTickIntervalMs. The 1e-9 below keeps a quotient such as 0.3
    // / 0.1, which is 2.9999999999999996 in double, from losing a tick to floor.
    constexpr double kTickSeconds = kTickIntervalMs / 1000.0;
    // Whole ticks are counted, so that a long wait adds up no rounding of its own.
    const auto ticks = static_cast<long long>(std::floor(seconds / kTickSeconds + 1e-9));
    long long ticked = 0;
    // Ticking stops as soon as the test ends, by Finish or a refusal, so no tick after the end is
    // run.
    for (; ticked < ticks && timerRunning_; ++ticked) {
        clock.Advance(kTickSeconds);
        Timer1_Timer();
    }
    // The rest, the fraction below one tick plus any ticks not run, is added in one step; max
    // keeps it from going negative.
    clock.Advance(std::max(0.0, seconds - static_cast<double>(ticked) * kTickSeconds));
}

void RampModel::ShowTarget(const std::string& text) {
    const std::size_t length = text.size();
    for (std::size_t i = 0; i < length && i < slots_.size(); ++i) {
        const char c = text[i];
        TargetSlot& slot = slots_[i];
        slot.glyph = (c >= '0' && c <= '9') || c == DecimalSeparator() ? c : '\0';
        // The units digit is drawn full height; the decimal point and the tenths half.
        slot.height = i + 2 >= length ? SlotHeight::Half : SlotHeight::Full;
    }
}

void RampModel::Announce(const std::string& text) {
    const int units = DigitAt(text, 3);
    const int tens = DigitAt(text, 4);
    const int hundreds = DigitAt(text, 5);
    // Only a change in the units digit announces, so "120.0" to "120.9" is silent and "121.0"
    // speaks.
    if (units == lastUnits_) {
        return;
    }
    lastUnits_ = units;
    const auto whole = static_cast<int>(core::nfnCleanDecimalString(
        core::FormatPattern(core::nfnCleanDecimalString(text), "0", DecimalSeparator())));
    switch (announcement_) {
        case Announcement::Bleeper:
            Beep();
            break;
        case Announcement::Silent:
            break;
        case Announcement::SoundCard:
            PlaySounds(AnnouncementFiles(whole, hundreds, tens, units));
            break;
    }
}

void RampModel::Finish() {
    StopTimer();
    if (announcement_ == Announcement::SoundCard) {
        PlaySounds({kCompleteSound});
    } else if (announcement_ == Announcement::Bleeper) {
        Beep();
    }
    Message("Ramp Test Complete", controls::MessageIcon::Information);
    SetRampButtons(false);
    ShowRampSetup(true);
    SetRampHelpTopic();
    EndTest();
}

void RampModel::RefusePower(const char* message, RampField field) {
    StopTimer();
    ShowRampSetup(true);
    Beep();
    Message(message, controls::MessageIcon::Critical);
    SetRampButtons(false);
    SetRampHelpTopic();
    Focus(field);
    SelectAll(field);
    EndTest();
}

// A new announcement waits for none: while the numbers before it still sound, it is left
// out, so that what is heard never falls behind the display.
void RampModel::PlaySounds(const std::vector<std::string>& files) {
    // The quick sound, alone, is handed to the player even while other files sound.
    if (files.size() == 1 && files.front() == kQuickSound) {
        sounds_.Play(files);
        return;
    }
    if (!sounds_.isPlaying()) {
        sounds_.Play(files);
    }
}

void RampModel::ShowRampSetup(bool shown) {
    setupShown_ = shown;
    for (const Field field : AllFields()) {
        Box(field).visible = shown;
    }
    for (controls::Label* label : {&lbl_test_duration, &lbl_start_pulse, &lbl_end_pulse, &lbl_rate,
                                   &lbl_calib_range, &Label1_0, &Label1_1, &Label1_2}) {
        label->visible = shown;
    }
}

void RampModel::SetRampButtons(bool running) {
    startEnabled_ = !running;
    stopEnabled_ = running;
}

void RampModel::SetRampHelpTopic() {
    // This reads timerRunning_, so callers set or clear that flag before calling it, as
    // cmd_start_Click and the stopping paths do.
    if (!timerRunning_) {
        helpContextId_ = kHelpSetUp;
    } else {
        helpContextId_ = mode_ == RampMode::Turbo ? kHelpTurboTest : kHelpHeartTest;
    }
}

void RampModel::ClearTargetDigits() {
    // Slots 0 and 1 keep their contents; only those from 2 on are reset to blank.
    for (std::size_t i = 2; i < slots_.size(); ++i) {
        slots_[i] = TargetSlot{};
    }
}

std::string RampModel::CalibrationRangeText() const {
    // With an unusable table the text reads "0 to 0 Watts".
    const PowerRange range = RangeOf(calibration_).value_or(PowerRange{});
    return "Range for " + calibration_.name + " = " + std::to_string(range.lowWatts) + " to " +
           std::to_string(range.highWatts) + " Watts";
}

void RampModel::StopTimer() {
    timerRunning_ = false;
}

void RampModel::EndTest() {
    screenSaver_.Release();
}

}  // namespace calculators::ramp_test
