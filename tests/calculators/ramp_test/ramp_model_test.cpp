// The ramp test without a display, on a clock the tests move: the rate, the time
// remaining, the digits with their small tenths, the announcements by beep and by wave
// file, the trainer's power range and the speed read off its calibration, Start, Stop,
// the finish, a calibration changed behind the window, the help topics, the settings and
// the screen saver; then the window driven through the script interface.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calculators/ramp_test/ramp_model.h"
#include "calculators/ramp_test/ramp_script.h"
#include "core/turbo_calibration.h"
#include "storage/ini_file.h"

namespace calculators::ramp_test {
namespace {

namespace fs = std::filesystem;
using Field = RampField;
using Kind = controls::UiEvent::Kind;
using Files = std::vector<std::string>;

// These tests run the ramp model without a display, each parameterised test once with a point and
// once with a comma as the decimal separator. `N` turns the points in an expected text into the
// separator in use. The `RampTest` fixture builds a `RampModel` over a temporary settings file, a
// manual clock, and recording sound and screen-saver doubles that the tests read back. `Open`
// loads and activates the model, `Set` types into a field, `Run` moves the clock in small ticks,
// and `Take` sorts the drained events into beeps, messages and focus changes. Free tests check the
// time text, the wave-file split and the speed lookup, and the last test drives the same model
// through `RampScript`.
std::string N(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string IniName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Parameterised test names contain a '/', which would otherwise make the name a path into a
    // subfolder.
    std::replace(name.begin(), name.end(), '/', '_');
    return "ramp_model_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           name + ".ini";
}

// Whether the files were played one straight after another somewhere in the run.
bool PlayedInARow(const Files& played, const Files& files) {
    // `std::search` only matches the files as a contiguous run, so any sound played between them
    // makes the check fail.
    return std::search(played.begin(), played.end(), files.begin(), files.end()) != played.end();
}

TEST(FormatTimeRemaining, RoundsToTheSecondBeforeSplittingIntoHoursMinutesAndSeconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {900.0, "0:15:00"}, {899.4, "0:14:59"}, {3725.0, "1:02:05"}, {59.5, "0:01:00"},
        {0.7, "0:00:00"},   {0.0, "0:00:00"},   {3599.6, "1:00:00"}, {36000.0, "10:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTimeRemaining(c.seconds), c.text) << c.seconds;
    }
}

TEST(AnnouncementFiles, SaysEachNumberFromTheFilesOfItsParts) {
    const struct {
        int n;
        Files files;
    } cases[] = {
        {7, {"7.WAV"}},
        {15, {"15.WAV"}},
        {19, {"19.WAV"}},
        {20, {"20.WAV"}},
        {71, {"70.WAV", "1.WAV"}},
        {90, {"90.WAV"}},
        {99, {"90.WAV", "9.WAV"}},
        {100, {"100.WAV", "0.WAV"}},
        {105, {"100.WAV", "5.WAV"}},
        {119, {"100.WAV", "19.WAV"}},
        {120, {"100.WAV", "20.WAV", "0.WAV"}},
        {150, {"100.WAV", "50.WAV", "0.WAV"}},
        {200, {"200.WAV", "0.WAV", "0.WAV"}},
        {201, {"200.WAV", "1.WAV"}},
        {215, {"200.WAV", "15.WAV"}},
        {220, {"200.WAV", "20.WAV", "0.WAV"}},
        {385, {"300.WAV", "80.WAV", "5.WAV"}},
    };
    for (const auto& c : cases) {
        // The number is passed along with its hundreds, tens and units digits: 385 gives 3, 8 and
        // 5, which become 300.WAV, 80.WAV and 5.WAV.
        EXPECT_EQ(AnnouncementFiles(c.n, c.n / 100 % 10, c.n / 10 % 10, c.n % 10), c.files) << c.n;
    }
}

TEST(SpeedForTurboPower, ReadsTheSpeedOffTheLineBetweenTheNeighbouringEntries) {
    const core::TurboCalibration king = core::KingcycleCalibration();
    // 129 W lies halfway between the table's entries for 17.0 and 18.0, so the speed is read off
    // the line as 17.5.
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(king, 129.0F), 17.5F);
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(king, 120.0F), 17.0F);
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(king, 0.0F), 0.0F);
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(king, 760.0F), 40.0F);
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(king, 1.0F), 0.5F);
    // Outside the table's powers there is no speed.
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(king, 761.0F), 0.0F);
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(king, -1.0F), 0.0F);

    core::TurboCalibration fives;
    fives.step = 5;
    fives.minimumSpeed = 10;
    fives.maximumSpeed = 20;
    fives.powerTable = {100, 200, 400};
    // With step 5 from speed 10, the entries stand for 10, 15 and 20; 300 W is halfway from 200 W
    // (15) to 400 W (20), so the speed is 17.5.
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(fives, 300.0F), 17.5F);
    // A table that does not rise through the power has no speed for it; one shorter than
    // its range has none at all.
    fives.powerTable = {100, 50, 400};
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(fives, 75.0F), 0.0F);
    fives.powerTable = {100, 200};
    // A range of 10 to 20 in steps of 5 needs three entries, and this table has two.
    EXPECT_FLOAT_EQ(core::SpeedForTurboPower(fives, 150.0F), 0.0F);
}

class RampTest : public ::testing::TestWithParam<char> {
protected:
    RampTest()
        : separator(GetParam()),
          ini(fs::temp_directory_path() / IniName()),
          model(separator, {ini, ini}, calibration, clock, sounds, screenSaver) {
        // Removing the file first keeps a file left by an earlier run from supplying settings.
        fs::remove(ini);
    }
    ~RampTest() override { fs::remove(ini); }

    void Open() {
        model.Form_Load();
        model.Form_Activate();
        // The events raised while opening are thrown away, so each test's `Take` sees only what it
        // caused.
        model.TakeEvents();
    }
    void Set(Field field, const std::string& text) { model.TextChanged(field, text); }
    // Moves the clock on in steps, the timer ticking after each.
    void Run(double seconds, double stepSeconds = 0.05) {
        // The half rounds the step count, so 9.0 / 0.05 gives 180 ticks even when the division
        // lands just under 180.
        const auto steps = static_cast<long>(seconds / stepSeconds + 0.5);
        for (long i = 0; i < steps; ++i) {
            clock.Advance(stepSeconds);
            model.Timer1_Timer();
        }
    }
    struct Shown {
        int beeps = 0;
        std::vector<controls::UiEvent> messages;
        std::vector<std::string> focused;
    };
    Shown Take() {
        Shown shown;
        for (controls::UiEvent& event : model.TakeEvents()) {
            if (event.kind == Kind::Beep) {
                ++shown.beeps;
            } else if (event.kind == Kind::Message) {
                shown.messages.push_back(event);
            } else if (event.kind == Kind::Focus) {
                shown.focused.push_back(event.text);
            }
        }
        return shown;
    }
    std::string Slots() const {
        std::string text;
        for (const TargetSlot& slot : model.TargetSlots()) {
            // An empty slot shows as '_' so that the length of the string is always the slot
            // count.
            text += slot.glyph == '\0' ? '_' : slot.glyph;
        }
        return text;
    }
    std::string N(const std::string& text) const { return ramp_test::N(text, separator); }

    char separator;
    fs::path ini;
    core::TurboCalibration calibration = core::KingcycleCalibration();
    controls::ManualClock clock;
    controls::RecordingSoundPlayer sounds;
    controls::RecordingScreenSaver screenSaver;
    // The model is declared last, so the calibration, clock and recorders it is handed are already
    // built when its constructor runs.
    RampModel model;
};

TEST_P(RampTest, OpensWithTheDefaultsOf70To170Over15MinutesAt6Point67BpmAMinute) {
    Open();
    EXPECT_EQ(model.Text(Field::txt_start_pulse), "70");
    EXPECT_EQ(model.Text(Field::txt_end_pulse), "170");
    EXPECT_EQ(model.Text(Field::txt_mins), "15");
    // 100 bpm from 70 to 170 over 15 minutes is 6.67 bpm a minute.
    EXPECT_EQ(model.lbl_rate.caption, N("Rate = 6.67 bpm/min"));
    EXPECT_EQ(model.lbl_start_pulse.caption, "Start Pulse");
    EXPECT_EQ(model.Label1_1.caption, "bpm");
    EXPECT_EQ(model.lbl_target_title.caption, "Target Heart Rate ");
    EXPECT_EQ(model.SpeedCaption(), "mph");
    EXPECT_FALSE(model.isDisplayShown());
    EXPECT_FALSE(model.lbl_calib_range.visible);
    EXPECT_TRUE(model.isStartEnabled());
    EXPECT_FALSE(model.isStopEnabled());
    EXPECT_EQ(model.HelpContextID(), kHelpSetUp);

    Set(Field::txt_mins, "20");
    EXPECT_EQ(model.lbl_rate.caption, N("Rate = 5.00 bpm/min"));
    // A duration of nothing leaves the rate as it was.
    Set(Field::txt_mins, "0");
    EXPECT_EQ(model.lbl_rate.caption, N("Rate = 5.00 bpm/min"));
}

TEST_P(RampTest, RunsTheDefaultRampAnnouncingEachNewWholeValueInWaveFiles) {
    Open();
    model.opt_announcement_Click(Announcement::SoundCard);
    model.cmd_start_Click();
    EXPECT_TRUE(screenSaver.isInhibited());
    EXPECT_TRUE(model.isDisplayShown());
    EXPECT_FALSE(model.isSetupShown());
    EXPECT_FALSE(model.Box(Field::txt_mins).visible);
    EXPECT_EQ(model.HelpContextID(), kHelpHeartTest);
    model.Timer1_Timer();
    EXPECT_EQ(model.lbl_time_remaining.caption, "0:15:00");
    // The target shows in five slots, here as digits, a point and a tenth, with the last slot
    // empty.
    EXPECT_EQ(Slots(), N("70.0_"));
    EXPECT_TRUE(sounds.Played().empty());

    Run(9.0);
    // After 9 s at 6.67 a minute the target has risen by one to 71, said as 70.WAV then 1.WAV.
    EXPECT_EQ(sounds.Played(), (Files{"70.WAV", "1.WAV"}));
    EXPECT_EQ(model.lbl_time_remaining.caption, "0:14:51");
    // This stops 0.1 s short of the 900 s, so the timer is still running before the last step.
    Run(891.0 - 0.1);
    EXPECT_TRUE(model.isTimerRunning());
    const Files& played = sounds.Played();
    EXPECT_TRUE(PlayedInARow(played, {"90.WAV", "9.WAV", "100.WAV", "0.WAV", "100.WAV", "1.WAV"}));
    EXPECT_TRUE(PlayedInARow(played, {"100.WAV", "4.WAV", "100.WAV", "5.WAV", "100.WAV", "6.WAV"}));
    EXPECT_TRUE(PlayedInARow(played, {"100.WAV", "19.WAV", "100.WAV", "20.WAV", "0.WAV"}));
    EXPECT_TRUE(PlayedInARow(played, {"100.WAV", "50.WAV", "0.WAV", "100.WAV", "50.WAV", "1.WAV"}));
    // 70 itself is where the test starts: 71 to 79 and 170 say it.
    EXPECT_EQ(std::count(played.begin(), played.end(), "70.WAV"), 10);
    EXPECT_EQ(Take().beeps, 0);

    // The last 0.1 s reaches the full duration and ends the test with the complete sound.
    Run(0.1);
    EXPECT_FALSE(model.isTimerRunning());
    EXPECT_EQ(sounds.Played().back(), kCompleteSound);
    const Shown finish = Take();
    ASSERT_EQ(finish.messages.size(), 1U);
    EXPECT_EQ(finish.messages[0].text, "Ramp Test Complete");
    EXPECT_EQ(finish.messages[0].icon, controls::MessageIcon::Information);
    EXPECT_TRUE(model.isStartEnabled());
    EXPECT_FALSE(model.isStopEnabled());
    EXPECT_TRUE(model.isSetupShown());
    EXPECT_TRUE(model.isDisplayShown());
    EXPECT_EQ(model.HelpContextID(), kHelpSetUp);
    EXPECT_FALSE(screenSaver.isInhibited());
}

TEST_P(RampTest, SaysTwoHundredAndTwoHundredAndFifteenFromTheirHundredsFile) {
    Open();
    Set(Field::txt_start_pulse, "199");
    Set(Field::txt_end_pulse, "220");
    // 199 to 220 in one minute rises 21 a minute, so 59 s passes through 200 up to 215.
    Set(Field::txt_mins, "1");
    model.opt_announcement_Click(Announcement::SoundCard);
    model.cmd_start_Click();
    Run(59.0);
    EXPECT_TRUE(PlayedInARow(
        sounds.Played(), {"200.WAV", "0.WAV", "0.WAV", "200.WAV", "1.WAV", "200.WAV", "2.WAV"}));
    EXPECT_TRUE(PlayedInARow(sounds.Played(), {"200.WAV", "14.WAV", "200.WAV", "15.WAV"}));
}

TEST_P(RampTest, RunsAFallingRampWithANegativeRateAndBeepsEachNewWholeValue) {
    Open();
    Set(Field::txt_start_pulse, "170");
    Set(Field::txt_end_pulse, "70");
    Set(Field::txt_mins, "10");
    EXPECT_EQ(model.lbl_rate.caption, N("Rate = -10.00 bpm/min"));
    model.cmd_start_Click();
    Run(6.0);
    // 170 to 70 over 10 minutes is -10 a minute, so after 6 s the target is 169.0.
    EXPECT_EQ(Slots(), N("169.0"));
    EXPECT_EQ(model.TargetSlots()[2].height, SlotHeight::Full);
    // The point and the tenths digit are drawn half height; the whole digits are full height.
    EXPECT_EQ(model.TargetSlots()[3].height, SlotHeight::Half);
    EXPECT_EQ(model.TargetSlots()[4].height, SlotHeight::Half);
    Run(594.0);
    EXPECT_FALSE(model.isTimerRunning());
    const Shown shown = Take();
    // One beep for each whole value from 169 down to 70, and one as the test completes.
    EXPECT_EQ(shown.beeps, 101);
    ASSERT_EQ(shown.messages.size(), 1U);
    EXPECT_EQ(shown.messages[0].text, "Ramp Test Complete");
    // Without the sound card option the new values are beeped, so no wave file plays.
    EXPECT_TRUE(sounds.Played().empty());
}

TEST_P(RampTest, AStartWithoutADurationIsRefusedWithABeepAndChangesNothing) {
    Open();
    // Both a zero and an empty duration count as having none.
    for (const char* minutes : {"0", ""}) {
        Set(Field::txt_mins, minutes);
        model.cmd_start_Click();
        EXPECT_EQ(Take().beeps, 1) << minutes;
        EXPECT_TRUE(model.isStartEnabled());
        EXPECT_FALSE(model.isTimerRunning());
        EXPECT_FALSE(model.isDisplayShown());
        EXPECT_TRUE(model.isSetupShown());
        EXPECT_FALSE(screenSaver.isInhibited());
        EXPECT_EQ(model.HelpContextID(), kHelpSetUp);
    }
}

TEST_P(RampTest, TurboModeShowsTheSpeedForThePowerWithItsTenthsSmall) {
    Open();
    model.opt_mode_Click(RampMode::Turbo);
    EXPECT_EQ(model.lbl_start_pulse.caption, "Start Power");
    EXPECT_EQ(model.Label1_0.caption, "Watts");
    EXPECT_EQ(model.lbl_target_title.caption, "Target Speed ");
    EXPECT_EQ(model.Box(Field::txt_end_pulse).maxLength, 4);
    EXPECT_EQ(model.lbl_calib_range.caption, "Range for Kingcycle = 0 to 760 Watts");
    EXPECT_TRUE(model.lbl_calib_range.visible);
    EXPECT_EQ(model.lbl_rate.caption, N("Rate = 6.67 Watts/min"));
    Set(Field::txt_start_pulse, "129");
    Set(Field::txt_end_pulse, "129");
    model.cmd_start_Click();
    EXPECT_EQ(model.HelpContextID(), kHelpTurboTest);
    model.Timer1_Timer();
    EXPECT_EQ(model.lbl_watts.caption, "129 Watts");
    // The table gives 17.5 mph for 129 W; the point and tenths again take the two half-height
    // slots.
    EXPECT_EQ(Slots(), N("17.5_"));
    EXPECT_EQ(model.TargetSlots()[1].height, SlotHeight::Full);
    EXPECT_EQ(model.TargetSlots()[2].height, SlotHeight::Half);
    EXPECT_EQ(model.TargetSlots()[3].height, SlotHeight::Half);
    // The display unit changes at the next tick.
    model.cmdSpeed_Click();
    EXPECT_EQ(model.SpeedCaption(), "kmh");
    model.Timer1_Timer();
    // 17.5 mph converts to 28.2 km/h once the next tick redraws.
    EXPECT_EQ(Slots(), N("28.2_"));
    EXPECT_TRUE(model.isDisplayShown());
    model.opt_mode_Click(RampMode::Heart);
    EXPECT_EQ(model.Box(Field::txt_end_pulse).maxLength, 3);
}

TEST_P(RampTest, TurboModeTakesTheCalibrationsWholeRangeAndRefusesPowersBeyondIt) {
    Open();
    model.opt_mode_Click(RampMode::Turbo);
    Set(Field::txt_start_pulse, "0");
    Set(Field::txt_end_pulse, "760");
    model.cmd_start_Click();
    // Powers from 0 to the table's top of 760 W are accepted and the test keeps running.
    Run(1.0);
    EXPECT_TRUE(model.isTimerRunning());
    EXPECT_TRUE(Take().messages.empty());
    model.cmd_stop_Click();
    Take();

    Set(Field::txt_end_pulse, "761");
    model.cmd_start_Click();
    EXPECT_TRUE(screenSaver.isInhibited());
    // The power is only checked at the first tick, so Start has already inhibited the screen saver
    // and the refusal releases it.
    model.Timer1_Timer();
    const Shown refused = Take();
    EXPECT_EQ(refused.beeps, 1);
    ASSERT_EQ(refused.messages.size(), 1U);
    EXPECT_EQ(refused.messages[0].text, "End power value too high for current calibration");
    EXPECT_EQ(refused.messages[0].icon, controls::MessageIcon::Critical);
    EXPECT_EQ(refused.focused, (std::vector<std::string>{"txt_end_pulse"}));
    EXPECT_FALSE(model.isTimerRunning());
    EXPECT_TRUE(model.isStartEnabled());
    EXPECT_TRUE(model.isSetupShown());
    EXPECT_FALSE(screenSaver.isInhibited());

    // The table's first power is raised to 5 W, so a start of 0 W now lies below it;
    // `Form_Activate` makes the model see the changed table.
    calibration.powerTable[0] = 5;
    model.Form_Activate();
    Take();
    // An end inside the range leaves only the start power to be refused.
    Set(Field::txt_end_pulse, "700");
    model.cmd_start_Click();
    model.Timer1_Timer();
    const Shown low = Take();
    ASSERT_EQ(low.messages.size(), 1U);
    EXPECT_EQ(low.messages[0].text, "Starting power value too low for current calibration");
    EXPECT_EQ(low.focused, (std::vector<std::string>{"txt_start_pulse"}));
}

TEST_P(RampTest, ACalibrationChangedBehindTheWindowEndsATurboTestOnReturn) {
    Open();
    model.opt_mode_Click(RampMode::Turbo);
    model.Form_Activate();
    model.cmd_start_Click();
    Run(1.0);
    // Coming back with the calibration unchanged leaves the test running.
    model.Form_Activate();
    EXPECT_TRUE(model.isTimerRunning());

    Take();
    // Raising the table's top entry widens the range to 800 W, as the caption below shows.
    calibration.powerTable[40] = 800;
    model.Form_Activate();
    const Shown shown = Take();
    EXPECT_EQ(shown.beeps, 1);
    ASSERT_EQ(shown.messages.size(), 1U);
    // The message breaks onto two lines at the carriage return.
    EXPECT_EQ(shown.messages[0].text, "Calibration has changed\rTest terminated");
    EXPECT_EQ(shown.messages[0].icon, controls::MessageIcon::Warning);
    EXPECT_FALSE(model.isTimerRunning());
    EXPECT_TRUE(model.isStartEnabled());
    EXPECT_FALSE(model.isStopEnabled());
    EXPECT_TRUE(model.isSetupShown());
    EXPECT_FALSE(screenSaver.isInhibited());
    EXPECT_EQ(model.lbl_calib_range.caption, "Range for Kingcycle = 0 to 800 Watts");

    // In heart rate mode the calibration does not matter.
    model.opt_mode_Click(RampMode::Heart);
    calibration.powerTable[40] = 760;
    model.Form_Activate();
    EXPECT_TRUE(Take().messages.empty());
}

TEST_P(RampTest, StopEndsTheTestWithItsMessageAndTheQuickSound) {
    Open();
    model.opt_announcement_Click(Announcement::SoundCard);
    model.cmd_start_Click();
    Run(30.0);
    sounds.Clear();
    Take();
    model.cmd_stop_Click();
    EXPECT_EQ(sounds.Played(), (Files{kQuickSound}));
    const Shown shown = Take();
    EXPECT_EQ(shown.beeps, 1);
    ASSERT_EQ(shown.messages.size(), 1U);
    EXPECT_EQ(shown.messages[0].text, "Ramp Test Terminated");
    EXPECT_EQ(shown.messages[0].icon, controls::MessageIcon::Information);
    EXPECT_FALSE(model.isTimerRunning());
    EXPECT_TRUE(model.isStartEnabled());
    EXPECT_TRUE(model.isDisplayShown());
    EXPECT_FALSE(model.lbl_calib_range.visible);
    EXPECT_EQ(model.HelpContextID(), kHelpSetUp);
    EXPECT_FALSE(screenSaver.isInhibited());
    // One run of the test inhibited the screen saver once.
    EXPECT_EQ(screenSaver.Inhibitions(), 1);
    // The last announced digit is kept into the next test: 73 at 30 s, so 70 is said at once.
    sounds.Clear();
    model.cmd_start_Click();
    model.Timer1_Timer();
    EXPECT_EQ(sounds.Played(), (Files{"70.WAV"}));
}

TEST_P(RampTest, AMachineWithoutSoundSaysSoOnceAndRunsSilently) {
    sounds.SetAvailable(false);
    Open();
    EXPECT_FALSE(model.lbl_sound.visible);
    model.opt_announcement_Click(Announcement::SoundCard);
    model.cmd_start_Click();
    EXPECT_TRUE(model.lbl_sound.visible);
    // The missing device is shown on a label rather than in a message, so no message event is
    // raised.
    EXPECT_EQ(model.lbl_sound.caption, "No sound device: the test runs silently");
    Run(20.0);
    EXPECT_EQ(Take().messages.size(), 0U);
}

TEST_P(RampTest, KeepsTheFieldsInTheRampSectionOfTheMainSettings) {
    storage::WriteIniString("Ramp", "Start", "100", ini);
    storage::WriteIniString("Ramp", "End", "180.5", ini);
    // A duration that is not a number is read as 0.
    storage::WriteIniString("Ramp", "Min", "x", ini);
    Open();
    EXPECT_EQ(model.Text(Field::txt_start_pulse), "100");
    // The stored point shows with the separator in use but is written back with a point.
    EXPECT_EQ(model.Text(Field::txt_end_pulse), N("180.5"));
    EXPECT_EQ(model.Text(Field::txt_mins), "0");
    Set(Field::txt_mins, "25");
    model.cmd_start_Click();
    // Unloading mid-test stops the timer, releases the screen saver and stores the typed duration.
    model.Form_Unload();
    EXPECT_FALSE(model.isTimerRunning());
    EXPECT_FALSE(screenSaver.isInhibited());
    EXPECT_EQ(storage::ReadIniString("Ramp", "Start", "", ini), "100");
    EXPECT_EQ(storage::ReadIniString("Ramp", "End", "", ini), "180.5");
    EXPECT_EQ(storage::ReadIniString("Ramp", "Min", "", ini), "25");
}

TEST_P(RampTest, ATargetTooLongForTheFiveSlotsShowsAndSaysNothing) {
    calibration.step = 10000;
    calibration.minimumSpeed = 0;
    calibration.maximumSpeed = 20000;
    // 150 W is halfway between 100 W and 200 W, giving a speed of 15000.0, which needs seven
    // places where the display has five.
    calibration.powerTable = {0, 100, 200};
    Open();
    model.opt_mode_Click(RampMode::Turbo);
    Set(Field::txt_start_pulse, "150");
    Set(Field::txt_end_pulse, "150");
    model.cmd_start_Click();
    Run(5.0);
    EXPECT_TRUE(model.isTimerRunning());
    EXPECT_EQ(Slots(), "_____");
    EXPECT_EQ(Take().beeps, 0);
    EXPECT_EQ(model.lbl_watts.caption, "150 Watts");
}

// Each parameterised test runs twice, with its name ending in Point or Comma.
INSTANTIATE_TEST_SUITE_P(Separators, RampTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

TEST(RampScript, RunsAWholeRampThroughTheScriptInterface) {
    const core::TurboCalibration calibration = core::KingcycleCalibration();
    const char separator = '.';
    // The script owns its own model, so its sounds and texts are read back through the
    // `ScriptedWindow` interface.
    RampScript script(separator, {}, calibration);
    controls::ScriptedWindow& window = script;
    // Box 0 holds the start pulse.
    EXPECT_EQ(window.Form().BoxAt(0).text, "70");
    EXPECT_TRUE(window.Click("opt_soundcard"));
    EXPECT_TRUE(window.Click("cmd_start"));
    window.Wait(9.0);
    EXPECT_EQ(window.SoundsPlayed(), (Files{"70.WAV", "1.WAV"}));
    const auto texts = window.OtherTexts();
    const auto text = [&texts](const std::string& name) {
        const auto found = std::find_if(texts.begin(), texts.end(),
                                        [&name](const auto& each) { return each.first == name; });
        // A name the window does not report reads as "(none)".
        return found == texts.end() ? std::string("(none)") : found->second;
    };
    EXPECT_EQ(text("cmd_stop.Enabled"), "True");
    EXPECT_EQ(text("img_target_0"), "7");
    EXPECT_EQ(text("img_target_1"), "1");
    // "small" marks the half-height slots, here the point and the tenths digit of 71.0.
    EXPECT_EQ(text("img_target_2"), ". small");
    EXPECT_EQ(text("img_target_3"), "0 small");
    EXPECT_EQ(text("HelpContextID"), "60");
    EXPECT_EQ(text("ScreenSaver"), "Off");
    window.Wait(891.0);
    EXPECT_EQ(window.SoundsPlayed().back(), kCompleteSound);
    EXPECT_FALSE(script.Model().isTimerRunning());
    EXPECT_TRUE(window.Click("opt_turbo"));
    EXPECT_FALSE(window.Click("cmd_no_such_button"));
    window.Close();
    EXPECT_TRUE(window.isClosed());
    // A closed window refuses every click.
    EXPECT_FALSE(window.Click("cmd_start"));
    EXPECT_FALSE(script.isScreenSaverHeld());
}

}  // namespace
}  // namespace calculators::ramp_test
