// The body fat window on real widgets, offscreen, opened from the Tools menu: its captions
// and first result at its stored place, the hip row and the symbol following the sex
// button and the picture, typing into a pair of boxes, and Exit keeping the rider.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "calculators/bodyfat/body_fat_window.h"
#include "calculators/common/sex_picture_box.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/while_modal.h"

namespace calculators::bodyfat {
namespace {

// Fixture that builds the whole main window in a temporary directory, loads it with a point
// separator and shows it; the destructor hides it again.
class BodyFatOpener : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    BodyFatOpener() : MainWindowParts('.') {
        const std::filesystem::path root = folder_.path().toStdString();
        // All three program folders point at the one temporary directory, so MainIni and every
        // stored place land there.
        paths.folders = {root, root, root};
        BuildWindow();
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
    }
    ~BodyFatOpener() override { window->hide(); }

    QTemporaryDir folder_;
    mainwindow::ProgramPaths paths;
};

TEST_F(BodyFatOpener, TheToolsEntryOpensItAndTheHipRowFollowsTheSex) {
    // The Tools action opens the modal dialog. WhileModal runs the checks inside it and then
    // presses cmd_exit.
    testsupport::WhileModal<BodyFatWindow>(
        [this] { Named<QAction>("mnuBodyFatPercent")->trigger(); },
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Body Fat Percentage (DoDI 1308.3)");
            EXPECT_EQ(dialog.objectName(), "frmBodyFatPercentage");
            // The default twips become pixels by integer division: 108 / 15 = 7 and 151 / 15 = 10.
            EXPECT_EQ(dialog.pos(), QPoint(108 / 15, 151 / 15));
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "Label2_2")->text(), "Waist (Abdomen)");
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txt_height_in")->text(), "73.6");
            QLabel* result = testsupport::Child<QLabel>(dialog, "lblBodyFatPercentage");
            EXPECT_EQ(result->text(), "Pecrentage Body Fat = 7.2%");
            // For a man, each widget of the hip row is hidden.
            for (const char* hip :
                 {"txtHipINCH", "txtHipCM", "spnHipINCH", "Label2_4", "Label2_8", "Label2_11"}) {
                EXPECT_FALSE(testsupport::Child<QWidget>(dialog, hip)->isVisible()) << hip;
            }
            auto* picture = testsupport::Child<common::SexPictureBox>(dialog, "picSex");
            // The picture's pen is blue for a man and turns red after the switch to a woman.
            EXPECT_EQ(picture->PenColour(), QColor(0, 0, 255));
            if (const char* shot = std::getenv("VANTRX_BODYFAT_SHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));
            }

            testsupport::Child<QPushButton>(dialog, "cmd_sex")->click();
            EXPECT_EQ(testsupport::Child<QPushButton>(dialog, "cmd_sex")->text(), "Female");
            EXPECT_EQ(result->text(), "Pecrentage Body Fat = 20.7%");
            EXPECT_EQ(picture->PenColour(), QColor(255, 0, 0));
            for (const char* hip : {"txtHipINCH", "txtHipCM", "spnHipCM", "Label2_11"}) {
                EXPECT_TRUE(testsupport::Child<QWidget>(dialog, hip)->isVisible()) << hip;
            }
            if (const char* shot = std::getenv("VANTRX_BODYFAT_FEMALE_SHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));
            }
            // Clicking the picture toggles the sex as the button does, and it hides the hip row
            // again.
            QTest::mouseClick(picture, Qt::LeftButton);
            EXPECT_EQ(testsupport::Child<QPushButton>(dialog, "cmd_sex")->text(), "Male");
            EXPECT_FALSE(testsupport::Child<QWidget>(dialog, "txtHipCM")->isVisible());

            QLineEdit* inches = testsupport::Child<QLineEdit>(dialog, "txt_height_in");
            inches->setFocus();
            inches->selectAll();
            // Typing 70 inches gives 70 × 2.54 = 177.80 cm and a result of 8.7%.
            QTest::keyClicks(inches, "70");
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txt_height_cm")->text(), "177.80");
            EXPECT_EQ(result->text(), "Pecrentage Body Fat = 8.7%");
        },
        "cmd_exit");
    // Exit stores the height in metres: 177.80 cm becomes 1.778.
    EXPECT_EQ(storage::ReadIniString("Rider", "Height", "", paths.MainIni()), "1.778");
    EXPECT_EQ(storage::ReadIniString("Rider", "Sex", "", paths.MainIni()), "Male");
    // The left edge comes back as 108 / 15 × 15 = 105 twips, because the pixel position lost the
    // remainder.
    EXPECT_EQ(storage::ReadIniString("frmBodyFatPercentage", "Left", "", paths.MainIni()),
              std::to_string(108 / 15 * 15));
}

}  // namespace
}  // namespace calculators::bodyfat
