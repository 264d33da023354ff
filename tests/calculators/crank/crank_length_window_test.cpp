// The crank length window on real widgets, offscreen, opened from the main window's
// button and Tools menu entry: its captions, first result and colours, Use writing the
// main window's crank length box, which recalculates, and Exit leaving it alone.

#include "calculators/crank/crank_length_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "core/decimal_separator.h"
#include "mainwindow/program_paths.h"
#include "storage/ini_file.h"
#include "support/main_window_parts.h"
#include "support/while_modal.h"

namespace calculators::crank {
namespace {

using MainField = mainwindow::MainWindowModel::Field;

class CrankOpener : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    // All three program folders point at one temporary folder, which is deleted with the fixture;
    // the main window is loaded with a full-stop separator and shown, as the dialog tests need.
    CrankOpener() : MainWindowParts('.') {
        const std::filesystem::path root = folder_.path().toStdString();
        paths.folders = {root, root, root};
        BuildWindow();
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
    }
    ~CrankOpener() override { window->hide(); }

    // The label's colour is read from the WindowText role of its palette.
    static QColor OutputColour(QDialog& dialog) {
        return testsupport::Child<QLabel>(dialog, "lblOutput")
            ->palette()
            .color(QPalette::WindowText);
    }

    QTemporaryDir folder_;
    mainwindow::ProgramPaths paths;
};

TEST_F(CrankOpener, TheButtonOpensItAndUseHandsTheLengthToTheMainWindow) {
    EXPECT_EQ(Named<QPushButton>("cmdCrankLength")->text(), "Crank Length");
    const QString forceBefore = Named<QLabel>("lbl_thrust_kg")->text();
    // The first function opens the dialog, the second runs while it is modal, and the last
    // argument names the dialog's button that ends it: cmdUse here, cmd_exit in the next test.
    testsupport::WhileModal<CrankLengthWindow>(
        [this] { Named<QPushButton>("cmdCrankLength")->click(); },
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Crank Length Calculator");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "Label1")->text(),
                      "Inside Leg Measurement = ");
            EXPECT_EQ(testsupport::Child<QPushButton>(dialog, "cmdUse")->text(), "Use");
            EXPECT_TRUE(testsupport::Child<QPushButton>(dialog, "cmd_calc")->isDefault());
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txtInch")->text(), "33");
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txtCm")->text(), "83.8");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lblOutput")->text(),
                      "Recommended crank length = 170mm (6.7inch).");
            EXPECT_EQ(OutputColour(dialog), QColor(0, 0, 255));
            EXPECT_EQ(dialog.pos(), QPoint(0, 0));
            // A screenshot is saved only when this environment variable names a file.
            if (const char* shot = std::getenv("VANTRX_CRANK_SHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));
            }
            QLineEdit* cm = testsupport::Child<QLineEdit>(dialog, "txtCm");
            cm->setFocus();
            // Selecting first makes the typed 100 replace 83.8 instead of adding to it; each key
            // is a text change, so the twin and the label follow.
            cm->selectAll();
            QTest::keyClicks(cm, "100");
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txtInch")->text(), "39.4");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lblOutput")->text(),
                      "Recommended crank length = 190mm (7.5inch).");
            EXPECT_EQ(OutputColour(dialog), QColor(255, 0, 0));
        },
        "cmdUse");
    EXPECT_EQ(Named<QLineEdit>("txt_crank_length")->text(), "190");
    EXPECT_EQ(model.dde_trigger.caption, "0");
    EXPECT_NE(Named<QLabel>("lbl_thrust_kg")->text(), forceBefore);
    // The crank file sits in the settings folder and holds the last measurement in inches.
    EXPECT_EQ(storage::ReadIniString("leg", "inch", "", paths.folders.settings / "crank.ini"),
              "39.4");
}

TEST_F(CrankOpener, TheToolsEntryOpensItAndExitLeavesTheMainWindowAlone) {
    testsupport::WhileModal<CrankLengthWindow>(
        [this] { Named<QAction>("mnuCrankLength")->trigger(); },
        [](QDialog& dialog) {
            QLineEdit* inch = testsupport::Child<QLineEdit>(dialog, "txtInch");
            inch->setFocus();
            // The Down key in the inch box is a step down: 33 becomes 32 inches, which is 81.28
            // cm, shown as 81.3, and 101.6 + 65 = 166.6, so 167 mm.
            QTest::keyClick(inch, Qt::Key_Down);
            EXPECT_EQ(inch->text(), "32");
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txtCm")->text(), "81.3");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lblOutput")->text(),
                      "Recommended crank length = 167mm (6.6inch).");
        },
        "cmd_exit");
    // Exit hands nothing back, so the main window keeps its 170, yet the crank file still stores
    // the 32.
    EXPECT_EQ(Named<QLineEdit>("txt_crank_length")->text(), "170");
    EXPECT_EQ(storage::ReadIniString("leg", "inch", "", paths.folders.settings / "crank.ini"),
              "32");
}

}  // namespace
}  // namespace calculators::crank
