// The shoe size window's model: every row of the table as the window shows it, the steps
// with a beep at either end, the row and place kept in Shoes.ini, a stored row the window
// cannot show, and the window driven as a script.

#include "calculators/shoes/shoe_size_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calculators/shoes/shoe_size_script.h"
#include "storage/ini_file.h"
#include "support/beeps.h"
#include "tests/storage/temp_folder.h"

namespace calculators::shoes {
namespace {

// Each test gets a fresh temporary Shoes.ini, used as both settings files.
class ShoeSize : public ::testing::Test {
protected:
    ShoeSize() : ini(folder / "Shoes.ini") {}

    // Keeps the placement that Form_Load returns and takes the start-up events, so that beep
    // counts cover only the test's own steps.
    ShoeSizeModel& Open() {
        model = std::make_unique<ShoeSizeModel>(separator, storage::SettingsFiles{ini, ini});
        placement = model->Form_Load();
        model->TakeEvents();
        return *model;
    }
    // The five value labels, left to right.
    std::string Shown() const {
        return model->lbl_sole_length.caption + " | " + model->lbl_frogs.caption + " | " +
               model->lbl_brits.caption + " | " + model->lbl_us_male.caption + " | " +
               model->lbl_us_female.caption;
    }
    // Stores the row in Main/Index before opening, so the model starts on that row.
    void OpenOnRow(int row) {
        storage::WriteIniString("Main", "Index", std::to_string(row), ini);
        Open();
    }

    char separator = '.';
    storage_test::TempFolder folder;
    std::filesystem::path ini;
    std::unique_ptr<ShoeSizeModel> model;
    storage::FormPlacement placement;
};

TEST_F(ShoeSize, EveryRowShowsItsLengthAndSizes) {
    // Rows where the second column is "-" have no size in it.
    const char* const rows[kShoeRowCount] = {
        "223 | 33 | 1 | 2 | 2½",    "227 | - | 1½ | 2½ | 3",     "232 | 34 | 2 | 3 | 3½",
        "238 | 35 | 2½ | 3½ | 4",   "240 | - | 3 | 4 | 4½",      "244 | 36 | 3½ | 4½ | 5",
        "249 | 37 | 4 | 5 | 5½",    "253 | - | 4½ | 5½ | 6",     "257 | 38 | 5 | 6 | 6½",
        "261 | 39 | 5½ | 6½ | 7",   "265 | - | 6 | 7 | 7½",      "270 | 40 | 6½ | 7½ | 8",
        "274 | 41 | 7 | 8 | 8½",    "278 | - | 7½ | 8½ | 9",     "283 | 42 | 8 | 9 | 9½",
        "287 | - | 8½ | 9½ | 10",   "291 | 43 | 9 | 10 | 10½",   "295 | 44 | 9½ | 10½ | 11",
        "299 | - | 10 | 11 | 11½",  "303 | 45 | 10½ | 11½ | 12", "306 | 46 | 11 | 12 | 12½",
        "312 | - | 11½ | 12½ | 13", "317 | 47 | 12 | 13 | 13½",
    };
    // Walked down from the top of the table, then up again from its foot.
    OpenOnRow(kShoeRowCount - 1);
    // The last step down is taken on row 0, and the last step up in the next loop on the top row.
    // Both are refused, and beeps are not checked here.
    for (int row = kShoeRowCount - 1; row >= 0; --row) {
        EXPECT_EQ(model->RowIndex(), row);
        EXPECT_EQ(Shown(), rows[row]) << row;
        model->Spin1_SpinDOWN();
    }
    for (int row = 0; row < kShoeRowCount; ++row) {
        EXPECT_EQ(Shown(), rows[row]) << row;
        model->Spin1_SpinUP();
    }
}

// With no file, the model opens on row 18 and places the window 2040 twips from the top and 1230
// from the left.
TEST_F(ShoeSize, WithoutItsFileItOpensOnRowEighteenAtItsDefaultPlace) {
    Open();
    EXPECT_EQ(model->RowIndex(), 18);
    EXPECT_EQ(Shown(), "299 | - | 10 | 11 | 11½");
    EXPECT_EQ(placement.topTwips, 2040);
    EXPECT_EQ(placement.leftTwips, 1230);
}

// At the top row a step up beeps once and keeps the row, while a step down beeps nothing and moves
// to row 21. At row 0 a step down beeps and keeps the row.
TEST_F(ShoeSize, AStepBeyondEitherEndBeepsAndKeepsTheRow) {
    OpenOnRow(22);
    model->Spin1_SpinUP();
    EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), 1);
    EXPECT_EQ(model->RowIndex(), 22);
    EXPECT_EQ(Shown(), "317 | 47 | 12 | 13 | 13½");
    model->Spin1_SpinDOWN();
    EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), 0);
    EXPECT_EQ(model->RowIndex(), 21);

    OpenOnRow(0);
    model->Spin1_SpinDOWN();
    EXPECT_EQ(testsupport::Beeps(model->TakeEvents()), 1);
    EXPECT_EQ(Shown(), "223 | 33 | 1 | 2 | 2½");
}

TEST_F(ShoeSize, TheRowAndPlaceAreThereAgainNextTime) {
    OpenOnRow(4);
    model->Spin1_SpinUP();
    // The placement pair is top then left, as the stored values show: 600 is stored as top and 900
    // as left.
    model->Form_Unload({600, 900});
    EXPECT_EQ(storage::ReadIniString("Main", "Index", "", ini), "5");
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", ini), "600");
    EXPECT_EQ(storage::ReadIniString("Main", "left", "", ini), "900");
    Open();
    EXPECT_EQ(Shown(), "244 | 36 | 3½ | 4½ | 5");
    EXPECT_EQ(placement.topTwips, 600);
    EXPECT_EQ(placement.leftTwips, 900);
}

// Only whole numbers from 0 to 22 are kept, and spaces around them are ignored. Anything else
// opens on row 18: out of range, a fraction, text, an empty value, or a number too large for any
// integer.
TEST_F(ShoeSize, AStoredRowTheTableDoesNotHaveOpensOnTheDefaultRow) {
    const struct {
        const char* stored;
        int row;
    } cases[] = {
        {"0", 0},
        {"22", 22},
        {" 7 ", 7},
        {"23", 18},
        {"-1", 18},
        {"32767", 18},
        {"5.5", 18},
        {"abc", 18},
        {"", 18},
        {"-32768", 18},
        {"99999999999999999999", 18},
    };
    for (const auto& c : cases) {
        storage::WriteIniString("Main", "Index", c.stored, ini);
        Open();
        EXPECT_EQ(model->RowIndex(), c.row) << c.stored;
        // The window keeps working from there: it steps, and stores a row it can show.
        model->Spin1_SpinUP();
        model->Spin1_SpinDOWN();
        EXPECT_EQ(model->RowIndex(), c.row == 22 ? 21 : c.row) << c.stored;
        // Unloading stores the current row, so a value the table cannot show is replaced by one it
        // can.
        model->Form_Unload(placement);
        EXPECT_EQ(storage::ReadIniString("Main", "Index", "", ini),
                  std::to_string(model->RowIndex()));
    }
}

// A script opens on row 18. One step up reaches row 19 (303 mm, 45), and two steps down reach row
// 17, where the USA Women size is 11.
TEST(ShoeSizeScript, TheSpinHalvesAndExitByName) {
    storage_test::TempFolder folder;
    const std::filesystem::path ini = folder / "Shoes.ini";
    const char separator = '.';
    ShoeSizeScript script(separator, {ini, ini});
    controls::ScriptedWindow& window = script;
    const auto label = [&window](std::string_view name) {
        for (const controls::NamedLabel& named : window.Form().NamedLabels()) {
            if (named.name == name) {
                return named.label->caption;
            }
        }
        return std::string("<no label>");
    };
    EXPECT_EQ(window.Form().FieldCount(), 0u);
    EXPECT_EQ(label("lbl_sole_length"), "299");
    EXPECT_TRUE(window.Click("Spin1_SpinUP"));
    EXPECT_EQ(label("lbl_sole_length"), "303");
    EXPECT_EQ(label("lbl_frogs"), "45");
    EXPECT_TRUE(window.Click("Spin1_SpinDOWN"));
    EXPECT_TRUE(window.Click("Spin1_SpinDOWN"));
    EXPECT_EQ(label("lbl_us_female"), "11");
    // The script has no control named cmd_exit, so the click fails and the window stays open. Only
    // mnu_exit closes it.
    EXPECT_FALSE(window.Click("cmd_exit"));
    EXPECT_FALSE(window.isClosed());
    EXPECT_TRUE(window.Click("mnu_exit"));
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
    // Closing through mnu_exit stores row 17 and the default top of 2040.
    EXPECT_EQ(storage::ReadIniString("Main", "Index", "", ini), "17");
    EXPECT_EQ(storage::ReadIniString("Main", "top", "", ini), "2040");
}

}  // namespace
}  // namespace calculators::shoes
