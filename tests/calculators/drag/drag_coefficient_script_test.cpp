// The drag coefficient window driven through the scripted-window interface: Use hands the
// model's results back and closes the window once, storing its place; a disabled Use does
// nothing; what is no button of the window is refused.

#include "calculators/drag/drag_coefficient_script.h"

#include <gtest/gtest.h>

#include <memory>

#include "storage/ini_file.h"
#include "tests/storage/temp_folder.h"

namespace calculators::drag {
namespace {

// The worked test set-up: rolling 0.005, air density 1.226, area 0.5, 80 kg, 5 %.
const DragOpening kWorked{"1.226", "0.5", "0.005", "5", "80", "0", "50"};

class DragScript : public ::testing::Test {
protected:
    controls::ScriptedWindow& Open(const DragOpening& opening) {
        script = std::make_unique<DragCoefficientScript>(separator,
                                                         storage::SettingsFiles{ini, ini}, opening);
        return *script;
    }
    void Paste(controls::ScriptedWindow& window, const char* box, const char* text) {
        window.Form().PasteAt(*window.Form().IndexOf(box), text);
    }

    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path ini = folder / "vantrx.ini";
    std::unique_ptr<DragCoefficientScript> script;
};

TEST_F(DragScript, UseHandsBackTheCoefficientAndTheTestAndClosesStoringThePlace) {
    controls::ScriptedWindow& window = Open(kWorked);
    Paste(window, "txt_gradient", "3");
    Paste(window, "txt_kmh", "60");
    ASSERT_TRUE(window.Click("cmdUse"));
    EXPECT_TRUE(window.isClosed());
    const std::vector<controls::FieldResult> handed = window.HandedBack();
    ASSERT_EQ(handed.size(), 7u);
    EXPECT_EQ(handed[1].field, "txt_area");
    EXPECT_EQ(handed[2].text, "-3");
    EXPECT_EQ(handed[4].field, "txt_CD");
    EXPECT_EQ(handed[4].text, "0.2");
    EXPECT_EQ(handed[6].text, "60");
    EXPECT_EQ(storage::ReadIniString("DragForm", "Left", "", ini), "10");
    // A second close stores nothing more and hands back the same.
    storage::WriteIniString("DragForm", "Left", "99", ini);
    window.Close();
    EXPECT_EQ(storage::ReadIniString("DragForm", "Left", "", ini), "99");
    EXPECT_EQ(window.HandedBack().size(), 7u);
}

TEST_F(DragScript, ADisabledUseDoesNothingAndExitHandsNothingBack) {
    controls::ScriptedWindow& window = Open(kWorked);
    Paste(window, "txt_kmh", "0");
    EXPECT_EQ(window.OtherTexts(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"lblDragCoefficient.ForeColor", "red"}, {"cmdUse.Enabled", "false"}}));
    EXPECT_TRUE(window.Click("cmdUse"));
    EXPECT_FALSE(window.isClosed());
    EXPECT_FALSE(window.Click("cmdChill"));
    EXPECT_FALSE(window.SelectRow(0));
    EXPECT_TRUE(window.Click("cmd_exit"));
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
}

}  // namespace
}  // namespace calculators::drag
