// The wind chill window driven through the scripted-window interface: boxes pasted and
// stepped by name, Calculate and Exit pressed, the skin box's colour among its other
// texts, and its place stored once as Exit closes it.

#include "calculators/chill/chill_script.h"

#include <gtest/gtest.h>

#include "storage/ini_file.h"
#include "tests/storage/temp_folder.h"

namespace calculators::chill {
namespace {

TEST(ChillScript, DrivenByControlNamesItCalculatesAndExitStoresItsPlace) {
    storage_test::TempFolder folder;
    const std::filesystem::path ini = folder / "Chill.ini";
    storage::WriteIniString("Main", "top", "600", ini);
    const char separator = '.';
    ChillScript script(separator, {ini, ini}, {"0", 0.0f});
    controls::ScriptedWindow& window = script;
    controls::FormModelBase& form = window.Form();

    form.PasteAt(*form.IndexOf("txt_mph"), "10");
    EXPECT_EQ(form.BoxAt(*form.IndexOf("txt_kmh")).text, "16.09");
    form.StepUpAt(*form.IndexOf("txtSkinCentigrade"));
    ASSERT_TRUE(window.Click("cmd_calc"));
    EXPECT_EQ(form.BoxAt(*form.IndexOf("txtSkinCentigrade")).text, "34");
    EXPECT_EQ(window.OtherTexts(), (std::vector<std::pair<std::string, std::string>>{
                                       {"txtSkinCentigrade.ForeColor", "black"}}));
    EXPECT_FALSE(window.Click("cmdUse"));
    EXPECT_FALSE(window.SelectRow(1));

    EXPECT_FALSE(window.isClosed());
    ASSERT_TRUE(window.Click("cmd_exit"));
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", ini), "600");
    EXPECT_EQ(storage::ReadIniString("Main", "left", "", ini), "1230");
}

}  // namespace
}  // namespace calculators::chill
