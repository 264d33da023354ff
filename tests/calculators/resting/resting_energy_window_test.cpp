// The resting energy window on real widgets, offscreen, opened from the Base Load button
// and the Tools menu: centred over the main window, its captions and results, the sex
// button and picture, Use writing the main window's base load, and the main window
// recalculating however the window closes.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "calculators/common/sex_picture_box.h"
#include "calculators/resting/resting_energy_window.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/while_modal.h"

namespace calculators::resting {
namespace {

using MainField = mainwindow::MainWindowModel::Field;

// Builds the real main window with '.' as separator, points all three program folders at one
// temporary directory, then loads and shows the window so that dialogs have a visible window to
// centre over.
class RestingOpener : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    RestingOpener() : MainWindowParts('.') {
        const std::filesystem::path root = folder_.path().toStdString();
        paths.folders = {root, root, root};
        BuildWindow();
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
    }
    ~RestingOpener() override { window->hide(); }

    QTemporaryDir folder_;
    mainwindow::ProgramPaths paths;
};

TEST_F(RestingOpener, TheBaseLoadButtonOpensItCentredAndUseSetsTheBaseLoad) {
    EXPECT_EQ(Named<QPushButton>("cmd_base_load")->toolTip(), "Energy required to do nothing");
    // The base load starts at 3, so both a value handed back by Use and a recalculation are
    // visible afterwards.
    model.TextChanged(MainField::txt_resting_kcal, "3");
    // The first function opens the dialog and the second checks it while it is modal. The dialog
    // is then closed with the button named last, here Use.
    testsupport::WhileModal<RestingEnergyWindow>(
        [this] { Named<QPushButton>("cmd_base_load")->click(); },
        [this](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Resting Energy Requirement");
            EXPECT_EQ(dialog.objectName(), "frm_resting_kcal");
            const QPoint offset =
                dialog.frameGeometry().center() - window->frameGeometry().center();
            // Allows up to two pixels of rounding between the two centres.
            EXPECT_LE(offset.manhattanLength(), 2);
            EXPECT_EQ(testsupport::Child<QPushButton>(dialog, "cmd_use")->text(),
                      "&Use current value");
            EXPECT_EQ(testsupport::Child<QPushButton>(dialog, "cmd_sex")->text(), "Male");
            EXPECT_TRUE(testsupport::Child<QRadioButton>(dialog, "opt_sit")->isChecked());
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txt_height_cm")->text(), "187");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lbl_kcal_day")->text(), "2112 kcal/day");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lbl_kcal_hour")->text(),
                      "88.0 kcal/hour");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lbl_kcal_min")->text(), "1.47 kcal/min");
            auto* picture = testsupport::Child<common::SexPictureBox>(dialog, "picSex");
            EXPECT_EQ(picture->pixmap().size(), QSize(25, 29));
            EXPECT_EQ(picture->PenColour(), QColor(0, 0, 255));
            // When this environment variable names a file, a picture of the dialog is saved there,
            // and the test does not depend on it.
            if (const char* shot = std::getenv("VANTRX_RESTING_SHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));
            }

            // A click on the picture switches the sex just as the button does, and the minute
            // figure drops from 1.47 to 1.29.
            QTest::mouseClick(picture, Qt::LeftButton);
            EXPECT_EQ(testsupport::Child<QPushButton>(dialog, "cmd_sex")->text(), "Female");
            EXPECT_EQ(picture->PenColour(), QColor(255, 0, 0));
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lbl_kcal_min")->text(), "1.29 kcal/min");
            // Switches back to Male and picks sleeping, so the day figure is the male sleeping one
            // of 1659.
            testsupport::Child<QPushButton>(dialog, "cmd_sex")->click();
            testsupport::Child<QRadioButton>(dialog, "opt_sleep")->click();
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lbl_kcal_day")->text(), "1659 kcal/day");
            QLineEdit* age = testsupport::Child<QLineEdit>(dialog, "txt_age");
            age->setFocus();
            age->selectAll();
            // With the age selected, the Down key steps it from 35 to 34 and recalculates at once,
            // giving 1666 kcal/day.
            QTest::keyClick(age, Qt::Key_Down);
            EXPECT_EQ(age->text(), "34");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lbl_kcal_day")->text(), "1666 kcal/day");
        },
        "cmd_use");
    // Use hands back the minute figure 1666 / 1440 = 1.157, shown as 1.16, and writes the age of
    // 34 to the main settings file.
    EXPECT_EQ(Named<QLineEdit>("txt_resting_kcal")->text(), "1.16");
    EXPECT_EQ(storage::ReadIniString("Rider", "Age", "", paths.MainIni()), "34");
}

// Exit hands nothing back, so the base load stays 3. The main window still recalculates, and no
// rider is written, so the read falls back to its default.
TEST_F(RestingOpener, TheToolsEntryOpensItAndExitStillRecalculates) {
    model.TextChanged(MainField::txt_resting_kcal, "3");
    const QString kcalBefore = Named<QLabel>("lbl_kcal")->text();
    testsupport::WhileModal<RestingEnergyWindow>(
        [this] { Named<QAction>("mnu_base_load")->trigger(); },
        [](QDialog& dialog) { EXPECT_EQ(dialog.windowTitle(), "Resting Energy Requirement"); },
        "cmd_exit");
    EXPECT_EQ(Named<QLineEdit>("txt_resting_kcal")->text(), "3");
    EXPECT_NE(Named<QLabel>("lbl_kcal")->text(), kcalBefore);
    EXPECT_EQ(storage::ReadIniString("Rider", "Age", "<absent>", paths.MainIni()), "<absent>");
}

}  // namespace
}  // namespace calculators::resting
