// The body mass index window on real widgets, offscreen: its captions and the worked
// index and range, a height step that recalculates, "ERROR" with a beep for no height,
// Exit storing the profile and the place, dragging by a label, and the Tools menu entry
// that opens it.

#include "calculators/bmi/bmi_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "storage/ini_file.h"
#include "support/loaded_main_window.h"
#include "support/while_modal.h"
#include "tests/calculators/placed_view.h"

namespace calculators::bmi {
namespace {

// Fixture for the BMI window on real widgets, built by PlacedView from a BmiModel and a BmiWindow,
// with beeps counted in feedback and drags recorded in forms.
class BmiView : public calculators_test::PlacedView<BmiModel, BmiWindow> {
protected:
    // Both settings files are the same mainIni, so the rider profile and the window's place are
    // read from, and later written to, one file, which is the file the tests read back.
    BmiWindow& Open() { return OpenWith(storage::SettingsFiles{mainIni, mainIni}); }
};

// On a fresh profile the height is 1.7 m, which is 1.7 / 0.0254 = 66.93, shown as 66.9 inches. The
// weight of 143.30 lbs is about 65 kg, and 65 / 1.7² = 22.49 shows as 22.5.
TEST_F(BmiView, AFreshProfileShowsTheWorkedIndexAndRange) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Body Mass Index");
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(Find<QPushButton>("cmd_calc")->isDefault());
    EXPECT_EQ(Caption("Label1"), "Height of rider");
    EXPECT_EQ(Caption("Label2"), "Weight of rider");
    EXPECT_EQ(Find<QLineEdit>("txt_metres")->text(), "1.7");
    EXPECT_EQ(Find<QLineEdit>("txt_in")->text(), "66.9");
    EXPECT_EQ(Find<QLineEdit>("txt_lbs")->text(), "143.30");
    EXPECT_EQ(Caption("lbl_bmi"), "BMI = 22.5  'Normal' weight (Grade 0)");
    EXPECT_EQ(Caption("lbl_ideal_weight"), "'Ideal' weight range = 58-72kg   (127-159lbs)");
    // The stored place is in twips at 15 per pixel, so the fresh defaults of left 1080 and top
    // 1515 put the window at pixel (72, 101).
    EXPECT_EQ(window->pos(), QPoint(1080 / 15, 1515 / 15));
    EXPECT_EQ(feedback.beeps, 0);
    // The screenshot is saved only when the environment variable is set, and it changes no result.
    if (const char* shot = std::getenv("VANTRX_BMI_SHOT")) {
        window->grab().save(QString::fromLocal8Bit(shot));
    }
}

TEST_F(BmiView, AStepRecalculatesNoHeightIsAnErrorAndExitStoresTheProfile) {
    Open();
    QLineEdit* metres = Find<QLineEdit>("txt_metres");
    metres->setFocus();
    // The Up arrow steps the metre box by 0.1, from 1.7 to 1.8, which recalculates. The inch box
    // becomes 1.8 / 0.0254 = 70.87, shown as 70.9, and the BMI becomes about 65 / 3.24 = 20.06,
    // shown as 20.1.
    QTest::keyClick(metres, Qt::Key_Up);
    EXPECT_EQ(metres->text(), "1.8");
    EXPECT_EQ(Find<QLineEdit>("txt_in")->text(), "70.9");
    EXPECT_EQ(Caption("lbl_bmi"), "BMI = 20.1  'Normal' weight (Grade 0)");

    // Emptying the height leaves nothing to divide by, so both result labels read "ERROR" and one
    // beep is counted.
    metres->selectAll();
    QTest::keyClick(metres, Qt::Key_Backspace);
    EXPECT_EQ(Caption("lbl_bmi"), "ERROR");
    EXPECT_EQ(Caption("lbl_ideal_weight"), "ERROR");
    EXPECT_EQ(feedback.beeps, 1);
    // The height is typed back first so that the last result comes from 1.8 m and 100 kg: 100 /
    // 3.24 = 30.86, shown as 30.9.
    QTest::keyClicks(metres, "1.8");
    QLineEdit* kg = Find<QLineEdit>("txt_kg");
    kg->setFocus();
    kg->selectAll();
    QTest::keyClicks(kg, "100");
    EXPECT_EQ(Caption("lbl_bmi"), "BMI = 30.9  Moderately obese (Grade II)");

    // The window is moved in pixels, and Exit stores each coordinate times 15 in the BMI section:
    // top 675 and left 1350.
    window->move(90, 45);
    Find<QPushButton>("cmd_exit")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", mainIni), "100");
    EXPECT_EQ(storage::ReadIniString("Rider", "Height", "", mainIni), "1.8");
    EXPECT_EQ(storage::ReadIniString("BMI", "Top", "", mainIni), std::to_string(45 * 15));
    EXPECT_EQ(storage::ReadIniString("BMI", "Left", "", mainIni), std::to_string(90 * 15));
}

TEST_F(BmiView, TheIndexLabelDragsTheWindow) {
    Open();
    QLabel* label = Find<QLabel>("lbl_bmi");
    // The global position is mapped from the index label, so the move event lands over that label
    // while the left button is held.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The event goes to the window itself, and one recorded move shows that the label drags the
    // window.
    QApplication::sendEvent(window.get(), &move);
    EXPECT_EQ(forms.moved.size(), 1u);
}

class BmiOpener : public ::testing::Test, protected testsupport::LoadedMainWindow {};

TEST_F(BmiOpener, TheToolsEntryOpensTheWindowModalFromTheRidersProfile) {
    // A height written before opening shows that the window takes its metre box from the rider's
    // profile rather than its default.
    storage::WriteIniString("Rider", "Height", "1.82", paths.MainIni());
    // WhileModal triggers the menu action, runs the checks on the modal BmiWindow, and then
    // presses cmd_exit to close it.
    testsupport::WhileModal<BmiWindow>(
        [this] { Named<QAction>("mnu_bmi")->trigger(); },
        [](BmiWindow& bmi) {
            EXPECT_EQ(bmi.windowTitle(), "Body Mass Index");
            EXPECT_EQ(testsupport::Child<QLineEdit>(bmi, "txt_metres")->text(), "1.82");
        },
        "cmd_exit");
    // The window was never moved, so Exit writes back the default top of 1515 twips.
    EXPECT_EQ(storage::ReadIniString("BMI", "Top", "", paths.MainIni()), "1515");
}

}  // namespace
}  // namespace calculators::bmi
