// The ideal body weight window on real widgets, offscreen, opened from the main window's
// Tools menu: its captions and first result, typing, Calculate and an arrow-key step, and
// Exit writing the rider's profile where the main window keeps its settings.

#include "calculators/ideal/ideal_body_weight_window.h"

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

namespace calculators::ideal {
namespace {

// The main window is built over one temporary folder used for all three program folders, loaded
// with a full stop and shown, so its Tools menu opens the dialog as it does in use.
class IdealWeightOpener : public ::testing::Test, protected testsupport::MainWindowParts {
protected:
    IdealWeightOpener() : MainWindowParts('.') {
        const std::filesystem::path root = folder_.path().toStdString();
        paths.folders = {root, root, root};
        BuildWindow();
        window->Form_Load(paths, core::DecimalSeparatorChoice{'.', {}});
        window->show();
        // The main window's own start-up messages (no default ride here) are not the window's.
        feedback.Clear();
    }
    // The main window is hidden again, so no shown window outlives the test.
    ~IdealWeightOpener() override { window->hide(); }

    // Giving the box focus and selecting all before the key clicks makes the typed text replace
    // the whole content, as a user's typing would, and so goes through the same text-changed
    // handling.
    static void TypeInto(QDialog& dialog, const char* box, const char* text) {
        QLineEdit* edit = testsupport::Child<QLineEdit>(dialog, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QTemporaryDir folder_;
    mainwindow::ProgramPaths paths;
};

TEST_F(IdealWeightOpener, TheToolsEntryOpensItAndExitKeepsTheRidersProfile) {
    // WhileModal runs the first function, which opens the modal dialog, then runs the checks while
    // it is shown; its last argument names the button that closes it.
    testsupport::WhileModal<IdealBodyWeightWindow>(
        [this] { Named<QAction>("mnuIdealBodyWeight")->trigger(); },
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Ideal Body Weight");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "Label2_7")->text(),
                      "'Ideal' Body Weight (IBW) =");
            EXPECT_EQ(testsupport::Child<QPushButton>(dialog, "cmd_calc")->text(), "&Calculate");
            EXPECT_EQ(testsupport::Child<QPushButton>(dialog, "cmd_exit")->text(), "E&xit");
            EXPECT_TRUE(testsupport::Child<QPushButton>(dialog, "cmd_calc")->isDefault());
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txt_lbs")->text(), "143.30");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lblIBW")->text(), "143.3lbs (65.0kg)");
            // The stored place is in twips and the dialog's position in pixels, at 15 twips to the
            // pixel: 100 twips gives 6 pixels by integer division.
            EXPECT_EQ(dialog.pos(), QPoint(100 / 15, 100 / 15));
            // A screenshot is saved only when the environment names a file for it.
            if (const char* shot = std::getenv("VANTRX_IDEAL_SHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));
            }

            TypeInto(dialog, "txt_lbs", "143.3");
            EXPECT_EQ(testsupport::Child<QLineEdit>(dialog, "txt_kg")->text(), "65.00");
            TypeInto(dialog, "txtCurrentBodyFatPercent", "20");
            // The percentage waits for Calculate, so the label still shows the default result.
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lblIBW")->text(), "143.3lbs (65.0kg)");
            testsupport::Child<QPushButton>(dialog, "cmd_calc")->click();
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lblIBW")->text(), "130.3lbs (59.1kg)");
            QLineEdit* desired = testsupport::Child<QLineEdit>(dialog, "txtDesiredBodyFatPercent");
            desired->setFocus();
            // The Up arrow in a percentage box steps it by one and recalculates: 20 % current and
            // 13 % wanted gives 131.8 lbs.
            QTest::keyClick(desired, Qt::Key_Up);
            EXPECT_EQ(desired->text(), "13");
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lblIBW")->text(), "131.8lbs (59.8kg)");
        },
        "cmd_exit");
    const std::filesystem::path ini = paths.MainIni();
    // The kg was filled from the typed pounds, so it is stored with two decimals.
    EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", ini), "65.00");
    EXPECT_EQ(storage::ReadIniString("Rider", "CurrentFatPercent", "", ini), "20");
    EXPECT_EQ(storage::ReadIniString("Rider", "TargetFatPercent", "", ini), "13");
    EXPECT_FALSE(storage::ReadIniString("frmIdealBodyWeight", "Top", "", ini).empty());
    // The dialog left no messages in the main window's feedback, which the fixture emptied after
    // start-up.
    EXPECT_TRUE(feedback.messages.empty());

    // Opened again, it starts from what it kept.
    testsupport::WhileModal<IdealBodyWeightWindow>(
        [this] { Named<QAction>("mnuIdealBodyWeight")->trigger(); },
        [](QDialog& dialog) {
            // The stored 65.00 kg, 20 % and 13 % give the same result as at exit.
            EXPECT_EQ(testsupport::Child<QLabel>(dialog, "lblIBW")->text(), "131.8lbs (59.8kg)");
        },
        "cmd_exit");
}

}  // namespace
}  // namespace calculators::ideal
