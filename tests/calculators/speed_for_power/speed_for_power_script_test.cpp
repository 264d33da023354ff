// The speed for power window driven through the scripted-window interface: Use hands the
// speed back and closes the window once, storing the power; a Use without a speed does
// nothing; what is no button of the window is refused.

#include "calculators/speed_for_power/speed_for_power_script.h"

#include <gtest/gtest.h>

#include <memory>

#include "storage/ini_file.h"
#include "tests/storage/temp_folder.h"

namespace calculators::speed_for_power {
namespace {

// Runs the speed for power script over the flat ride built here. Each test gets a fresh
// SpeedForPowerScript and a temporary ini file. The fixture pastes text into boxes it finds by
// control name and reads label captions by name. Each test then checks four things: what Use or
// Exit hands back, whether the window closed, which clicks are refused, and the power the window
// stored in the ini.
SpeedForPowerOpening Flat() {
    SpeedForPowerOpening opening;
    opening.ride.massKg = 75.0;
    opening.ride.rollingCoefficient = 0.004;
    opening.ride.dragCoefficient = 1.0;
    opening.ride.frontalAreaM2 = 0.5;
    opening.ride.airDensity = 1.225;
    opening.ride.transmissionEfficiencyPercent = 98.5;
    opening.distanceKm = 56.33;
    return opening;
}

class SpeedForPowerScripted : public ::testing::Test {
protected:
    controls::ScriptedWindow& Open() {
        // Replaces any earlier script. The one ini path serves as both settings files, so whatever
        // the window stores is what ReadIniString later reads back from that file.
        script = std::make_unique<SpeedForPowerScript>(separator, storage::SettingsFiles{ini, ini},
                                                       Flat());
        return *script;
    }
    void Paste(controls::ScriptedWindow& window, const char* box, const char* text) {
        // IndexOf is dereferenced without a check, so box must name a text box of the form.
        window.Form().PasteAt(*window.Form().IndexOf(box), text);
    }
    std::string Label(controls::ScriptedWindow& window, std::string_view name) {
        for (const auto& [labelName, label] : window.Form().NamedLabels()) {
            if (labelName == name) {
                return label->caption;
            }
        }
        return "<none>";
    }

    // With a full stop as separator, the expected speeds and the handed mph text are written with
    // a full stop.
    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path ini = folder / "vantrx.ini";
    // Held by the fixture so that the reference Open returns stays valid until the test ends.
    std::unique_ptr<SpeedForPowerScript> script;
};

TEST_F(SpeedForPowerScripted, UseHandsBackTheSpeedAndClosesStoringThePower) {
    controls::ScriptedWindow& window = Open();
    Paste(window, "txt_watts", "250");
    EXPECT_EQ(Label(window, "lbl_speed_kmh"), "32.24 km/h");
    EXPECT_EQ(Label(window, "lbl_speed_mph"), "20.03 mph");
    ASSERT_TRUE(window.Click("cmdUse"));
    EXPECT_TRUE(window.isClosed());
    const std::vector<controls::FieldResult> handed = window.HandedBack();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0].field, "txt_mph");
    // Only the first five characters are compared, since the handed text may carry more digits
    // than the 20.03 the label shows.
    EXPECT_EQ(handed[0].text.substr(0, 5), "20.03");
    EXPECT_EQ(storage::ReadIniString("SpeedForPower", "Watts", "", ini), "250");
    // Once the window is closed, it refuses a click even on a button it has.
    EXPECT_FALSE(window.Click("cmd_calc"));
}

TEST_F(SpeedForPowerScripted, UseWithoutASpeedDoesNothingAndExitHandsNothingBack) {
    controls::ScriptedWindow& window = Open();
    // 90000 W gives no speed, so OtherTexts holds a single entry: cmdUse switched off.
    Paste(window, "txt_watts", "90000");
    const auto others = window.OtherTexts();
    ASSERT_EQ(others.size(), 1U);
    EXPECT_EQ(others[0], (std::pair<std::string, std::string>{"cmdUse.Enabled", "false"}));
    // Click reports true because cmdUse is a button of the window, yet the disabled Use leaves the
    // window open.
    EXPECT_TRUE(window.Click("cmdUse"));
    EXPECT_FALSE(window.isClosed());
    EXPECT_FALSE(window.Click("cmd_nothing"));
    EXPECT_TRUE(window.Click("cmd_exit"));
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
    // Exit still stores the typed power.
    EXPECT_EQ(storage::ReadIniString("SpeedForPower", "Watts", "", ini), "90000");
}

}  // namespace
}  // namespace calculators::speed_for_power
